// Drawing for the fast paths: the same pixels as the plain primitives, straight in the screen.
#pragma once
#include <cstdint>

namespace platform {

// The recolouring line from (x0, y0) to (x1, y1): every pixel that walk_line visits takes
// table[its colour], as getpixel and putpixel point by point would leave it. It shows
// nothing: its callers test the key after each line, or end within milliseconds.
void recolour_line(int32_t x0, int32_t y0, int32_t x1, int32_t y1, const int16_t table[16]);

// Whether the texts drawn go to a log (--log): then every text must be drawn when it comes.
bool texts_logged();

}  // namespace platform
