// The figure: each period of k/n drawn as a closed polygon of recolouring chords.
#pragma once
#include <cstdint>

#include "portrait/recensement.h"

// The key of the chord between residues u and v, whichever way it is walked, as Deja keeps
// it.
constexpr int32_t CLE_CORDE_PAS = 8192;  // above every residue
constexpr int32_t CleCorde(int32_t u, int32_t v) {
  return u < v ? u * CLE_CORDE_PAS + v : v * CLE_CORDE_PAS + u;
}

// Draws the period of k/n in base b unless its chords are already drawn; returns its length.
// Works in r's arrays and changes r.Deja, NbDeja, LngPer and NoPer (one more for each period
// it draws).
int32_t DessinePeriode(Recensement& r, int32_t n, int32_t b, int32_t k);
