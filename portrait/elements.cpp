/*
 * Places residues on the figure's circle and draws pieces its screens share: a logarithm line, the
 * gauge and the abundance column. Both point functions start from AngleResidu, so points and
 * labels of a residue share one direction. LigneLogarithme keeps the caller's colour, while the
 * gauge and the column set their own and leave the last one current.
 */
#include "portrait/elements.h"

#include <cmath>

#include "common/screen/screen.h"
#include "common/screen/textes.h"
#include "common/state/voie.h"
#include "numtheory/primes.h"
#include "numtheory/residues.h"
#include "platform/channel/channel.h"
#include "platform/console/console.h"
#include "platform/process/bell.h"
#include "platform/screen/graphics.h"
#include "portrait/pen.h"

namespace {
constexpr double kPi = 3.141592653589793;
constexpr char kIdentique = static_cast<char>(240);  // ≡ in code page 437
}  // namespace

double AngleResidu(int32_t v, int32_t n) {
  // The 2.0 makes the division floating; in integers v / n would be 0 for every v below n.
  return v * 2.0 / n * kPi;
}

Point PointResidu(int32_t v, int32_t n, int32_t r) {
  const double a = AngleResidu(v, n);
  return {static_cast<int32_t>(std::sin(a) * r + CENTRE_X),
          static_cast<int32_t>(CENTRE_Y - std::cos(a) * r)};
}

Point PointEtiquette(int32_t k, int32_t n) {
  const double a = AngleResidu(k, n);
  const double s = std::sin(a), c = std::cos(a);
  // The text's top-left corner: shifted left on the right half and up on the lower half,
  // so the label sits outside the circle.
  const double x = s >= 0 ? RAYON_ETIQUETTES * s + (CENTRE_X - 9) : RAYON_ETIQUETTES * s + CENTRE_X;
  // Residue 0 has s = 0 and c = 1, so its corner is (310, 0).
  const double y =
      c >= 0 ? CENTRE_Y - RAYON_ETIQUETTES * c : (CENTRE_Y - 10) - RAYON_ETIQUETTES * c;
  return {static_cast<int32_t>(x), static_cast<int32_t>(y)};
}

void Sonnerie() {
  platform::bell();
  platform::bell();
}

void LigneLogarithme(int32_t y, int32_t b, int32_t g, int32_t e, int32_t n) {
  Texte(X_GAUCHE, y, "%d%c(%d^%d)%d", b, kIdentique, g, e, n);
}

void BarreJauge(double r) {
  for (int y = Y_JAUGE_HAUT; y <= Y_JAUGE_BAS; ++y) {
    platform::setcolor(COULEUR_TITRE);
    platform::moveto(X_JAUGE, y);
    platform::lineto(X_JAUGE_FIN, y);
    platform::setcolor(COULEUR_ALERTE);
    // The first line left the position at the right end, and LigneVers draws from there, so it
    // must return left. With r = 0.5 the target is 399 + 241 * 0.5, cut to 519.
    PoseCrayon(X_JAUGE, y);
    LigneVers(X_JAUGE_FIN, y, r);
  }
}

void ColonneAbondance(int32_t n, int couleur_nb_bases) {
  const Voie voie = VoieChoisie();
  CompteEntree(Passage::Abondance, voie);
  const int32_t NbBases = voie == Voie::Litterale ? NbBasesPerUniq(n) : NbBasesPerUniqDe(n);
  platform::setcolor(couleur_nb_bases);
  TexteDroite(Y_NB_BASES, Txt().nb_bases, NbBases);
  platform::channel::say("single_period_bases", NbBases);
  platform::setcolor(COULEUR_REPERE);
  // n must be at least 2, as n - 1 divides. For n = 7 and NbBases = 2 this gives 33.3, then 2 over
  // 6, reduced by h = 2 to 1 over 3.
  const double Abondance = static_cast<double>(NbBases) / (n - 1) * 100.0;
  TexteDroite(Y_ABONDANCE, Txt().abondance, Abondance);
  platform::setcolor(COULEUR_NOTE);
  TexteDroite(Y_ABOND, Txt().abond, NbBases, n - 1);
  const int32_t h = Pgcd(n - 1, NbBases);
  TexteDroite(Y_ABOND_REDUITE, Txt().abond, NbBases / h, (n - 1) / h);
}
