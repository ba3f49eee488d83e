#include "platform/screen/fast_draw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/input/keyboard.h"
#include "platform/process/config.h"
#include "platform/screen/graphics.h"
#include "platform/screen/line.h"
#include "tests/support/headless.h"

using namespace platform;

namespace {

// The recolouring ladder of the figures: 0 climbs to 2, ... 9 falls back to 0, 11 to 15 stay.
constexpr int16_t kEchelle[16] = {2, 3, 3, 4, 5, 6, 7, 8, 10, 0, 10, 11, 12, 13, 14, 15};

// The same line point by point through getpixel and putpixel.
void LigneLente(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  walk_line(x0, y0, x1, y1, [](int32_t x, int32_t y) {
    const int px = static_cast<int16_t>(x), py = static_cast<int16_t>(y);
    putpixel(px, py, kEchelle[getpixel(px, py) & 15]);
  });
}

std::vector<uint8_t> Ecran() {
  return {screen_pixels(), screen_pixels() + kScreenWidth * kScreenHeight};
}

class RecolourLine : public HeadlessTest {};

// Many crossing lines, on and off the screen and past 16 bits, leave the same screen either
// way, over a screen already written in every colour.
TEST_F(RecolourLine, SamePixelsAsPointByPoint) {
  std::vector<uint8_t> lent, rapide;
  uint32_t x = 12345;
  auto hasard = [&x](int32_t bas, int32_t haut) {
    x = x * 1103515245u + 12345u;
    return bas + static_cast<int32_t>((x >> 8) % static_cast<uint32_t>(haut - bas + 1));
  };
  for (int passe = 0; passe < 2; ++passe) {
    clearviewport();
    for (int y = 0; y < kScreenHeight; y += 3)
      for (int c = 0; c < kScreenWidth; c += 5) putpixel(c, y, (c + y) % 16);
    x = 12345;
    for (int i = 0; i < 3000; ++i) {
      const bool loin = i % 10 == 0;
      const int32_t x0 = loin ? hasard(-70000, 70000) : hasard(-20, 660);
      const int32_t y0 = loin ? hasard(-70000, 70000) : hasard(-20, 500);
      const int32_t x1 = hasard(-20, 660), y1 = i % 7 == 0 ? y0 : hasard(-20, 500);
      if (passe == 0)
        LigneLente(x0, y0, x1, y1);
      else
        recolour_line(x0, y0, x1, y1, kEchelle);
    }
    (passe == 0 ? lent : rapide) = Ecran();
  }
  ASSERT_EQ(lent.size(), rapide.size());
  const auto ecart = std::mismatch(lent.begin(), lent.end(), rapide.begin());
  EXPECT_TRUE(ecart.first == lent.end())
      << "pixel (" << (ecart.first - lent.begin()) % kScreenWidth << ", "
      << (ecart.first - lent.begin()) / kScreenWidth << "): " << int{*ecart.first}
      << " point by point against " << int{*ecart.second};
  int touches = 0;
  for (uint8_t p : rapide) touches += p == 2 || p == 10;
  EXPECT_GT(touches, 10000);
}

// Every slope of every length the screen holds, in all four directions: the fast walk takes
// its minor steps from a quotient, which must fall exactly where walk_line's error term does.
TEST_F(RecolourLine, EveryLineOnTheScreenVisitsWalkLinesPixels) {
  clearviewport();
  int64_t lignes = 0;
  for (int big = 1; big < kScreenWidth; ++big) {
    for (int small = 0; small <= big; ++small) {
      for (int sens = 0; sens < 4; ++sens) {
        const bool raide = sens >= 2;
        const int dx = raide ? small : big, dy = raide ? big : small;
        if (dy >= kScreenHeight) continue;
        // From a corner, so that the line stays on the screen whichever way it goes.
        const int x0 = sens % 2 == 0 ? 0 : dx, y0 = sens % 2 == 0 ? 0 : dy;
        const int x1 = sens % 2 == 0 ? dx : 0, y1 = sens % 2 == 0 ? dy : 0;
        recolour_line(x0, y0, x1, y1, kEchelle);
        int visites = 0;
        walk_line(x0, y0, x1, y1, [&](int32_t x, int32_t y) {
          ASSERT_EQ(getpixel(x, y), 2) << "line (" << x0 << ", " << y0 << ") to (" << x1 << ", "
                                       << y1 << ") at (" << x << ", " << y << ")";
          putpixel(x, y, 0);
          ++visites;
        });
        ASSERT_EQ(visites, big + 1);
        ++lignes;
      }
    }
  }
  EXPECT_GT(lignes, 500000);
  // A pixel the fast walk touched and walk_line did not would still be lit.
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x) ASSERT_EQ(getpixel(x, y), 0) << x << ", " << y;
}

TEST_F(RecolourLine, OnePixelLineAndTheEnds) {
  recolour_line(5, 5, 5, 5, kEchelle);
  EXPECT_EQ(getpixel(5, 5), 2);
  recolour_line(10, 7, 14, 7, kEchelle);
  recolour_line(14, 7, 10, 7, kEchelle);
  for (int c = 10; c <= 14; ++c) EXPECT_EQ(getpixel(c, 7), 3) << c;
  EXPECT_EQ(getpixel(9, 7), 0);
  EXPECT_EQ(getpixel(15, 7), 0);
}

TEST_F(RecolourLine, LoggedTextsAreKnown) {
  EXPECT_TRUE(texts_logged());
  Config sans = Configuration();
  sans.log_file.clear();
  Ouvre(sans);
  EXPECT_FALSE(texts_logged());
}

// A key planned after some key tests arrives at that test and stays waiting.
TEST_F(RecolourLine, KeyAfterSomeKeyTests) {
  push_key_after_checks(3, Key{'a', 0});
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(key_waiting()) << i;
  EXPECT_TRUE(key_waiting());
  EXPECT_TRUE(key_waiting());
  EXPECT_EQ(read_key_raw(), 'a');
  EXPECT_FALSE(key_waiting());
}

}  // namespace
