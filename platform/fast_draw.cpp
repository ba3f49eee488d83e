#include "platform/fast_draw.h"

#include <cstdlib>

#include "platform/backend.h"
#include "platform/graphics.h"
#include "platform/internal.h"
#include "platform/line.h"
#include "platform/screen_buffer.h"

namespace platform {

namespace {

bool on_screen(int32_t x, int32_t y) {
  return x >= 0 && x < kScreenWidth && y >= 0 && y < kScreenHeight;
}

// Both ends on the screen, so is every pixel between: walk_line's steps on a pointer. Its
// inner while never takes more than one minor step here (e is at most 0 after one).
template <LineForm kForm>
void recolour_run(uint8_t* p, int32_t big, int32_t small, std::ptrdiff_t pas_u,
                  std::ptrdiff_t pas_v, const uint8_t next[16]) {
  int32_t e = 2 * small - big;
  const std::ptrdiff_t pas_uv = pas_u + pas_v;
  for (int32_t i = 0; i < big; ++i) {
    *p = next[*p & 15];
    if constexpr (kForm == LineForm::Selects) {
      const bool minor = e > 0;
      p += minor ? pas_uv : pas_u;
      e += 2 * small - (minor ? 2 * big : 0);
    } else {
      if (e > 0) {
        p += pas_v;
        e -= 2 * big;
      }
      p += pas_u;
      e += 2 * small;
    }
  }
}

}  // namespace

void recolour_line_as(LineForm form, int32_t x0, int32_t y0, int32_t x1, int32_t y1,
                      const int16_t table[16]) {
  uint8_t* screen = detail::screen_buffer();
  uint8_t next[16];
  for (int i = 0; i < 16; ++i) next[i] = static_cast<uint8_t>(table[i] & 15);

  const int32_t ax0 = static_cast<int16_t>(x0), ay0 = static_cast<int16_t>(y0);
  const int32_t ax1 = static_cast<int16_t>(x1), ay1 = static_cast<int16_t>(y1);
  if (!on_screen(ax0, ay0) || !on_screen(ax1, ay1)) {
    // A walk past 16 bits comes back onto the screen, as each point is taken to 16 bits.
    walk_line(x0, y0, x1, y1, [screen, &next](int32_t wx, int32_t wy) {
      const int32_t x = static_cast<int16_t>(wx), y = static_cast<int16_t>(wy);
      if (!on_screen(x, y)) return;
      uint8_t& pixel = screen[y * kScreenWidth + x];
      pixel = next[pixel & 15];
    });
    backend::current().present(true);
    return;
  }

  const int32_t ddx = static_cast<int16_t>(ax1 - ax0), ddy = static_cast<int16_t>(ay1 - ay0);
  const int32_t dx = std::abs(ddx), dy = std::abs(ddy);
  const int32_t sx = ddx > 0 ? 1 : -1, sy = ddy > 0 ? 1 : -1;
  const bool steep = dy > dx;
  const int32_t big = steep ? dy : dx, small = steep ? dx : dy;
  const std::ptrdiff_t pas_u = steep ? sy * kScreenWidth : sx;
  const std::ptrdiff_t pas_v = steep ? sx : sy * kScreenWidth;
  uint8_t* p = screen + ay0 * kScreenWidth + ax0;
  if (form == LineForm::Selects)
    recolour_run<LineForm::Selects>(p, big, small, pas_u, pas_v, next);
  else
    recolour_run<LineForm::Branch>(p, big, small, pas_u, pas_v, next);
  uint8_t& fin = screen[ay1 * kScreenWidth + ax1];
  fin = next[fin & 15];
  backend::current().present(true);
}

void recolour_line(int32_t x0, int32_t y0, int32_t x1, int32_t y1, const int16_t table[16]) {
#ifdef __EMSCRIPTEN__
  recolour_line_as(LineForm::Branch, x0, y0, x1, y1, table);
#else
  recolour_line_as(LineForm::Selects, x0, y0, x1, y1, table);
#endif
}

bool texts_logged() {
  return log::is_open();
}

}  // namespace platform
