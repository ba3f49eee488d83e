#include "platform/fast_draw.h"

#include <cstddef>
#include <cstdlib>
#include <cstring>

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

// The ladder as a table of every byte value, made again only when another ladder comes: a
// line is too short to pay for 256 entries each time, and no & 15 is left in the walk.
const uint8_t* ladder_of_bytes(const int16_t table[16]) {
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
    backend::current().present(true);
    return;
  }

  // Both ends on the screen, so is every pixel between. walk_line's error term takes its
  // minor step before pixel i exactly floor((2 small i + big - 1) / (2 big)) times; that
  // quotient is read from a running product with the rounded-up reciprocal of 2 big, exact
  // while the dividend stays below 2^21 and 2 big below 2^11 (the error times the dividend
  // stays below 2^32). No pixel then waits on the one before it.
  const int32_t ddx = static_cast<int16_t>(ax1 - ax0), ddy = static_cast<int16_t>(ay1 - ay0);
  const int32_t dx = std::abs(ddx), dy = std::abs(ddy);
  const int32_t sx = ddx > 0 ? 1 : -1, sy = ddy > 0 ? 1 : -1;
  const bool steep = dy > dx;
  const int32_t big = steep ? dy : dx, small = steep ? dx : dy;
  const std::ptrdiff_t pas_u = steep ? sy * kScreenWidth : sx;
  const std::ptrdiff_t pas_v = steep ? sx : sy * kScreenWidth;
  uint8_t* u = screen + ay0 * kScreenWidth + ax0;
  if (big > 0) {
    const uint64_t diviseur = 2 * static_cast<uint64_t>(big);
    const uint64_t inverse = ((uint64_t{1} << 32) + diviseur - 1) / diviseur;
    uint64_t produit = static_cast<uint64_t>(big - 1) * inverse;
    const uint64_t pas_produit = 2 * static_cast<uint64_t>(small) * inverse;
    for (int32_t i = 0; i < big; ++i) {
      uint8_t* p = u + static_cast<std::ptrdiff_t>(produit >> 32) * pas_v;
      *p = next[*p];
      u += pas_u;
      produit += pas_produit;
    }
  }
  uint8_t& fin = screen[ay1 * kScreenWidth + ax1];
  fin = next[fin];
  backend::current().present(true);
}

bool texts_logged() {
  return log::is_open();
}

}  // namespace platform
