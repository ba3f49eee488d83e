// The portrait of a pair (n, b).
#pragma once
#include <cstdint>

#include "portrait/census.h"
#include "portrait/elements.h"
#include "portrait/figure.h"

extern const int16_t TabPalettes[4][20];

// Clears the screen and draws the whole portrait of n in base b (2 <= n <= 5550,
// 0 <= b < n). Reads the thresholds etat.gl_Palier1..3; through the census, fills the work
// arrays etat.Nb_PeriodeEntiere, Nb_Periode, gl_Deja and the counters gl_NbDeja, gl_NoPer,
// gl_LngPer. Names the window after the pair.
void Portrait(int32_t n, int32_t b);

// The palette level (0 to 3) of n under etat.gl_Palier1..3.
int NiveauPalette(int32_t n);
