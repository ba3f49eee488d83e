// The census's one loop, shared by both paths. A path gives where a period comes from
// (Periode), how it is drawn (Dessine), how the counter texts go to the screen (Efface,
// Texte, Direct) and what is left to do at the end (Termine); the loop decides everything
// else: which texts, in which colours, the bells and when the key is tested.
#pragma once
#include <cstdint>

#include "common/screen.h"
#include "numtheory/primes.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/text.h"
#include "portrait/census.h"
#include "portrait/elements.h"

namespace recensement {

// The share of n - 1 that the periods will cover: the bar, then the fraction.
inline void Jauge(int32_t n, int32_t TotPer) {
  BarreJauge(static_cast<double>(TotPer) / (n - 1));
  TexteDroite(15, "%d/%d", TotPer, n - 1);
  const int32_t h = Pgcd(n - 1, TotPer);
  if (h != 1) TexteDroite(29, "%d/%d", TotPer / h, (n - 1) / h);
}

// A single-period base whose logarithm is not prime to n - 1 (or the inverse's): the
// disagreement is shown again in colour 5.
template <class Chemin>
void Desaccord(Chemin& c, int32_t y, int32_t x, int32_t g, int32_t e, int32_t n) {
  if (e <= 0 || Pgcd(n - 1, e) == 1) return;
  c.Direct();
  platform::setcolor(5);
  Sonnerie();
  LigneLogarithme(y, x, g, e, n);
}

// The literal census, uncounted: the fast path hands it the pairs it leaves to it.
FinRecensement RecenseLitteralement(Recensement& r, int32_t n, int32_t b, int32_t inv, int32_t g,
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
    c.Efface(379);
    c.Efface(393);
    platform::setcolor(13);
    c.Texte(379, "CptPer:0");
    c.Texte(393, "Fin à :"_cp, TotPer);
  }

  // Stopping lets the current pass finish, the key test included.
  bool fini = false;
  for (int32_t k = 1; k < n && !fini; ++k) {
    const int32_t P = c.Periode(k);
    r.LngPer = P;
    if (P == n - 1) {
      c.Direct();
      platform::setcolor(13);
      Texte(1, 71, "LngPer=%d=p-1", P);
      platform::setcolor(14);
      c.Texte(85, "Seule periode");
      c.Efface(379);
      c.Efface(393);
    } else {
      if (TotPer != 0) {
        c.Efface(113);
        c.Efface(127);
        platform::setcolor(13);
        c.Texte(113, "Divid:", k);
        c.Texte(127, "LngPer:", P);
      }
      if (k == 1) {
        platform::setcolor(13);
        if (TotPer != 0) {
          c.Texte(71, "NoPer:1");
          c.Texte(85, "LngPer:", P);
        } else {
          platform::setcolor(15);
          c.Direct();
          TexteCentre(43, "Toujours juste");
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
      c.Efface(71);
      c.Efface(85);
      c.Efface(99);
      platform::setcolor(13);
      c.Texte(71, "NoPer:", r.NoPer);
      c.Texte(85, "LngPer:", r.LngPer);
      c.Texte(99, "DerDiv:", k);
      c.Efface(379);
      platform::setcolor(13);
      c.Texte(379, "CptPer:", CptPer);
      if (CptPer == TotPer && CptPer == n - 1) fini = true;
    }

    if (platform::key_waiting()) {
      interrompu = true;
      fini = true;
    }
  }

  if (M != n - 1 && TotPer != 0) {
    c.Efface(71);
    platform::setcolor(13);
    c.Texte(71, "NbPer:", r.NoPer);
    if (CptPer != TotPer && !interrompu) {
      c.Direct();
      platform::setcolor(5);
      Sonnerie();
      Texte(1, 337, "Aie:%d/%d", TotPer, CptPer);
    }
  }
  c.Termine();
  if (interrompu) return FinRecensement::Interrompu;
  platform::setcolor(14);
  Texte(1, Y_FIN, "Fin");
  return FinRecensement::Complet;
}

}  // namespace recensement
