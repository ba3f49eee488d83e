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
