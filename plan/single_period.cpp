// The single-period bases of a prime: the right column, the sweep and the symmetry verdict.
#include <vector>

#include "common/screen/screen.h"
#include "common/screen/textes.h"
#include "common/state/faits.h"
#include "common/state/voie.h"
#include "numtheory/periods.h"
#include "numtheory/primes.h"
#include "numtheory/residues.h"
#include "plan/plan_internal.h"
#include "platform/console/console.h"
#include "platform/input/keyboard.h"
#include "platform/screen/graphics.h"
#include "platform/text/text.h"
#include "portrait/pen.h"
#include "portrait/portrait.h"

namespace plan {

void ColonneDroite(int32_t n) {
  platform::setcolor(COULEUR_REPERE);
  TexteDroite(Y_GRAINE, Txt().plan_graine, static_cast<long>(Graine(n)));
  ColonneAbondance(n, COULEUR_REPERE);
}

namespace {

// One sweep for both paths: they differ only in how a base is known to be single-period and
// in how its line is walked, never in what is drawn or when the key is tested.
template <class EstUnique, class Trace>
bool Balayage(EtatPlan& plan, int32_t n, EstUnique est_unique, Trace trace) {
  int16_t* li_PerUniq = plan.li_PerUniq.data();
  for (int32_t k = 1; k <= n - 1; ++k) {
    if (est_unique(k)) {
      li_PerUniq[k] = 1;
      PoseCrayon(CENTRE_X, CENTRE_Y);
      const Point p = PointResidu(k, n, RAYON_PLAN);
      trace(p.x, p.y);
      const int32_t q = (n - 1) / k;
      if (k * q == n - 1) EtapeMultiple(plan, n, k);
    } else {
      li_PerUniq[k] = 0;
    }
    // The key stays waiting: the plan's prompt reads it as the next command.
    if (platform::key_waiting()) return false;
  }
  return true;
}

}  // namespace

bool BalayagePerUniq(EtatPlan& plan, int32_t n) {
  CompteEntree(Passage::BalayagePremier, Voie::Litterale);
  return Balayage(
      plan, n, [n](int32_t k) { return LongueurPeriode(n, k) == n - 1; }, LigneRecolore);
}

bool BalayagePerUniqRapide(EtatPlan& plan, int32_t n) {
  CompteEntree(Passage::BalayagePremier, Voie::Rapide);
  std::vector<uint8_t> unique;
  BasesPerUniqDuPremier(n, unique);
  return Balayage(
      plan, n, [&unique](int32_t k) { return unique[static_cast<std::size_t>(k)] != 0; },
      LigneRecoloreRapide);
}

void VerdictSymetrie(int32_t n, const int16_t* li_PerUniq) {
  bool Symetrique = true;
  bool AntiSymetrique = true;
  for (int32_t k = 1; k <= n - 1; ++k) {
    if (li_PerUniq[k] != 1) continue;
    if (li_PerUniq[n - k] == 0) Symetrique = false;
    if (li_PerUniq[n - k] == 1) AntiSymetrique = false;
  }
  DitSymetrie(Symetrique, AntiSymetrique);
  if (Symetrique) {
    platform::setcolor(COULEUR_TOUCHE);
    if ((n - 1) % 4 != 0) {
      platform::setcolor(COULEUR_ALERTE);
      Bip();
    }
    TexteDroite(Y_SYMETRIE, "%s", Txt().plan_symetrique);
  }
  if (AntiSymetrique) {
    platform::setcolor(COULEUR_TOUCHE);
    if ((n - 1) % 4 != 2) {
      platform::setcolor(COULEUR_ALERTE);
      Bip();
    }
    if (Symetrique) {
      platform::setcolor(COULEUR_REPERE);
      platform::console_puts("\a\a\a");
      TexteDroite(Y_SYMETRIE, "%s", Txt().plan_anti_et_sym);
    } else {
      TexteDroite(Y_SYMETRIE, "%s", Txt().plan_antisymetrique);
    }
  }
  if (!Symetrique && !AntiSymetrique) {
    platform::setcolor(COULEUR_ALERTE);
    Bip();
    TexteDroite(Y_ASYMETRIE, "%s", Txt().plan_asymetrique);
  }
}

}  // namespace plan
