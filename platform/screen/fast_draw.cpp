#include "platform/screen/fast_draw.h"

#include <cstddef>
#include <cstdlib>
#include <cstring>

#include "platform/process/log.h"
#include "platform/screen/graphics.h"
#include "platform/screen/line.h"
#include "platform/screen/screen_buffer.h"

namespace platform {

namespace {

bool on_screen(int32_t x, int32_t y) {
  return x >= 0 && x < kScreenWidth && y >= 0 && y < kScreenHeight;
}

// The ladder as a table of every byte value, made again only when another ladder comes: a
// line is too short to pay for 256 entries each time, and no & 15 is left in the walk.
const uint8_t* ladder_of_bytes(const int16_t table[16]) {
  // Kept from call to call: the ladder it was made for, and the table.
  static int16_t key[16];
  static uint8_t next[256];
  static bool ready = false;
  if (!ready || std::memcmp(key, table, sizeof key) != 0) {
    std::memcpy(key, table, sizeof key);
    for (int i = 0; i < 256; ++i) next[i] = static_cast<uint8_t>(table[i & 15] & 15);
    ready = true;
  }
  return next;
}

}  // namespace

void recolour_line(int32_t x0, int32_t y0, int32_t x1, int32_t y1, const int16_t table[16]) {
  uint8_t* screen = detail::screen_buffer();
  const uint8_t* next = ladder_of_bytes(table);

  const int32_t ax0 = static_cast<int16_t>(x0), ay0 = static_cast<int16_t>(y0);
  const int32_t ax1 = static_cast<int16_t>(x1), ay1 = static_cast<int16_t>(y1);
  if (!on_screen(ax0, ay0) || !on_screen(ax1, ay1)) {
    // A walk past 16 bits comes back onto the screen, as each point is taken to 16 bits.
    walk_line(x0, y0, x1, y1, [screen, next](int32_t wx, int32_t wy) {
      const int32_t x = static_cast<int16_t>(wx), y = static_cast<int16_t>(wy);
      if (!on_screen(x, y)) return;
      uint8_t& pixel = screen[y * kScreenWidth + x];
      pixel = next[pixel];
    });
    return;
  }

  // Both ends on the screen, so is every pixel between: walk_line's steps on a pointer.
  const int32_t ddx = static_cast<int16_t>(ax1 - ax0), ddy = static_cast<int16_t>(ay1 - ay0);
  const int32_t dx = std::abs(ddx), dy = std::abs(ddy);
  const int32_t sx = ddx > 0 ? 1 : -1, sy = ddy > 0 ? 1 : -1;
  const bool steep = dy > dx;
  const int32_t big = steep ? dy : dx, small = steep ? dx : dy;
  const std::ptrdiff_t pas_u = steep ? sy * kScreenWidth : sx;
  const std::ptrdiff_t pas_v = steep ? sx : sy * kScreenWidth;
  uint8_t* p = screen + ay0 * kScreenWidth + ax0;
  int32_t e = 2 * small - big;
  // As walk_line's inner while (e never stays above 0 after one minor step), with no branch:
  // the minor step is chosen by selects, which the compilers make without a jump.
  const std::ptrdiff_t pas_uv = pas_u + pas_v;
  for (int32_t i = 0; i < big; ++i) {
    *p = next[*p];
    const bool minor = e > 0;
    p += minor ? pas_uv : pas_u;
    e += 2 * small - (minor ? 2 * big : 0);
  }
  uint8_t& fin = screen[ay1 * kScreenWidth + ax1];
  fin = next[fin];
}

bool texts_logged() {
  return log::is_open();
}

}  // namespace platform
