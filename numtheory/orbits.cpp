#include "numtheory/orbits.h"

#include <cassert>

int32_t PuissanceMod(int32_t b, int32_t e, int32_t n) {
  assert(n >= 1 && b >= 0 && e >= 0);
  int64_t resultat = 1 % n;
  int64_t carre = b % n;
  for (int32_t reste = e; reste > 0; reste >>= 1) {
    if ((reste & 1) != 0) resultat = resultat * carre % n;
    carre = carre * carre % n;
  }
  return static_cast<int32_t>(resultat);
}

void LongueursCycles(int32_t n, int32_t r, std::vector<int32_t>& longueur) {
  assert(n >= 1 && r >= 0);
  const auto taille = static_cast<std::size_t>(n);
  longueur.assign(taille, 0);
  // marque[x]: 0 before x is met, else 1 + the start of the walk that met it.
  std::vector<int32_t> marque(taille, 0);
  std::vector<int32_t> rang(taille, 0);
  std::vector<int32_t> chemin;
  chemin.reserve(taille);
  const int64_t m = r % n;
  for (int32_t depart = 0; depart < n; ++depart) {
    if (marque[static_cast<std::size_t>(depart)] != 0) continue;
    chemin.clear();
    int32_t x = depart;
    while (marque[static_cast<std::size_t>(x)] == 0) {
      marque[static_cast<std::size_t>(x)] = depart + 1;
      rang[static_cast<std::size_t>(x)] = static_cast<int32_t>(chemin.size());
      chemin.push_back(x);
      x = static_cast<int32_t>(m * x % n);
    }
    // Back on this walk's own path: from there on the path is a cycle. Met on an earlier
    // walk: the whole path is a tail.
    if (marque[static_cast<std::size_t>(x)] != depart + 1) continue;
    const auto debut = static_cast<std::size_t>(rang[static_cast<std::size_t>(x)]);
    const auto lng = static_cast<int32_t>(chemin.size() - debut);
    for (std::size_t i = debut; i < chemin.size(); ++i)
      longueur[static_cast<std::size_t>(chemin[i])] = lng;
  }
}
