/*
 * Checks the pen that recolours what it crosses instead of painting one colour. Two positions are
 * in play: gl_Crayon and the graphics layer's own. PoseCrayon sets both; the recolouring lines
 * then move gl_Crayon, while LigneVers draws in the current colour and moves the layer's position.
 * Because a pixel's colour tells how often it was touched, the tests read colours to prove that a
 * line visits its pixels once and that chained lines share their corner.
 */
#include "portrait/pen.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/screen/graphics.h"
#include "platform/screen/line.h"
#include "tests/support/headless.h"

namespace {

using Pen = HeadlessTest;

// The colour of a black pixel after `touches` recolourings, and of a few others after one.
TEST_F(Pen, LadderClimbsOneRungPerTouch) {
  const int attendu[] = {0, 2, 3, 4, 5, 6, 7, 8, 10, 10, 10, 10};
  for (int touches = 0; touches < 12; ++touches) {
    // Back to black for every count, so that the touches of the previous round do not add up.
    platform::putpixel(5, 5, 0);
    for (int i = 0; i < touches; ++i) PointRecolore(5, 5);
    EXPECT_EQ(Pixel(5, 5), attendu[touches]) << touches << " touches";
  }
  // Colours 1 and 9 do not arise from black: 1 joins the ladder at 3 and 9 falls back to 0. The
  // others listed are fixed points.
  const std::pair<int, int> une_touche[] = {{1, 3},   {9, 0},   {10, 10}, {11, 11},
                                            {13, 13}, {14, 14}, {15, 15}};
  for (auto [avant, apres] : une_touche) {
    platform::putpixel(7, 7, avant);
    PointRecolore(7, 7);
    EXPECT_EQ(Pixel(7, 7), apres) << "from " << avant;
  }
}

// The pixels a recolouring line touches, in order: those of the line walker, which the
// plain line of the graphics layer also draws.
struct Segment {
  int x0, y0, x1, y1;
  std::vector<std::pair<int, int>> points;  // empty: only compared with the plain line
};

TEST_F(Pen, LineTouchesTheWalkersPixelsOnce) {
  // On the steep line to (2, 4), x is 0.5 at y = 1 and 1.5 at y = 3; the walker keeps the lower
  // column, 0 and then 1.
  const Segment cas[] = {
      {10, 5, 14, 5, {{10, 5}, {11, 5}, {12, 5}, {13, 5}, {14, 5}}},
      {0, 0, 2, 4, {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {2, 4}}},
      {3, 3, 3, 3, {{3, 3}}},
      {20, 20, 17, 23, {{20, 20}, {19, 21}, {18, 22}, {17, 23}}},
      {300, 200, 100, 150, {}},
      {50, 400, 61, 10, {}},
  };
  for (const auto& s : cas) {
    SCOPED_TRACE("(" + std::to_string(s.x0) + ", " + std::to_string(s.y0) + ") to (" +
                 std::to_string(s.x1) + ", " + std::to_string(s.y1) + ")");
    std::vector<std::pair<int, int>> vus;
    platform::walk_line(s.x0, s.y0, s.x1, s.y1,
                        [&](int32_t x, int32_t y) { vus.emplace_back(x, y); });
    if (!s.points.empty()) {
      EXPECT_EQ(vus, s.points);
    }

    platform::clearviewport();
    platform::setcolor(7);
    platform::moveto(s.x0, s.y0);
    platform::lineto(s.x1, s.y1);
    // A copy, because screen_pixels() shows the live screen and the next clearviewport erases it.
    std::vector<uint8_t> simple(platform::screen_pixels(), platform::screen_pixels() + 640 * 480);

    platform::clearviewport();
    PoseCrayon(s.x0, s.y0);
    LigneRecolore(s.x1, s.y1);
    // The two lines differ in colour, 7 against 2, so the comparison is between lit and unlit
    // pixels.
    for (int i = 0; i < 640 * 480; ++i)
      ASSERT_EQ(platform::screen_pixels()[i] != 0, simple[i] != 0) << "pixel " << i;
    // Colour 2 means exactly one touch; a second would have given 3. This also holds for the line
    // of a single point.
    for (auto [x, y] : vus) EXPECT_EQ(Pixel(x, y), 2) << x << "," << y;
    EXPECT_EQ(gl_Crayon.x, s.x1);
    EXPECT_EQ(gl_Crayon.y, s.y1);
  }
}

TEST_F(Pen, DrawingAgainAndChainingRaiseTheSharedPixels) {
  PoseCrayon(10, 5);
  LigneRecolore(14, 5);
  PoseCrayon(10, 5);
  LigneRecolore(14, 5);
  for (int x = 10; x <= 14; ++x) EXPECT_EQ(Pixel(x, 5), 3);
  // A chain: the corner is the end of one line and the start of the next.
  PoseCrayon(100, 100);
  // The first line leaves the pen at (110, 100), where the second starts, so that corner is
  // touched twice: 0, 2, 3.
  LigneRecolore(110, 100);
  LigneRecolore(110, 110);
  EXPECT_EQ(Pixel(105, 100), 2);
  EXPECT_EQ(Pixel(110, 100), 3);
  EXPECT_EQ(Pixel(110, 105), 2);
  // Text colours stay as they are.
  platform::putpixel(200, 50, 13);
  PoseCrayon(195, 50);
  LigneRecolore(205, 50);
  EXPECT_EQ(Pixel(200, 50), 13);
}

TEST_F(Pen, RecolouringLeavesTheLayersPositionAndColour) {
  platform::setcolor(9);
  PoseCrayon(30, 40);
  EXPECT_EQ(platform::getx(), 30);
  EXPECT_EQ(platform::gety(), 40);
  LigneRecolore(60, 70);
  EXPECT_EQ(platform::getx(), 30);
  EXPECT_EQ(platform::gety(), 40);
  EXPECT_EQ(platform::getcolor(), 9);
  // The layer's own line starts from its position, not from the pen.
  platform::lineto(30, 50);
  // A line from the pen at (60, 70) would reach column 30 at y = 50 and leave this pixel black.
  EXPECT_EQ(Pixel(30, 45), 9);
}

struct Fraction {
  int x0, y0, x, y;
  double f;
  int xt, yt;
};

TEST_F(Pen, FractionLinesEndAtTheTruncatedPoint) {
  // 2/11 of the 241 columns is 43.8, so x = 442.8 ends at 442. In the last row -2.5 becomes -2 and
  // -0.75 becomes 0, where rounding down would give -3 and -1.
  const Fraction cas[] = {
      {399, 2, 640, 2, 0.0, 399, 2},      {399, 2, 640, 2, 1.0, 640, 2},
      {399, 2, 640, 2, 2.0 / 11, 442, 2}, {100, 100, 0, 0, 0.5, 50, 50},
      {10, 10, 0, 3, 0.25, 7, 8},         {0, 0, -10, -3, 0.25, -2, 0},  // toward zero
  };
  for (const auto& c : cas) {
    SCOPED_TRACE("(" + std::to_string(c.x0) + ", " + std::to_string(c.y0) + ") toward (" +
                 std::to_string(c.x) + ", " + std::to_string(c.y) + ") by " + std::to_string(c.f));
    platform::clearviewport();
    platform::setcolor(5);
    PoseCrayon(c.x0, c.y0);
    LigneVers(c.x, c.y, c.f);
    EXPECT_EQ(platform::getx(), c.xt);
    EXPECT_EQ(platform::gety(), c.yt);
    EXPECT_EQ(gl_Crayon.x, c.x0);
    EXPECT_EQ(gl_Crayon.y, c.y0);
    // Ends at column 640 or at a negative column lie off the screen, so their position is checked
    // but not a pixel.
    if (c.xt >= 0 && c.xt < 640) {
      EXPECT_EQ(Pixel(c.xt, c.yt), 5);
    }

    platform::clearviewport();
    PoseCrayon(c.x0, c.y0);
    LigneRecoloreVers(c.x, c.y, c.f);
    // Unlike LigneVers, the recolouring version moves the pen, so a further line would continue
    // from the truncated point.
    EXPECT_EQ(gl_Crayon.x, c.xt);
    EXPECT_EQ(gl_Crayon.y, c.yt);
    if (c.xt >= 0 && c.xt < 640) {
      EXPECT_EQ(Pixel(c.xt, c.yt), 2);
    }
  }
  // A fraction of 0 draws the pen's pixel only.
  platform::clearviewport();
  platform::setcolor(5);
  PoseCrayon(399, 1);
  LigneVers(640, 1, 0.0);
  int allumes = 0;
  for (int x = 0; x < 640; ++x) allumes += Pixel(x, 1) != 0;
  EXPECT_EQ(allumes, 1);
  EXPECT_EQ(Pixel(399, 1), 5);
}

}  // namespace
