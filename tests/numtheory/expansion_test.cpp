// The digits of one fraction and the periods of a pair in the census's order.
#include "numtheory/expansion.h"

#include <gtest/gtest.h>

#include <vector>

TEST(DeveloppeFraction, PrePeriodPeriodAndEnd) {
  struct Cas {
    int32_t n, b, r;
    std::vector<int32_t> chiffres;
    int32_t pre, per, entree;
  };
  const Cas cas[] = {
      {7, 10, 1, {1, 4, 2, 8, 5, 7}, 0, 6, 1},
      {12, 10, 1, {0, 8, 3}, 2, 1, 4},
      {8, 10, 1, {1, 2, 5}, 3, 0, 0},  // ends: no period
      {7, 10, 0, {}, 0, 0, 0},
      {7, 1, 3, {0}, 0, 1, 3},                // base 1: the remainder never moves
      {10, 37, 3, {11, 3, 25, 33}, 0, 4, 3},  // a base above the number
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::to_string(c.r) + "/" + std::to_string(c.n) + " base " + std::to_string(c.b));
    const Developpement d = DeveloppeFraction(c.n, c.b, c.r);
    EXPECT_EQ(d.chiffres, c.chiffres);
    EXPECT_EQ(d.preperiode, c.pre);
    EXPECT_EQ(d.periode, c.per);
    EXPECT_EQ(d.entree, c.entree);
  }
}

TEST(PeriodesRecensees, FirstDividendsAndTheResiduesOnEachPeriod) {
  const PeriodesDuPortrait p = PeriodesRecensees(7, 2);
  EXPECT_EQ(p.dividendes, (std::vector<int32_t>{1, 3}));
  EXPECT_EQ(p.periode_de, (std::vector<int32_t>{-1, 0, 0, 1, 0, 1, 1}));
  // 12 in base 10: 1 falls into {4}, 2 into {8}, and the census stops at 3, which ends.
  const PeriodesDuPortrait q = PeriodesRecensees(12, 10);
  EXPECT_EQ(q.dividendes, (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(q.periode_de[4], 0);
  EXPECT_EQ(q.periode_de[8], 1);
  EXPECT_EQ(q.periode_de[1], -1);
  // Every expansion of 8 in base 2 ends: no period at all.
  EXPECT_TRUE(PeriodesRecensees(8, 2).dividendes.empty());
}
