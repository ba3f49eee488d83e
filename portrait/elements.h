// The pieces that the portrait's screen, its census and its figure share: the places of
// the residues, the erase text, the bell, the logarithm line and the gauge bar.
#pragma once
#include <cstdint>

struct Point {
  int32_t x;
  int32_t y;
};

// Below this number the residues are labelled and the circle is smaller, to leave them room.
constexpr int32_t NOMBRE_ETIQUETTES = 62;
constexpr int32_t RAYON_PETIT = 220;
constexpr int32_t RAYON_GRAND = 239;
// The radius of the figure's circle for n.
constexpr int32_t RayonCercle(int32_t n) {
  return n < NOMBRE_ETIQUETTES ? RAYON_PETIT : RAYON_GRAND;
}

// The angle of residue v of n, clockwise from the top.
double AngleResidu(int32_t v, int32_t n);
// The point of residue v of n at radius r on the circle centred on (319, 240).
Point PointResidu(int32_t v, int32_t n, int32_t r);

// The place of the label of residue k of n (n < 62), just outside the figure's circle.
Point PointEtiquette(int32_t k, int32_t n);

// The erase text: 13 full blocks. Drawn in colour 0 it blanks a label. Filled by Portrait.
extern char Gomme[14];

// The logarithm line "b≡(g^e)n" at (1, y), in the current colour.
void LigneLogarithme(int32_t y, int32_t b, int32_t g, int32_t e, int32_t n);
// The portrait's bell: two beeps.
void Sonnerie();

// The gauge over rows 1 to 3 from x = 399: colour 2 across, then colour 5 over the share r.
// It stays in colour 5.
void BarreJauge(double r);
