// The census of the periods of a pair, which draws the figure as it goes.
#pragma once
#include <cstdint>

// The census of the periods of n in base b (b not 0), with the figure and its counters.
// Resets and fills etat.gl_NbDeja, gl_NoPer and gl_LngPer, and the work arrays, through
// CyclePeriode and DessinePeriode.
void RecensePeriodes(int32_t n, int32_t b, int32_t inv, int32_t g, int32_t e1, int32_t e2);
// The last census was cut short by a waiting key.
extern bool Interrompu;
