// The virtual clock and the C standard's example generator.
#include "platform/process/clock.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/process/config.h"
#include "platform/session/session.h"

namespace {

// Each call configures afresh, which also puts the virtual clock back to 0 and the generator back
// to seed 1.
void headless() {
  platform::Config config;
  config.headless = true;
  platform::configure(config);
}

TEST(Random, SeedOneGivesTheKnownSequence) {
  headless();  // configure seeds 1, as the C library starts
  const int known[] = {16838, 5758, 10113, 17515, 31051, 5627, 23010, 7419};
  for (int value : known) EXPECT_EQ(platform::random_next(), value);
  // Reseeding restarts the sequence instead of continuing after the eighth value.
  platform::random_seed(1);
  EXPECT_EQ(platform::random_next(), 16838);
  // Seed 0: the first state is 12345, below 65536.
  platform::random_seed(0);
  // The output drops the low 16 bits of the state, so 12345 / 65536 gives 0.
  EXPECT_EQ(platform::random_next(), 0);
}

TEST(Clock, VirtualClockGivesSecondsAndHundredths) {
  headless();
  // Each row advances the clock left by the row before: 9 + 1 = 10 ms makes the first hundredth,
  // and 1239 ms reads as 1 s and 23 hundredths, the last 9 ms being cut off, not rounded. An
  // advance of -500 leaves the clock at 1239.
  const struct {
    int64_t advance, ms, seconds;
    int hundredths;
  } steps[] = {{0, 0, 0, 0},        {9, 9, 0, 0},      {1, 10, 0, 1},           {1229, 1239, 1, 23},
               {-500, 1239, 1, 23}, {761, 2000, 2, 0}, {99999, 101999, 101, 99}};
  for (const auto& s : steps) {
    SCOPED_TRACE("to " + std::to_string(s.ms) + " ms");
    platform::advance_virtual_clock(s.advance);
    EXPECT_EQ(platform::clock_ms(), s.ms);
    EXPECT_EQ(platform::clock_seconds(), s.seconds);
    EXPECT_EQ(platform::clock_hundredths(), s.hundredths);
  }
  headless();
  EXPECT_EQ(platform::clock_ms(), 0);
}

}  // namespace
