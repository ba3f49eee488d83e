// The one integer line walker: every straight line of the program visits these pixels,
// in this order, whatever it does with them.
#pragma once
#include <cstdint>
#include <cstdlib>

namespace platform {

// Walks from (x0, y0) to (x1, y1) along the major axis with an error term; both end points
// are visited, the end point last. Coordinates and differences are taken as their low 16 bits.
template <class PixelOp>
void walk_line(int32_t x0, int32_t y0, int32_t x1, int32_t y1, PixelOp&& pixel) {
  const int32_t ax0 = static_cast<int16_t>(x0), ay0 = static_cast<int16_t>(y0);
  const int32_t ax1 = static_cast<int16_t>(x1), ay1 = static_cast<int16_t>(y1);
  const int32_t ddx = static_cast<int16_t>(ax1 - ax0), ddy = static_cast<int16_t>(ay1 - ay0);
  const int32_t dx = std::abs(ddx), dy = std::abs(ddy);
  const int32_t sx = ddx > 0 ? 1 : -1, sy = ddy > 0 ? 1 : -1;
  const bool steep = dy > dx;
  int32_t u = steep ? ay0 : ax0, v = steep ? ax0 : ay0;
  const int32_t big = steep ? dy : dx, small = steep ? dx : dy;
  const int32_t su = steep ? sy : sx, sv = steep ? sx : sy;
  int32_t e = 2 * small - big;
  for (int32_t i = 0; i < big; ++i) {
    if (steep) {
      pixel(v, u);
    } else {
      pixel(u, v);
    }
    while (e > 0) {
      v += sv;
      e -= 2 * big;
    }
    u += su;
    e += 2 * small;
  }
  pixel(ax1, ay1);
}

}  // namespace platform
