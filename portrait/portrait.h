// The portrait of a pair (n, b).
#pragma once
#include <cstdint>

#include "portrait/census.h"
#include "portrait/elements.h"
#include "portrait/figure.h"

extern const int16_t TabPalettes[4][20];

// The census's work arrays and counters, which the shell allocates at start.
extern Recensement gl_Recensement;

// Clears the screen and draws the whole portrait of n in base b (2 <= n <= 5550,
// 0 <= b < 5550: the base may be n or more, as INIT.TXT, the gallery or the key loop leave
// it; the census works with its residue, the texts show it as it is). Reads the thresholds
// etat.gl_Palier1..3; the census works in gl_Recensement. Names the window after the pair. By the
// chosen path, or by the one given.
FinRecensement Portrait(int32_t n, int32_t b);
FinRecensement Portrait(int32_t n, int32_t b, Voie voie);

// The palette level (0 to 3) of n under etat.gl_Palier1..3.
int NiveauPalette(int32_t n);
