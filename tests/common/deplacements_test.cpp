// The moves of the pair shared by the two key loops: what they give back to the plan, and
// bases far outside 0 .. n - 1.
#include "common/deplacements.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "tests/support/headless.h"

namespace {

// + and - tell whether the number followed, and beep exactly then.
TEST(Deplacements, PlusEtMoinsDisentSiLeNombreABouge) {
  const struct {
    bool plus;
    int32_t n, b, n_apres, b_apres;
  } table[] = {
      {true, 1012, 1011, 1013, 0}, {true, 5500, 5499, 5500, 0}, {true, 7, 3, 7, 4},
      {false, 1013, 1, 1012, 0},   {false, 2, 1, 2, 0},         {false, 7, 0, 7, 6},
  };
  for (const auto& c : table) {
    Session session;
    int32_t n = c.n;
    int32_t b = c.b;
    const bool bouge = c.plus ? BasePlusUn(n, b) : BaseMoinsUn(n, b);
    SCOPED_TRACE(std::to_string(c.n) + (c.plus ? " + " : " - ") + std::to_string(c.b));
    EXPECT_EQ(n, c.n_apres);
    EXPECT_EQ(b, c.b_apres);
    EXPECT_EQ(bouge, n != c.n);
    EXPECT_EQ(session.Journal("bell").size(), bouge ? 1u : 0u);
  }
}

// Alt+Right and Alt+Left report a change of number only when n was not already prime.
TEST(Deplacements, PremierEtBaseDitSiLeNombreABouge) {
  int32_t n = 13;
  int32_t b = 2;
  EXPECT_FALSE(PremierEtBasePerUniq(n, b, 1));
  EXPECT_EQ(n, 13);
  EXPECT_EQ(b, 6);
  n = 14;
  b = 0;
  EXPECT_TRUE(PremierEtBasePerUniq(n, b, -1));
  EXPECT_EQ(n, 13);
  EXPECT_EQ(b, 11);
}

// A base anywhere in 32 bits moves as its residue does, with no overflow on the way.
TEST(Deplacements, BasesExtremesCommeLeurResidu) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  const int32_t n = 1013;
  for (const int32_t extreme : {kMax, kMin}) {
    const int32_t residu = (extreme % n + n) % n;
    for (const int32_t sens : {1, -1}) {
      SCOPED_TRACE(std::to_string(extreme) + " sens " + std::to_string(sens));
      int32_t n1 = n, b1 = extreme, n2 = n, b2 = residu;
      PremierEtBasePerUniq(n1, b1, sens);
      PremierEtBasePerUniq(n2, b2, sens);
      EXPECT_EQ(b1, b2);
      // The prime jump lands on another number: the base counts by its residue there.
      n1 = n, b1 = extreme;
      SautPremiers(n1, b1, 1, sens);
      n2 = n, b2 = (extreme % n1 + n1) % n1;
      SautPremiers(n2, b2, 1, sens);
      EXPECT_EQ(n1, n2);
      EXPECT_EQ(b1, b2);
      // The plain steps keep the sign of the dividend, so only their residues agree.
      b1 = extreme;
      b2 = residu;
      BaseRapide(n, b1, sens);
      BaseRapide(n, b2, sens);
      EXPECT_EQ((b1 % n + n) % n, b2);
    }
  }
}

}  // namespace
