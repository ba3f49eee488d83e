// The figure: each period of k/n drawn as a closed polygon of recolouring chords.
#pragma once
#include <cstdint>

// The key of the chord between residues u and v, whichever way it is walked, as gl_Deja
// keeps it: both paths must give the same keys.
constexpr int32_t CLE_CORDE_PAS = 8192;  // above every residue
constexpr int32_t CleCorde(int32_t u, int32_t v) {
  return u < v ? u * CLE_CORDE_PAS + v : v * CLE_CORDE_PAS + u;
}

// Draws the period of k/n in base b unless its chords are already drawn; returns its length.
// Reads and changes etat.Nb_PeriodeEntiere, Nb_Periode, gl_Deja, gl_NbDeja, gl_LngPer and
// gl_NoPer (one more for each period it draws).
int32_t DessinePeriode(int32_t n, int32_t b, int32_t k);
