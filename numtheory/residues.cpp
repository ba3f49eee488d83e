#include "numtheory/residues.h"

#include <cassert>

#include "numtheory/orbits.h"
#include "numtheory/primes.h"

namespace {

// k has order n - 1 modulo the prime n: no k^((n-1)/q) is 1, q running over the prime
// factors of n - 1.
bool OrdreMaximal(int32_t n, int32_t k, const FacteursNombre& f) {
  for (int32_t i = 0; i < f.compte; ++i)
    if (PuissanceMod(k, (n - 1) / f.premier[i], n) == 1) return false;
  return true;
}

}  // namespace

int32_t NbBasesPerUniqDe(int32_t n) {
  assert(n >= 2);
  if (n == 2) return 0;
  const FacteursNombre f = Factorise(n - 1);
  int32_t compte = 1;
  for (int32_t i = 0; i < f.compte; ++i)
    compte *= f.puissance[i] / f.premier[i] * (f.premier[i] - 1);
  return compte;
}

FacteursNombre Factorise(int32_t n) {
  assert(n >= 1);
  FacteursNombre f;
  f.nombre = n;
  int32_t reste = n;
  for (int32_t p = 2; p * p <= reste; ++p) {
    if (reste % p != 0) continue;
    int32_t puissance = 1;
    while (reste % p == 0) {
      reste /= p;
      puissance *= p;
    }
    f.premier[f.compte] = p;
    f.puissance[f.compte] = puissance;
    ++f.compte;
  }
  if (reste > 1) {
    f.premier[f.compte] = reste;
    f.puissance[f.compte] = reste;
    ++f.compte;
  }
  return f;
}

int32_t PartiePureMoinsUnDe(const FacteursNombre& facteurs, int32_t b) {
  assert(b >= 0);
  int32_t g = facteurs.nombre;
  for (int32_t i = 0; i < facteurs.compte; ++i)
    if (b % facteurs.premier[i] == 0) g /= facteurs.puissance[i];
  return g - 1;
}

int32_t InverseEuclide(int32_t n, int32_t b) {
  assert(n >= 1 && b >= 0);
  const int32_t a = b % n;
  if (a == 0 || a == 1) return a;
  // Invariant: r0 = s0 * a (mod n) and r1 = s1 * a (mod n).
  int64_t r0 = n, r1 = a, s0 = 0, s1 = 1;
  while (r1 != 0) {
    const int64_t q = r0 / r1;
    const int64_t r2 = r0 - q * r1;
    const int64_t s2 = s0 - q * s1;
    r0 = r1;
    r1 = r2;
    s0 = s1;
    s1 = s2;
  }
  if (r0 != 1) return 0;
  const int64_t inverse = s0 % n;
  return static_cast<int32_t>(inverse < 0 ? inverse + n : inverse);
}

void BasesPerUniqDuPremier(int32_t n, std::vector<uint8_t>& unique) {
  assert(n >= 2 && PlusPetitDiviseur(n) == n);
  const auto taille = static_cast<std::size_t>(n);
  unique.assign(taille, 0);
  if (n < 2) return;
  const int32_t m = n - 1;
  const FacteursNombre f = Factorise(m);
  int32_t g = 1;
  while (g < n && !OrdreMaximal(n, g, f)) ++g;
  if (g >= n) return;
  // The exponents prime to n - 1, by striking the multiples of its prime factors.
  std::vector<uint8_t> premier_a(static_cast<std::size_t>(m) + 1, 1);
  for (int32_t i = 0; i < f.compte; ++i)
    for (int32_t e = f.premier[i]; e <= m; e += f.premier[i])
      premier_a[static_cast<std::size_t>(e)] = 0;
  int64_t x = 1;
  for (int32_t e = 1; e <= m; ++e) {
    x = x * g % n;
    if (premier_a[static_cast<std::size_t>(e)] != 0) unique[static_cast<std::size_t>(x)] = 1;
  }
}
