// The census of the periods of a pair, which draws the figure as it goes: the choice of the
// path (census_dispatch.cpp), the literal one (census.cpp) or the fast one (census_fast.cpp).
#pragma once
#include <cstdint>

#include "common/state/voie.h"
#include "portrait/recensement.h"

// The census of the periods of n in base b (b not 0), with the figure and its counters, by
// the chosen path. Resets and fills r's counters; the literal path works in r's arrays.
FinRecensement RecensePeriodes(Recensement& r, Voie voie, int32_t n, int32_t b, int32_t inv,
                               int32_t g, int32_t e1, int32_t e2);
// Each path by name: the literal routines (one long division per dividend), and the fast
// path (one walk of the orbits), which leaves the same screen, log, bells, counters and pen.
FinRecensement RecensePeriodesLitterale(Recensement& r, int32_t n, int32_t b, int32_t inv,
                                        int32_t g, int32_t e1, int32_t e2);
FinRecensement RecensePeriodesRapide(Recensement& r, int32_t n, int32_t b, int32_t inv, int32_t g,
                                     int32_t e1, int32_t e2);
