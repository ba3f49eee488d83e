#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

#include "common/state.h"
#include "platform/keyboard.h"
#include "platform/line.h"
#include "portrait/pen.h"
#include "portrait/portrait.h"
#include "tests/support/headless.h"

namespace {

using Figure = HeadlessTest;

struct Lieu {
  int v, n, r, x, y;
};

// x = trunc(sin a * r + 319.0), y = trunc(240.0 - cos a * r) with a = v * 2.0 / n * pi. Points
// on rounding edges: 240 - 220 cos(2pi/3) falls just below 350, that of 4pi/3 above.
const Lieu kLieux[] = {
    {0, 100, 239, 319, 1}, {0, 12, 220, 319, 20},  {3, 12, 220, 539, 240}, {6, 12, 220, 319, 460},
    {9, 12, 220, 99, 240}, {4, 12, 220, 509, 349}, {2, 12, 220, 509, 129}, {8, 12, 220, 128, 350},
    {1, 7, 220, 491, 102}, {2, 7, 220, 533, 288},  {3, 7, 220, 414, 438},  {4, 7, 220, 223, 438},
    {5, 7, 220, 104, 288}, {6, 7, 220, 146, 102},  {1, 5, 220, 528, 172},  {4, 5, 220, 109, 172},
    {4, 9, 220, 394, 446},
};

TEST(PointResidu, FollowsTheFormulaExactly) {
  for (const auto& c : kLieux) {
    const Point p = PointResidu(c.v, c.n, c.r);
    EXPECT_EQ(p.x, c.x) << c.v << "/" << c.n;
    EXPECT_EQ(p.y, c.y) << c.v << "/" << c.n;
  }
}

// The point of residue v of n < 62 (radius 220), from the table above.
Point Lieu220(int v, int n) {
  for (const auto& c : kLieux)
    if (c.v == v && c.n == n && c.r == 220) return {c.x, c.y};
  ADD_FAILURE() << "no point for " << v << "/" << n;
  return {0, 0};
}

// The colour of a black pixel after t touches of the recolouring line: 2, 3 ... 8, then 10.
int ApresTouches(int t) {
  const int echelle[] = {0, 2, 3, 4, 5, 6, 7, 8, 10};
  return echelle[t < 8 ? t : 8];
}

// The screen expected from chords of an n below 62 (as residue pairs) drawn once each over
// black.
std::vector<int> EcranAttendu(int n, const std::vector<std::pair<int, int>>& cordes) {
  std::map<int, int> touches;
  for (auto [u, v] : cordes) {
    const Point a = Lieu220(u, n), b = Lieu220(v, n);
    platform::walk_line(a.x, a.y, b.x, b.y, [&](int32_t x, int32_t y) { ++touches[y * 640 + x]; });
  }
  std::vector<int> ecran(640 * 480, 0);
  for (auto [i, t] : touches) ecran[i] = ApresTouches(t);
  return ecran;
}

void ComparerEcran(const std::vector<int>& attendu) {
  for (int i = 0; i < 640 * 480; ++i)
    ASSERT_EQ(platform::screen_pixels()[i], attendu[i]) << "x " << i % 640 << " y " << i / 640;
}

struct Cas {
  int n, b;
  std::vector<int> dividendes;
  std::vector<int> longueurs;
  std::vector<std::pair<int, int>> cordes;
  int periodes;
  int cles;
};

TEST_F(Figure, DrawsEachChordOnce) {
  const Cas cas[] = {
      {7, 3, {1}, {6}, {{1, 3}, {3, 2}, {2, 6}, {6, 4}, {4, 5}, {5, 1}}, 1, 6},
      {7, 2, {1}, {3}, {{1, 2}, {2, 4}, {4, 1}}, 1, 3},
      // 2/7 lies on the period of 1/7: nothing new.
      {7, 2, {1, 2}, {3, 3}, {{1, 2}, {2, 4}, {4, 1}}, 1, 3},
      {7, 2, {1, 2, 3}, {3, 3, 3}, {{1, 2}, {2, 4}, {4, 1}, {3, 6}, {6, 5}, {5, 3}}, 2, 6},
      // A period of length 2 is one chord.
      {5, 4, {1}, {2}, {{1, 4}}, 1, 1},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << c.n << "," << c.b);
    platform::clearviewport();
    etat.gl_NoPer = 0;
    etat.gl_NbDeja = 0;
    for (size_t i = 0; i < c.dividendes.size(); ++i) {
      EXPECT_EQ(DessinePeriode(c.n, c.b, c.dividendes[i]), c.longueurs[i]);
      EXPECT_EQ(etat.gl_LngPer, c.longueurs[i]);
    }
    EXPECT_EQ(etat.gl_NoPer, c.periodes);
    EXPECT_EQ(etat.gl_NbDeja, c.cles);
    ComparerEcran(EcranAttendu(c.n, c.cordes));
  }
}

TEST_F(Figure, ChordKeysNameUnorderedPairs) {
  DessinePeriode(7, 3, 1);
  ASSERT_EQ(etat.gl_NbDeja, 6);
  EXPECT_EQ(etat.gl_Deja[0], 1 * 8192 + 3);
  EXPECT_EQ(etat.gl_Deja[1], 2 * 8192 + 3);
  EXPECT_EQ(etat.gl_Deja[5], 1 * 8192 + 5);
}

struct Pixel1 {
  int n, b, k, longueur, hausse, x, y;
};

TEST_F(Figure, ShortPeriodsAreOneWhitePixel) {
  const Pixel1 cas[] = {
      {12, 10, 1, 1, 1, 509, 349},  // the period {4}
      {12, 10, 3, 0, 0, 319, 20},   // 3/12 ends: the top of the circle
      {100, 10, 5, 0, 0, 319, 1},   // radius 239 from 62 on
      {9, 1, 4, 1, 1, 394, 446},    // base 1: every remainder is k
  };
  for (const auto& c : cas) {
    platform::clearviewport();
    etat.gl_NoPer = 0;
    etat.gl_NbDeja = 0;
    EXPECT_EQ(DessinePeriode(c.n, c.b, c.k), c.longueur);
    EXPECT_EQ(etat.gl_NoPer, c.hausse);
    EXPECT_EQ(etat.gl_NbDeja, 0);
    EXPECT_EQ(PixelsAllumes(), 1);
    EXPECT_EQ(Pixel(c.x, c.y), 15);
  }
}

TEST_F(Figure, WaitingKeyStopsAfterTheCurrentChord) {
  platform::push_key({'x', 0});
  EXPECT_EQ(DessinePeriode(7, 3, 1), 6);
  EXPECT_EQ(etat.gl_NbDeja, 0);
  EXPECT_EQ(etat.gl_NoPer, 0);
  for (int i = 0; i < 640 * 480; ++i) ASSERT_EQ(platform::screen_pixels()[i], 0);
  EXPECT_TRUE(platform::key_waiting());
}

}  // namespace
