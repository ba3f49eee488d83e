/*
 * Draws two passes over the residues 1 to n - 1: ticks at the self-inverse ones, then a recoloured
 * line from each residue's point toward the centre. A waiting key ends only the pass that sees it
 * and stays queued, so the second pass still draws k = 1.
 */
#include "plan/sweeps_fast.h"

#include "common/screen.h"
#include "numtheory/residues.h"
#include "plan/plan_internal.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "portrait/elements.h"
#include "portrait/pen.h"

namespace plan {

void BalayagesComposeeRapides(int32_t n) {
  platform::setcolor(COULEUR_NOTE);
  for (int32_t k = 1; k <= n - 1; ++k) {
    // k is its own inverse exactly when k * k = 1 modulo n (1 included).
    if (static_cast<int64_t>(k) * k % n == 1)
      TraceGraduation(n, k, GRADUATION_LONGUE, GRADUATION_DEDANS);
    if (platform::key_waiting()) break;
  }
  const FacteursNombre facteurs = Factorise(n);
  for (int32_t k = 1; k <= n - 1; ++k) {
    const int32_t t = PartiePureMoinsUnDe(facteurs, k);
    const Point p = PointResidu(k, n, RAYON_PLAN);
    PoseCrayon(p.x, p.y);
    // Without the cast, integer division would give 0 for every t below n - 1.
    LigneRecoloreVersRapide(CENTRE_X, CENTRE_Y, static_cast<double>(t) / (n - 1));
    if (platform::key_waiting()) break;
  }
}

}  // namespace plan
