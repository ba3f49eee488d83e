#include "portrait/census.h"

#include "common/screen.h"
#include "common/state.h"
#include "common/textes.h"
#include "numtheory/cycle.h"
#include "numtheory/primes.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/text.h"
#include "portrait/elements.h"
#include "portrait/figure.h"
#include "portrait/pen.h"

bool Interrompu = false;

namespace {

// The share of n - 1 that the periods will cover: the bar, then the fraction.
void Jauge(int32_t n, int32_t TotPer) {
  BarreJauge(static_cast<double>(TotPer) / (n - 1));
  TexteDroite(Y_PART, "%d/%d", TotPer, n - 1);
  const int32_t h = Pgcd(n - 1, TotPer);
  if (h != 1) TexteDroite(Y_PART_REDUITE, "%d/%d", TotPer / h, (n - 1) / h);
}

// A single-period base whose logarithm is not prime to n - 1 (or the inverse's): the
// disagreement is shown again in colour 5.
void Desaccord(int32_t y, int32_t x, int32_t g, int32_t e, int32_t n) {
  if (e <= 0 || Pgcd(n - 1, e) == 1) return;
  platform::setcolor(COULEUR_ALERTE);
  Sonnerie();
  LigneLogarithme(y, x, g, e, n);
}

}  // namespace

void RecensePeriodes(int32_t n, int32_t b, int32_t inv, int32_t g, int32_t e1, int32_t e2) {
  etat.gl_NbDeja = 0;
  etat.gl_NoPer = 0;
  int32_t PrecNoPer = 0, CptPer = 0, M = 0;
  Interrompu = false;

  const int32_t TotPer = PartiePureMoinsUn(n, b);
  if (TotPer != n - 1) Jauge(n, TotPer);
  if (TotPer != 0) {
    Efface(Y_CPT_PER, LARGEUR_GOMME);
    Efface(Y_FIN_A, LARGEUR_GOMME);
    platform::setcolor(COULEUR_NOTE);
    Texte(X_GAUCHE, Y_CPT_PER, "%s0", Txt().cpt_per);
    Texte(X_GAUCHE, Y_FIN_A, "%s%d", Txt().fin_a, TotPer);
  }

  // Stopping lets the current pass finish, the key test included.
  bool fini = false;
  for (int32_t k = 1; k < n && !fini; ++k) {
    const int32_t P = CyclePeriode(n, b, k, etat.Nb_PeriodeEntiere.data(), etat.Nb_Periode.data());
    etat.gl_LngPer = P;
    if (P == n - 1) {
      platform::setcolor(COULEUR_NOTE);
      Texte(X_GAUCHE, Y_NO_PER, Txt().lng_per_egal, P);
      platform::setcolor(COULEUR_REPERE);
      Texte(X_GAUCHE, Y_LNG_PER, "%s", Txt().seule_periode);
      Efface(Y_CPT_PER, LARGEUR_GOMME);
      Efface(Y_FIN_A, LARGEUR_GOMME);
    } else {
      if (TotPer != 0) {
        Efface(Y_DIVID, LARGEUR_GOMME);
        Efface(Y_LNG_DIVID, LARGEUR_GOMME);
        platform::setcolor(COULEUR_NOTE);
        Texte(X_GAUCHE, Y_DIVID, "%s%d", Txt().divid, k);
        Texte(X_GAUCHE, Y_LNG_DIVID, "%s%d", Txt().lng_per, P);
      }
      if (k == 1) {
        platform::setcolor(COULEUR_NOTE);
        if (TotPer != 0) {
          Texte(X_GAUCHE, Y_NO_PER, "%s1", Txt().no_per);
          Texte(X_GAUCHE, Y_LNG_PER, "%s%d", Txt().lng_per, P);
        } else {
          platform::setcolor(COULEUR_TOUCHE);
          TexteCentre(Y_TOUJOURS_JUSTE, "%s", Txt().toujours_juste);
        }
      }
    }

    M = DessinePeriode(n, b, k);
    if (M == 0) fini = true;
    if (b % n == 0) fini = true;

    if (M == n - 1) {
      Desaccord(Y_LOG_BASE, b, g, e1, n);
      Desaccord(Y_LOG_INVERSE, inv, g, e2, n);
      fini = true;
    } else if (etat.gl_NoPer != PrecNoPer) {
      PrecNoPer = etat.gl_NoPer;
      CptPer += etat.gl_LngPer;
      Efface(Y_NO_PER, LARGEUR_GOMME);
      Efface(Y_LNG_PER, LARGEUR_GOMME);
      Efface(Y_DER_DIV, LARGEUR_GOMME);
      platform::setcolor(COULEUR_NOTE);
      Texte(X_GAUCHE, Y_NO_PER, "%s%d", Txt().no_per, etat.gl_NoPer);
      Texte(X_GAUCHE, Y_LNG_PER, "%s%d", Txt().lng_per, etat.gl_LngPer);
      Texte(X_GAUCHE, Y_DER_DIV, "%s%d", Txt().der_div, k);
      Efface(Y_CPT_PER, LARGEUR_GOMME);
      platform::setcolor(COULEUR_NOTE);
      Texte(X_GAUCHE, Y_CPT_PER, "%s%d", Txt().cpt_per, CptPer);
      if (CptPer == TotPer && CptPer == n - 1) fini = true;
    }

    if (platform::key_waiting()) {
      Interrompu = true;
      fini = true;
    }
  }

  if (M != n - 1 && TotPer != 0) {
    Efface(Y_NO_PER, LARGEUR_GOMME);
    platform::setcolor(COULEUR_NOTE);
    Texte(X_GAUCHE, Y_NO_PER, "%s%d", Txt().nb_per, etat.gl_NoPer);
    if (CptPer != TotPer && !Interrompu) {
      platform::setcolor(COULEUR_ALERTE);
      Sonnerie();
      Texte(X_GAUCHE, Y_AIE, Txt().aie, TotPer, CptPer);
    }
  }
  if (Interrompu) return;
  platform::setcolor(COULEUR_REPERE);
  Texte(X_GAUCHE, Y_FIN, "%s", Txt().fin);
}
