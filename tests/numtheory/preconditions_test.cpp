// Values outside a routine's precondition would loop for ever or divide by zero; debug
// builds stop at the door instead.
#include <gtest/gtest.h>

#include "numtheory/periods.h"
#include "numtheory/primes.h"

namespace {

#ifdef NDEBUG
TEST(PreconditionsDeathTest, CheckedInDebugBuildsOnly) {
  GTEST_SKIP() << "assertions are compiled out of this build";
}
#else
TEST(PreconditionsDeathTest, SearchesWithNothingToFindStopAtTheDoor) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(LongueurPeriode(4, 2), "OrdreFini");
  EXPECT_DEATH(Graine(8), "EstPremier");
  EXPECT_DEATH(BasePerUniq(9, 2, 1), "EstPremier");
  EXPECT_DEATH(LogDiscret(7, 2, 3), "EstPuissance");
  EXPECT_DEATH(PlusPetitDiviseur(1329407), "DIVISEUR_PLAFOND");
}
#endif

}  // namespace
