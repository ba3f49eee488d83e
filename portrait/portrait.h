// The portrait of a pair (n, b).
#pragma once
#include <cstdint>

struct Point {
  int32_t x;
  int32_t y;
};
// The point of residue v of n at radius r on the circle centred on (319, 240).
Point PointResidu(int32_t v, int32_t n, int32_t r);

extern const int16_t TabPalettes[4][20];

void Portrait(int32_t n, int32_t b);

// The erase text: 13 full blocks. Drawn in colour 0 it blanks a label.
extern char Gomme[14];

// The place of the label of residue k of n (n < 62), just outside the figure's circle.
Point PointEtiquette(int32_t k, int32_t n);

// The palette level (0 to 3) of n under the thresholds of the settings.
int NiveauPalette(int32_t n);

// Draws the period of k/n in base b unless its chords are already drawn; returns its length.
int32_t DessinePeriode(int32_t n, int32_t b, int32_t k);

// The gauge over rows 1 to 3 from x = 399: colour 2 across, then colour 5 over the share r.
// It stays in colour 5.
void BarreJauge(double r);

// The census of the periods of n in base b (b not 0), with the figure and its counters.
void RecensePeriodes(int32_t n, int32_t b, int32_t inv, int32_t g, int32_t e1, int32_t e2);
// The last census was cut short by a waiting key.
extern bool Interrompu;

// The logarithm line "b≡(g^e)n" at (1, y), in the current colour.
void LigneLogarithme(int32_t y, int32_t b, int32_t g, int32_t e, int32_t n);
// The portrait's bell: two beeps.
void Sonnerie();
