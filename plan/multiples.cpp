// The single-period bases of a prime that divide n - 1, offered on F1 to F10.
#include "common/screen.h"
#include "common/textes.h"
#include "common/voie.h"
#include "numtheory/periods.h"
#include "numtheory/residues.h"
#include "plan/plan_internal.h"
#include "platform/graphics.h"
#include "platform/text.h"

namespace plan {

PaireMultiple TabMultiples[MULTIPLES_MAX];
int32_t NbMultiples = 0;

namespace {

// A value may appear once in the table, as a multiple or as an inverse.
bool DejaListe(int32_t k) {
  for (int32_t i = 0; i < NbMultiples; ++i)
    if (TabMultiples[i].Multiple == k || TabMultiples[i].Inverse == k) return true;
  return false;
}

}  // namespace

void EtapeMultiple(int32_t n, int32_t k) {
  const int32_t inv = VoieLitterale() ? BaseInverse(n, k) : InverseEuclide(n, k);
  if (NbMultiples == MULTIPLES_MAX) {
    // The list is full: the marker goes on the row after the tenth pair, in the colour of
    // the previous ticks.
    Texte(1, 99 + 14 * MULTIPLES_MAX, "%s", Txt().plan_et_autres);
  } else if (!DejaListe(k)) {
    if (NbMultiples == 0) {
      platform::setcolor(COULEUR_TOUCHE);
      Texte(1, 85, "%s", Txt().plan_multiples);
    }
    const int32_t r = NbMultiples;
    TabMultiples[r] = {k, inv};
    platform::setcolor(inv <= k ? COULEUR_REPERE : COULEUR_TOUCHE);
    Texte(1, 99 + 14 * r, "%ld/%ld", static_cast<long>(k), static_cast<long>(inv));
    NbMultiples = r + 1;
  }
  platform::setcolor(inv <= k ? COULEUR_ALERTE : COULEUR_NOTE);
  TraceGraduation(n, k, GRADUATION_LONGUE, GRADUATION_DEDANS);
  TraceGraduation(n, inv, GRADUATION_LONGUE, GRADUATION_DEDANS);
}

void LigneTouchesFonction() {
  if (NbMultiples == 0) return;
  platform::setcolor(COULEUR_TOUCHE);
  if (NbMultiples == 1)
    Texte(1, 449, "F1 => %ld", static_cast<long>(TabMultiples[0].Multiple));
  else
    Texte(1, 449, Txt().plan_f1_a_fk, static_cast<long>(NbMultiples));
}

}  // namespace plan
