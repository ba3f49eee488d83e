#include "platform/fast_draw.h"

#include "platform/backend.h"
#include "platform/graphics.h"
#include "platform/line.h"
#include "platform/screen_buffer.h"

namespace platform {

void recolour_line(int32_t x0, int32_t y0, int32_t x1, int32_t y1, const int16_t table[16]) {
  uint8_t* screen = detail::screen_buffer();
  walk_line(x0, y0, x1, y1, [screen, table](int32_t x, int32_t y) {
    if (x < 0 || x >= kScreenWidth || y < 0 || y >= kScreenHeight) return;
    uint8_t& pixel = screen[y * kScreenWidth + x];
    pixel = static_cast<uint8_t>(table[pixel & 15] & 15);
  });
  backend::refresh_soon();
}

bool texts_logged() {
  return log::is_open();
}

}  // namespace platform
