#include "portrait/pen.h"

#include "platform/screen/fast_draw.h"
#include "platform/screen/graphics.h"
#include "platform/screen/line.h"

// The pen carries from call to call, as the graphics position does: PoseCrayon sets it, each
// line starts from it and leaves it at its end.
Crayon gl_Crayon;

// One rung per touch: black climbs 2, 3, ... 8, then 10, where it stays; 9 falls back to
// black. Colours 11 to 15 (texts) never change.
// clang-format off
const int16_t TabRecolore[16] = {
  /* present:  0  1  2  3  4  5  6  7   8  9  10  11  12  13  14  15 */
  /* new:   */ 2, 3, 3, 4, 5, 6, 7, 8, 10, 0, 10, 11, 12, 13, 14, 15,
};
// clang-format on

namespace {

int low16(int32_t v) {
  return static_cast<int16_t>(v);
}

// The point a fraction f of the way from the pen toward (x, y).
void PointVers(int32_t x, int32_t y, double f, int32_t& xt, int32_t& yt) {
  const int32_t dx = static_cast<int32_t>(static_cast<int64_t>(x) - gl_Crayon.x);
  const int32_t dy = static_cast<int32_t>(static_cast<int64_t>(y) - gl_Crayon.y);
  xt = static_cast<int32_t>(static_cast<double>(dx) * f + static_cast<double>(gl_Crayon.x));
  yt = static_cast<int32_t>(static_cast<double>(dy) * f + static_cast<double>(gl_Crayon.y));
}

}  // namespace

void PoseCrayon(int32_t x, int32_t y) {
  gl_Crayon.x = x;
  gl_Crayon.y = y;
  platform::moveto(low16(x), low16(y));
}

void PointRecolore(int32_t x, int32_t y) {
  const int px = low16(x), py = low16(y);
  const int p = platform::getpixel(px, py) & 15;
  platform::putpixel(px, py, TabRecolore[p]);
}

void LigneRecolore(int32_t x, int32_t y) {
  platform::walk_line(gl_Crayon.x, gl_Crayon.y, x, y,
                      [](int32_t px, int32_t py) { PointRecolore(px, py); });
  gl_Crayon.x = x;
  gl_Crayon.y = y;
}

void LigneRecoloreVers(int32_t x, int32_t y, double f) {
  int32_t xt = 0, yt = 0;
  PointVers(x, y, f, xt, yt);
  LigneRecolore(xt, yt);
}

void LigneVers(int32_t x, int32_t y, double f) {
  int32_t xt = 0, yt = 0;
  PointVers(x, y, f, xt, yt);
  platform::lineto(low16(xt), low16(yt));
}

void LigneRecoloreRapide(int32_t x, int32_t y) {
  platform::recolour_line(gl_Crayon.x, gl_Crayon.y, x, y, TabRecolore);
  gl_Crayon.x = x;
  gl_Crayon.y = y;
}

void LigneRecoloreVersRapide(int32_t x, int32_t y, double f) {
  int32_t xt = 0, yt = 0;
  PointVers(x, y, f, xt, yt);
  LigneRecoloreRapide(xt, yt);
}
