// The census's one loop, shared by both paths. A path gives where a period comes from
// (Periode), how it is drawn (Dessine), how the counter texts go to the screen (Efface,
// Texte, Direct), how the key is tested (CleEnAttente, showing the screen meanwhile or not)
// and what is left to do at the end (Termine); the loop decides everything else: which
// texts, in which colours, the bells and when the key is tested.
#pragma once
#include <cstdint>

#include "common/screen/screen.h"
#include "common/screen/textes.h"
#include "numtheory/primes.h"
#include "platform/screen/graphics.h"
#include "portrait/elements.h"
#include "portrait/recensement.h"

namespace recensement {

// The share of n - 1 that the periods will cover: the bar, then the fraction.
inline void Jauge(int32_t n, int32_t TotPer) {
  BarreJauge(static_cast<double>(TotPer) / (n - 1));
  TexteDroite(Y_PART, "%d/%d", TotPer, n - 1);
  const int32_t h = Pgcd(n - 1, TotPer);
  if (h != 1) TexteDroite(Y_PART_REDUITE, "%d/%d", TotPer / h, (n - 1) / h);
}

// A single-period base whose logarithm is not prime to n - 1 (or the inverse's): the
// disagreement is shown again in colour 5.
template <class Chemin>
void Desaccord(Chemin& c, int32_t y, int32_t x, int32_t g, int32_t e, int32_t n) {
  if (e <= 0 || Pgcd(n - 1, e) == 1) return;
  c.Direct();
  platform::setcolor(COULEUR_ALERTE);
  Sonnerie();
  LigneLogarithme(y, x, g, e, n);
}

// Each path's census, uncounted: the literal one (census.cpp), and the fast one
// (census_fast.cpp), for n >= 3 and b >= 0 only.
FinRecensement RecenseLitteralement(Recensement& r, int32_t n, int32_t b, int32_t inv, int32_t g,
                                    int32_t e1, int32_t e2);
FinRecensement RecenseRapidement(Recensement& r, int32_t n, int32_t b, int32_t inv, int32_t g,
                                 int32_t e1, int32_t e2);

template <class Chemin>
FinRecensement Recense(Recensement& r, Chemin& c, int32_t n, int32_t b, int32_t inv, int32_t g,
                       int32_t e1, int32_t e2) {
  r.NbDeja = 0;
  r.NoPer = 0;
  int32_t PrecNoPer = 0, CptPer = 0, M = 0;
  bool interrompu = false;

  const int32_t TotPer = PartiePureMoinsUn(n, b);
  if (TotPer != n - 1) Jauge(n, TotPer);
  if (TotPer != 0) {
    c.Efface(Y_CPT_PER);
    c.Efface(Y_FIN_A);
    platform::setcolor(COULEUR_NOTE);
    c.Texte(Y_CPT_PER, Txt().cpt_per, 0);
    c.Texte(Y_FIN_A, Txt().fin_a, TotPer);
  }

  // Stopping lets the current pass finish, the key test included.
  bool fini = false;
  for (int32_t k = 1; k < n && !fini; ++k) {
    const int32_t P = c.Periode(k);
    r.LngPer = P;
    if (P == n - 1) {
      c.Direct();
      platform::setcolor(COULEUR_NOTE);
      Texte(X_GAUCHE, Y_NO_PER, Txt().lng_per_egal, P);
      platform::setcolor(COULEUR_REPERE);
      c.Texte(Y_LNG_PER, Txt().seule_periode);
      c.Efface(Y_CPT_PER);
      c.Efface(Y_FIN_A);
    } else {
      if (TotPer != 0) {
        c.Efface(Y_DIVID);
        c.Efface(Y_LNG_DIVID);
        platform::setcolor(COULEUR_NOTE);
        c.Texte(Y_DIVID, Txt().divid, k);
        c.Texte(Y_LNG_DIVID, Txt().lng_per, P);
      }
      if (k == 1) {
        platform::setcolor(COULEUR_NOTE);
        if (TotPer != 0) {
          c.Texte(Y_NO_PER, Txt().no_per, 1);
          c.Texte(Y_LNG_PER, Txt().lng_per, P);
        } else {
          platform::setcolor(COULEUR_TOUCHE);
          c.Direct();
          TexteCentre(Y_TOUJOURS_JUSTE, "%s", Txt().toujours_juste);
        }
      }
    }

    M = c.Dessine(k);
    if (M == 0) fini = true;
    if (b % n == 0) fini = true;

    if (M == n - 1) {
      Desaccord(c, Y_LOG_BASE, b, g, e1, n);
      Desaccord(c, Y_LOG_INVERSE, inv, g, e2, n);
      fini = true;
    } else if (r.NoPer != PrecNoPer) {
      PrecNoPer = r.NoPer;
      CptPer += r.LngPer;
      c.Efface(Y_NO_PER);
      c.Efface(Y_LNG_PER);
      c.Efface(Y_DER_DIV);
      platform::setcolor(COULEUR_NOTE);
      c.Texte(Y_NO_PER, Txt().no_per, r.NoPer);
      c.Texte(Y_LNG_PER, Txt().lng_per, r.LngPer);
      c.Texte(Y_DER_DIV, Txt().der_div, k);
      c.Efface(Y_CPT_PER);
      platform::setcolor(COULEUR_NOTE);
      c.Texte(Y_CPT_PER, Txt().cpt_per, CptPer);
      if (CptPer == TotPer && CptPer == n - 1) fini = true;
    }

    if (c.CleEnAttente()) {
      interrompu = true;
      fini = true;
    }
  }

  if (M != n - 1 && TotPer != 0) {
    c.Efface(Y_NO_PER);
    platform::setcolor(COULEUR_NOTE);
    c.Texte(Y_NO_PER, Txt().nb_per, r.NoPer);
    if (CptPer != TotPer && !interrompu) {
      c.Direct();
      platform::setcolor(COULEUR_ALERTE);
      Sonnerie();
      Texte(X_GAUCHE, Y_AIE, Txt().aie, TotPer, CptPer);
    }
  }
  c.Termine();
  if (interrompu) return FinRecensement::Interrompu;
  platform::setcolor(COULEUR_REPERE);
  Texte(X_GAUCHE, Y_FIN, "%s", Txt().fin);
  return FinRecensement::Complet;
}

}  // namespace recensement
