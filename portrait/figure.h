// The figure: each period of k/n drawn as a closed polygon of recolouring chords.
#pragma once
#include <cstdint>

// Draws the period of k/n in base b unless its chords are already drawn; returns its length.
// Reads and changes etat.Nb_PeriodeEntiere, Nb_Periode, gl_Deja, gl_NbDeja, gl_LngPer and
// gl_NoPer (one more for each period it draws).
int32_t DessinePeriode(int32_t n, int32_t b, int32_t k);
