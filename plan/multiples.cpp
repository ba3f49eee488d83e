// The single-period bases of a prime that divide n - 1, offered on F1 to F10.
#include "common/screen/screen.h"
#include "common/screen/textes.h"
#include "common/state/voie.h"
#include "numtheory/periods.h"
#include "numtheory/residues.h"
#include "plan/plan_internal.h"
#include "platform/screen/graphics.h"
#include "platform/text/text.h"

namespace plan {

namespace {

// A value may appear once in the table, as a multiple or as an inverse.
bool DejaListe(const EtatPlan& plan, int32_t k) {
  for (int32_t i = 0; i < plan.NbMultiples; ++i)
    if (plan.TabMultiples[i].Multiple == k || plan.TabMultiples[i].Inverse == k) return true;
  return false;
}

// The inverse of a multiple, by the literal search or by Euclid's algorithm.
int32_t InverseMultiple(int32_t n, int32_t k) {
  const Voie voie = VoieChoisie();
  CompteEntree(Passage::InverseMultiple, voie);
  return voie == Voie::Litterale ? BaseInverse(n, k) : InverseEuclide(n, k);
}

}  // namespace

void EtapeMultiple(EtatPlan& plan, int32_t n, int32_t k) {
  const int32_t inv = InverseMultiple(n, k);
  if (plan.NbMultiples == MULTIPLES_MAX) {
    // The list is full: the marker goes on the row after the tenth pair, in the colour of
    // the previous ticks.
    Texte(X_GAUCHE, YMultiple(MULTIPLES_MAX), "%s", Txt().plan_et_autres);
  } else if (!DejaListe(plan, k)) {
    if (plan.NbMultiples == 0) {
      platform::setcolor(COULEUR_TOUCHE);
      Texte(X_GAUCHE, Y_MULTIPLES, "%s", Txt().plan_multiples);
    }
    const int32_t r = plan.NbMultiples;
    plan.TabMultiples[r] = {k, inv};
    platform::setcolor(inv <= k ? COULEUR_REPERE : COULEUR_TOUCHE);
    Texte(X_GAUCHE, YMultiple(r), "%ld/%ld", static_cast<long>(k), static_cast<long>(inv));
    plan.NbMultiples = r + 1;
  }
  platform::setcolor(inv <= k ? COULEUR_ALERTE : COULEUR_NOTE);
  TraceGraduation(n, k, GRADUATION_LONGUE, GRADUATION_DEDANS);
  TraceGraduation(n, inv, GRADUATION_LONGUE, GRADUATION_DEDANS);
}

void LigneTouchesFonction(const EtatPlan& plan) {
  if (plan.NbMultiples == 0) return;
  platform::setcolor(COULEUR_TOUCHE);
  if (plan.NbMultiples == 1)
    Texte(X_GAUCHE, Y_TOUCHES_FONCTION, "F1 => %ld",
          static_cast<long>(plan.TabMultiples[0].Multiple));
  else
    Texte(X_GAUCHE, Y_TOUCHES_FONCTION, Txt().plan_f1_a_fk, static_cast<long>(plan.NbMultiples));
}

}  // namespace plan
