// The composite picture's two sweeps, one loop for both paths: they differ only in how a
// residue is known to be its own inverse, how its share of periods is found and how its line
// is walked, never in what is drawn or when the key is tested.
#include "common/screen/screen.h"
#include "common/state/voie.h"
#include "numtheory/periods.h"
#include "numtheory/primes.h"
#include "numtheory/residues.h"
#include "plan/plan_internal.h"
#include "platform/input/keyboard.h"
#include "platform/screen/graphics.h"
#include "portrait/elements.h"
#include "portrait/pen.h"

namespace plan {

namespace {

template <class AutoInverse, class Part, class Trace>
void Balayages(int32_t n, AutoInverse auto_inverse, Part part, Trace trace) {
  platform::setcolor(COULEUR_NOTE);
  for (int32_t k = 1; k <= n - 1; ++k) {
    if (auto_inverse(k)) TraceGraduation(n, k, GRADUATION_LONGUE, GRADUATION_DEDANS);
    if (platform::key_waiting()) break;
  }
  for (int32_t k = 1; k <= n - 1; ++k) {
    const int32_t t = part(k);
    const Point p = PointResidu(k, n, RAYON_PLAN);
    PoseCrayon(p.x, p.y);
    trace(CENTRE_X, CENTRE_Y, static_cast<double>(t) / (n - 1));
    if (platform::key_waiting()) break;
  }
}

}  // namespace

void BalayagesComposee(int32_t n) {
  CompteEntree(Passage::BalayagesComposee, Voie::Litterale);
  Balayages(
      n, [n](int32_t k) { return BaseInverse(n, k) == k; },
      [n](int32_t k) { return PartiePureMoinsUn(n, k); }, LigneRecoloreVers);
}

void BalayagesComposeeRapides(int32_t n) {
  CompteEntree(Passage::BalayagesComposee, Voie::Rapide);
  const FacteursNombre facteurs = Factorise(n);
  Balayages(
      n,
      // k is its own inverse exactly when k * k = 1 modulo n (1 included).
      [n](int32_t k) { return static_cast<int64_t>(k) * k % n == 1; },
      [&facteurs](int32_t k) { return PartiePureMoinsUnDe(facteurs, k); }, LigneRecoloreVersRapide);
}

}  // namespace plan
