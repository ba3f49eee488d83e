#include "portrait/figure.h"

#include "common/state.h"
#include "numtheory/cycle.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "portrait/elements.h"
#include "portrait/pen.h"

static_assert(CLE_CORDE_PAS > TAILLE_TABLEAUX, "a chord key must tell its two residues apart");

namespace {

bool DejaTracee(int32_t cle) {
  for (int32_t i = 0; i < etat.gl_NbDeja; ++i)
    if (etat.gl_Deja[static_cast<size_t>(i)] == cle) return true;
  return false;
}

}  // namespace

int32_t DessinePeriode(int32_t n, int32_t b, int32_t k) {
  const int32_t P = CyclePeriode(n, b, k, etat.Nb_PeriodeEntiere.data(), etat.Nb_Periode.data());
  etat.gl_LngPer = P;
  const int32_t R = RayonCercle(n);
  const int16_t* periode = etat.Nb_Periode.data();

  if (P < 2) {
    // A remainder that repeats at once, or an expansion that ends: one white pixel.
    int32_t v = 0;
    if (P == 1) {
      v = periode[0];
      ++etat.gl_NoPer;
    }
    const Point p = PointResidu(v, n, R);
    platform::putpixel(p.x, p.y, 15);
    return P;
  }

  bool drew = false;
  for (int32_t j = 0; j <= P; ++j) {
    const int32_t v = periode[j];
    const Point p = PointResidu(v, n, R);
    bool fin = false;
    if (j == 0) {
      PoseCrayon(p.x, p.y);
    } else {
      const int32_t cle = CleCorde(periode[j - 1], v);
      if (DejaTracee(cle)) {
        // A period already drawn: a later dividend lying on it draws nothing.
        PoseCrayon(p.x, p.y);
        fin = true;
      } else {
        if (static_cast<size_t>(etat.gl_NbDeja) < etat.gl_Deja.size())
          etat.gl_Deja[static_cast<size_t>(etat.gl_NbDeja++)] = cle;
        drew = true;
        LigneRecolore(p.x, p.y);
      }
    }
    if (platform::key_waiting()) fin = true;
    if (fin) break;
  }
  if (drew) ++etat.gl_NoPer;
  return P;
}
