// The portrait of a pair (n, b).
#pragma once
#include <cstdint>

#include "portrait/census.h"
#include "portrait/elements.h"
#include "portrait/figure.h"

extern const int16_t TabPalettes[4][20];

// Clears the screen and draws the whole portrait of n in base b. Reads the thresholds
// etat.gl_Palier1..3 and the work arrays of the census.
void Portrait(int32_t n, int32_t b);

// The palette level (0 to 3) of n under the thresholds of the settings.
int NiveauPalette(int32_t n);
