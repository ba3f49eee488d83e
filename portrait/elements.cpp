#include "portrait/elements.h"

#include <cmath>

#include "common/screen.h"
#include "common/voie.h"
#include "numtheory/primes.h"
#include "numtheory/residues.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "platform/platform.h"
#include "portrait/pen.h"

namespace {
constexpr double kPi = 3.141592653589793;
constexpr char kIdentique = static_cast<char>(240);  // ≡ in code page 437
}  // namespace

double AngleResidu(int32_t v, int32_t n) {
  return v * 2.0 / n * kPi;
}

Point PointResidu(int32_t v, int32_t n, int32_t r) {
  const double a = AngleResidu(v, n);
  return {static_cast<int32_t>(std::sin(a) * r + 319.0),
          static_cast<int32_t>(240.0 - std::cos(a) * r)};
}

Point PointEtiquette(int32_t k, int32_t n) {
  const double a = AngleResidu(k, n);
  const double s = std::sin(a), c = std::cos(a);
  // The text's top-left corner: shifted left on the right half and up on the lower half,
  // so the label sits outside the circle.
  const double x = s >= 0 ? 240 * s + 310.0 : 240 * s + 319.0;
  const double y = c >= 0 ? 240.0 - 240 * c : 230.0 - 240 * c;
  return {static_cast<int32_t>(x), static_cast<int32_t>(y)};
}

void Sonnerie() {
  platform::bell();
  platform::bell();
}

void LigneLogarithme(int32_t y, int32_t b, int32_t g, int32_t e, int32_t n) {
  Texte(1, y, "%d%c(%d^%d)%d", b, kIdentique, g, e, n);
}

void BarreJauge(double r) {
  for (int y = 1; y <= 3; ++y) {
    platform::setcolor(2);
    platform::moveto(399, y);
    platform::lineto(640, y);
    platform::setcolor(5);
    PoseCrayon(399, y);
    LigneVers(640, y, r);
  }
}

void ColonneAbondance(int32_t n, int couleur_nb_bases) {
  const Voie voie = VoieChoisie();
  CompteEntree(Passage::Abondance, voie);
  const int32_t NbBases = voie == Voie::Litterale ? NbBasesPerUniq(n) : NbBasesPerUniqDe(n);
  platform::setcolor(couleur_nb_bases);
  TexteDroite(15, "Nb bases = %d", NbBases);
  platform::setcolor(14);
  const double Abondance = static_cast<double>(NbBases) / (n - 1) * 100.0;
  TexteDroite(1, "Abondance=%10.7f%%", Abondance);
  platform::setcolor(13);
  TexteDroite(29, "Abond.=%d/%d", NbBases, n - 1);
  const int32_t h = Pgcd(n - 1, NbBases);
  TexteDroite(43, "Abond.=%d/%d", NbBases / h, (n - 1) / h);
}
