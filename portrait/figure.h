// The figure: each period of k/n drawn as a closed polygon of recolouring chords.
#pragma once
#include <cstdint>

#include "portrait/census.h"

// Draws the period of k/n in base b unless its chords are already drawn; returns its length.
// Works in r's arrays and changes r.Deja, NbDeja, LngPer and NoPer (one more for each period
// it draws).
int32_t DessinePeriode(Recensement& r, int32_t n, int32_t b, int32_t k);
