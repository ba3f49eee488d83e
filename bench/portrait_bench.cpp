// The heaviest portraits, drawn on the headless screen with no log and no shots: census,
// figure and texts, both ways.
#include <string>
#include <utility>

#include "bench/ratio.h"
#include "common/state/state.h"
#include "portrait/portrait.h"

namespace {

void Prepare() {
  static bool pret = false;
  if (pret) return;
  EcranMuet();
  gl_Recensement.Nb_PeriodeEntiere.assign(TAILLE_TABLEAUX, 0);
  gl_Recensement.Nb_Periode.assign(TAILLE_TABLEAUX, 0);
  gl_Recensement.Deja.assign(TAILLE_TABLEAUX, 0);
  pret = true;
}

// Base 1 (every dividend its own period, every counter redrawn), n - 1 (pairs), bases of
// order 4, 5 and 11 of the prime 5501 (the most recoloured pixels), 3258 (5,500 chords, the
// most pixel visits: its floor is Floor/5501/3258), one period through every residue of
// 5483, bases sharing factors with n, and the end of the work arrays; and 7/3, next to
// nothing, where the page's own cost per screen shows.
const std::pair<int, int> kPaires[] = {
    {5501, 1},    {5500, 1},   {5550, 1},  {5040, 1}, {5499, 5498}, {5501, 5500}, {5501, 3258},
    {5501, 1115}, {5501, 592}, {5501, 81}, {5483, 2}, {5500, 2},    {5500, 11},   {7, 3},
};

bool Enregistre() {
  for (const auto& [n, b] : kPaires)
    DeuxVoies("Portrait/" + std::to_string(n) + "/" + std::to_string(b), Prepare,
              [n, b] { Portrait(n, b); });
  return true;
}

const bool enregistre = Enregistre();

}  // namespace
