// The title's own words: a note for a few seconds after the caption, a hint at the end until
// it is set again.
#include <gtest/gtest.h>

#include <string>

#include "platform/process/title.h"
#include "platform/screen/graphics.h"
#include "tests/support/headless.h"

TEST(TitleWords, ANoteForAFewSecondsAndAHintUntilDropped) {
  Headless screen;
  platform::initgraph();
  platform::set_caption("Portrait 7 3");
  platform::set_title_hint(" - hint");
  EXPECT_EQ(platform::window_title(), "Portrait 7 3 - hint");
  platform::show_title_note(" - note");
  platform::set_caption("Portrait 7 4");
  EXPECT_EQ(platform::window_title(), "Portrait 7 4 - note - hint");
  platform::set_title_hint("");
  EXPECT_EQ(platform::window_title(), "Portrait 7 4 - note");
}
