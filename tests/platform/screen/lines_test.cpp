/*
 * Pins down which pixels a line visits, first in walk_line alone, then on the screen through
 * moveto and lineto. Both use the same table of lines, so a change to the stepping rule shows up
 * in the two tests together. The last tests cover clipping at the screen's edges.
 */
#include <set>
#include <utility>
#include <vector>

#include "platform/screen/line.h"
#include "tests/support/headless.h"

using namespace platform;
using Points = std::vector<std::pair<int, int>>;

namespace {

Points walked(int x0, int y0, int x1, int y1) {
  Points points;
  walk_line(x0, y0, x1, y1, [&](int32_t x, int32_t y) { points.emplace_back(x, y); });
  return points;
}

struct LineCase {
  int x0, y0, x1, y1;
  Points pixels;  // in walking order
};

// The first two rows are one line walked both ways. At an exact half the walk stays on the side it
// came from: at y = 1 the true x is 0.5 and the first keeps 0, while at y = 3 it is 1.5 and the
// second keeps 2. So the direction changes the pixels.
const LineCase kLines[] = {
    {0, 0, 2, 4, {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {2, 4}}},
    {2, 4, 0, 0, {{2, 4}, {2, 3}, {1, 2}, {1, 1}, {0, 0}}},
    {3, 5, 7, 5, {{3, 5}, {4, 5}, {5, 5}, {6, 5}, {7, 5}}},
    {9, 2, 9, -1, {{9, 2}, {9, 1}, {9, 0}, {9, -1}}},
    {0, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
    {0, 0, 4, 1, {{0, 0}, {1, 0}, {2, 0}, {3, 1}, {4, 1}}},
    {4, 4, 4, 4, {{4, 4}}},
};

}  // namespace

TEST(WalkLine, VisitsEveryPixelInOrderEndPointLast) {
  for (const auto& c : kLines)
    EXPECT_EQ(walked(c.x0, c.y0, c.x1, c.y1), c.pixels)
        << c.x0 << "," << c.y0 << " -> " << c.x1 << "," << c.y1;
}

class LineTo : public HeadlessTest {};

TEST_F(LineTo, PaintsTheWalkedPixelsInTheCurrentColourAndMovesThePen) {
  for (const auto& c : kLines) {
    clearviewport();
    setcolor(9);
    // Shifted by 10 because one line reaches y = -1, which the screen would clip.
    moveto(c.x0 + 10, c.y0 + 10);
    lineto(c.x1 + 10, c.y1 + 10);
    std::set<std::pair<int, int>> expected;
    for (auto [x, y] : c.pixels) expected.emplace(x + 10, y + 10);
    std::set<std::pair<int, int>> painted;
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 30; ++x)
        if (getpixel(x, y) != 0) {
          EXPECT_EQ(getpixel(x, y), 9);
          painted.emplace(x, y);
        }
    EXPECT_EQ(painted, expected) << c.x0 << "," << c.y0 << " -> " << c.x1 << "," << c.y1;
    // Catches pixels painted outside the 30 by 30 corner scanned above.
    EXPECT_EQ(PixelsAllumes(), static_cast<int>(expected.size()));
    EXPECT_EQ(getx(), c.x1 + 10);
    EXPECT_EQ(gety(), c.y1 + 10);
  }
}

TEST_F(LineTo, PixelsOffTheScreenAreNeitherWrittenNorWrapped) {
  setcolor(4);
  moveto(630, 10);
  lineto(640, 10);  // the last pixel lies one past the right edge
  for (int x = 630; x < 640; ++x) EXPECT_EQ(getpixel(x, 10), 4) << x;
  // In a buffer stored row by row, an unclipped write at (640, 10) lands here.
  EXPECT_EQ(getpixel(0, 11), 0);
  EXPECT_EQ(getpixel(640, 10), 0);
  EXPECT_EQ(PixelsAllumes(), 10);
  // The pen goes to the end asked for, not to the last visible pixel.
  EXPECT_EQ(getx(), 640);

  clearviewport();
  // The diagonal passes (-1, 478), (0, 479) and (1, 480); only the middle one is on the screen.
  moveto(-2, 477);
  lineto(3, 482);  // enters at the left edge and leaves through the bottom one
  EXPECT_EQ(getpixel(0, 479), 4);
  EXPECT_EQ(PixelsAllumes(), 1);
}

TEST_F(LineTo, PutAndGetPixelAreClipped) {
  // For (-1, 480) the offset 480 * 640 - 1 is that of the last pixel, (639, 479), so checking the
  // offset alone would let it through.
  const std::pair<int, int> outside[] = {{-1, 0}, {0, -1}, {640, 0}, {0, 480}, {-1, 480}};
  for (auto [x, y] : outside) {
    putpixel(x, y, 7);
    EXPECT_EQ(getpixel(x, y), 0);
  }
  EXPECT_EQ(PixelsAllumes(), 0);
  putpixel(639, 479, 7);
  EXPECT_EQ(getpixel(639, 479), 7);
  EXPECT_EQ(PixelsAllumes(), 1);
}
