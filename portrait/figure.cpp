/*
 * Draws the period of k/n as chords between successive remainders, which CyclePeriode writes into
 * r's arrays. Each chord's key is looked up in r.Deja first, and a known key ends the walk. The
 * keys last from one dividend to the next, until NbDeja is set back to 0.
 */
#include "portrait/figure.h"

#include <cstddef>

#include "common/state/state.h"
#include "numtheory/cycle.h"
#include "platform/input/keyboard.h"
#include "platform/screen/graphics.h"
#include "portrait/elements.h"
#include "portrait/pen.h"

static_assert(CLE_CORDE_PAS > TAILLE_TABLEAUX, "a chord key must tell its two residues apart");

namespace {

bool DejaTracee(const Recensement& r, int32_t cle) {
  for (int32_t i = 0; i < r.NbDeja; ++i)
    if (r.Deja[static_cast<size_t>(i)] == cle) return true;
  return false;
}

}  // namespace

int32_t DessinePeriode(Recensement& r, int32_t n, int32_t b, int32_t k) {
  const int32_t P = CyclePeriode(n, b, k, r.Nb_PeriodeEntiere.data(), r.Nb_Periode.data());
  r.LngPer = P;
  const int32_t R = RayonCercle(n);
  const int16_t* periode = r.Nb_Periode.data();

  if (P < 2) {
    // A remainder that repeats at once, or an expansion that ends: one white pixel.
    int32_t v = 0;
    if (P == 1) {
      v = periode[0];
      ++r.NoPer;
    }
    const Point p = PointResidu(v, n, R);
    platform::putpixel(p.x, p.y, COULEUR_POINT);
    return P;
  }

  bool drew = false;
  // P chords need P + 1 points: the last step returns to the starting residue and closes the
  // polygon.
  for (int32_t j = 0; j <= P; ++j) {
    const int32_t v = periode[j];
    const Point p = PointResidu(v, n, R);
    bool fin = false;
    if (j == 0) {
      PoseCrayon(p.x, p.y);
    } else {
      // Chords 1 to 3 and 3 to 1 both give 8195, so a period of two stops at its second step.
      const int32_t cle = CleCorde(periode[j - 1], v);
      if (DejaTracee(r, cle)) {
        // A period already drawn: a later dividend lying on it draws nothing.
        PoseCrayon(p.x, p.y);
        fin = true;
      } else {
        if (static_cast<size_t>(r.NbDeja) < r.Deja.size())
          r.Deja[static_cast<size_t>(r.NbDeja++)] = cle;
        drew = true;
        LigneRecolore(p.x, p.y);
      }
    }
    if (platform::key_waiting()) fin = true;
    if (fin) break;
  }
  // A key pressed at j = 0 stops before any chord, and NoPer then stays unchanged.
  if (drew) ++r.NoPer;
  return P;
}
