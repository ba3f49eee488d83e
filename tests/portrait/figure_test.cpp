/*
 * Draws periods with DessinePeriode and checks the screen, the return value and the census
 * counters. For chords, EcranAttendu builds the expected picture apart from the drawing code: it
 * counts the touches of each pixel, ApresTouches turns the counts into colours, and ComparerEcran
 * compares all 640 by 480 pixels. NoPer, NbDeja and Deja persist from one call to the next, so a
 * table-driven test must reset the counters before each case.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "common/state/state.h"
#include "platform/input/keyboard.h"
#include "platform/screen/line.h"
#include "portrait/pen.h"
#include "portrait/portrait.h"
#include "tests/support/headless.h"
#include "tests/support/reference.h"

namespace {

// The census's arrays that the portrait works in.
Recensement& rec = gl_Recensement;

using Figure = HeadlessTest;

TEST(PointResidu, FollowsTheFormulaExactly) {
  for (const auto& c : ref::kLieux) {
    const Point p = PointResidu(c.v, c.n, c.r);
    EXPECT_EQ(p.x, c.x) << c.v << "/" << c.n << " at " << c.r;
    EXPECT_EQ(p.y, c.y) << c.v << "/" << c.n << " at " << c.r;
  }
}

// The colour of a black pixel after t touches of the recolouring line: 2, 3 ... 8, then 10.
int ApresTouches(int t) {
  // Index 0 is an untouched pixel. Counts above 8 are clamped to the last entry, so 9 touches give
  // 10 as well.
  const int echelle[] = {0, 2, 3, 4, 5, 6, 7, 8, 10};
  return echelle[t < 8 ? t : 8];
}

// The screen expected from chords of an n below 62 (as residue pairs) drawn once each over
// black.
std::vector<int> EcranAttendu(int n, const std::vector<std::pair<int, int>>& cordes) {
  // Keyed by y * 640 + x. Both ends of a chord count, so a vertex shared by 1-3 and 3-2 has two
  // touches and becomes 3, not 2.
  std::map<int, int> touches;
  for (auto [u, v] : cordes) {
    const auto a = ref::PointDe(u, n, 220), b = ref::PointDe(v, n, 220);
    platform::walk_line(a.x, a.y, b.x, b.y, [&](int32_t x, int32_t y) { ++touches[y * 640 + x]; });
  }
  std::vector<int> ecran(640 * 480, 0);
  for (auto [i, t] : touches) ecran[i] = ApresTouches(t);
  return ecran;
}

void ComparerEcran(const std::vector<int>& attendu) {
  // A failed ASSERT returns from this helper alone; the caller goes on with its next case.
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
    // The third case repeats the chords of the second, so keys left over would make them count as
    // already drawn.
    rec.NoPer = 0;
    rec.NbDeja = 0;
    for (size_t i = 0; i < c.dividendes.size(); ++i) {
      EXPECT_EQ(DessinePeriode(rec, c.n, c.b, c.dividendes[i]), c.longueurs[i]);
      EXPECT_EQ(rec.LngPer, c.longueurs[i]);
    }
    EXPECT_EQ(rec.NoPer, c.periodes);
    EXPECT_EQ(rec.NbDeja, c.cles);
    ComparerEcran(EcranAttendu(c.n, c.cordes));
  }
}

TEST_F(Figure, ChordKeysNameUnorderedPairs) {
  DessinePeriode(rec, 7, 3, 1);
  ASSERT_EQ(rec.NbDeja, 6);
  // A key is the smaller residue times 8192 plus the larger: the step from 3 to 2 gives 2 * 8192 +
  // 3 = 16387, whichever way it runs.
  EXPECT_EQ(rec.Deja[0], 1 * 8192 + 3);
  EXPECT_EQ(rec.Deja[1], 2 * 8192 + 3);
  EXPECT_EQ(rec.Deja[5], 1 * 8192 + 5);
}

struct Pixel1 {
  int n, b, k, longueur, hausse, x, y;
};

TEST_F(Figure, ShortPeriodsAreOneWhitePixel) {
  // 1/12 leaves the remainders 10, 4, 4 and so on, hence the pixel of residue 4. 3/12 leaves 6,
  // then 0: length 0, and NoPer does not rise.
  const Pixel1 cas[] = {
      {12, 10, 1, 1, 1, 509, 349},  // the period {4}
      {12, 10, 3, 0, 0, 319, 20},   // 3/12 ends: the top of the circle
      {100, 10, 5, 0, 0, 319, 1},   // radius 239 from 62 on
      {9, 1, 4, 1, 1, 394, 446},    // base 1: every remainder is k
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(std::to_string(c.k) + "/" + std::to_string(c.n) + " in base " +
                 std::to_string(c.b));
    platform::clearviewport();
    rec.NoPer = 0;
    rec.NbDeja = 0;
    EXPECT_EQ(DessinePeriode(rec, c.n, c.b, c.k), c.longueur);
    EXPECT_EQ(rec.NoPer, c.hausse);
    EXPECT_EQ(rec.NbDeja, 0);
    EXPECT_EQ(PixelsAllumes(), 1);
    EXPECT_EQ(Pixel(c.x, c.y), 15);
  }
}

TEST_F(Figure, WaitingKeyStopsAfterTheCurrentChord) {
  platform::push_key({'x', 0});
  EXPECT_EQ(DessinePeriode(rec, 7, 3, 1), 6);
  EXPECT_EQ(rec.NbDeja, 0);
  EXPECT_EQ(rec.NoPer, 0);
  for (int i = 0; i < 640 * 480; ++i) ASSERT_EQ(platform::screen_pixels()[i], 0);
  // The drawing looks at the key without consuming it, so the caller can still read it.
  EXPECT_TRUE(platform::key_waiting());
}

}  // namespace
