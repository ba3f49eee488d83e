// The texts a page shows beside the canvas, and the kind of wait it is told.
#include "platform/screen/screen_text.h"

#include <string>
#include <vector>

#include "platform/channel/channel.h"
#include "platform/console/console.h"
#include "platform/screen/graphics.h"
#include "tests/support/headless.h"

using namespace platform;

namespace {

class ScreenText : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    track_screen_texts(true);
  }
};

using Lines = std::vector<std::string>;

// The texts on show, a line each.
Lines screen_texts() {
  Lines lines;
  const std::string all = screen_texts_lines();
  for (std::size_t start = 0, end; start < all.size(); start = end + 1) {
    end = all.find('\n', start);
    lines.push_back(all.substr(start, end - start));
  }
  return lines;
}

}  // namespace

TEST_F(ScreenText, ReadingOrderAndReplacedPlaces) {
  clearviewport();
  outtextxy(472, 1, "Abondance=43%");
  outtextxy(1, 15, "p-1=2^2x11x23");
  outtextxy(1, 1, "Prem=1013");
  outtextxy(1, 379, "CptPer:0");
  // The counter drawn again at its place, as the census does: the new text stands alone.
  outtextxy(1, 379, "CptPer:12");
  EXPECT_EQ(screen_texts(), (Lines{"Prem=1013", "Abondance=43%", "p-1=2^2x11x23", "CptPer:12"}));
}

TEST_F(ScreenText, FullBlocksEraseAndClearingForgets) {
  clearviewport();
  outtextxy(1, 379, "CptPer:0");
  outtextxy(1, 393, "Fin \x85 :1012");
  outtextxy(200, 379, "apart");
  const std::string blocks(13, static_cast<char>(219));
  outtextxy(1, 379, blocks.c_str());
  // The eraser is no text; code page 437 comes out in UTF-8.
  EXPECT_EQ(screen_texts(), (Lines{"apart", "Fin \u00e0 :1012"}));
  clearviewport();
  EXPECT_TRUE(screen_texts().empty());
}

// The edit mode's prompts: the console's lines after the drawn texts, blank ones left out.
TEST_F(ScreenText, TheConsolesLinesComeAfterTheDrawnTexts) {
  clearviewport();
  outtextxy(1, 1, "Prem=61");
  console_puts("\nNombre :\n");
  console_printf("%s\r\n   \n", "Base \x85 choisir :");
  EXPECT_EQ(screen_texts(), (Lines{"Prem=61", "Nombre :", "Base \u00e0 choisir :"}));
  clearviewport();
  EXPECT_TRUE(screen_texts().empty());
}

TEST_F(ScreenText, NothingIsKeptUntilTheBackendAsks) {
  track_screen_texts(false);
  clearviewport();
  outtextxy(1, 1, "Prem=1013");
  console_puts("Nombre :");
  EXPECT_TRUE(screen_texts().empty());
}

TEST_F(ScreenText, ClearingMakesAScreenOfItsOwnKeysThatSaysNothing) {
  set_screen_kind(ScreenKind::Portrait);
  channel::say("link", "61,2");
  EXPECT_EQ(screen_kind(), ScreenKind::Portrait);
  EXPECT_EQ(channel::said_json(), "{\"link\":\"61,2\"}");
  clearviewport();
  EXPECT_EQ(screen_kind(), ScreenKind::Keys);
  EXPECT_EQ(channel::said_json(), "{}");
  set_screen_kind(ScreenKind::AnyKey);
  EXPECT_EQ(screen_kind(), ScreenKind::AnyKey);
}

// A screen drawn over a portrait and put back (the pointing, its pages) is told as it was.
TEST_F(ScreenText, AScreenPutBackSaysWhatItSaid) {
  clearviewport();
  set_screen_kind(ScreenKind::Portrait);
  channel::say("number", 61);
  channel::say("link", "61,2");
  outtextxy(1, 1, "Prem=61");
  const ScreenCopy copy = copy_screen();
  outtextxy(1, 449, "strip 1 6 3");
  clearviewport();
  set_screen_kind(ScreenKind::AnyKey);
  channel::say("legend", "page 1");
  outtextxy(1, 1, "legend");
  restore_screen(copy);
  EXPECT_EQ(screen_texts(), (Lines{"Prem=61"}));
  EXPECT_EQ(screen_kind(), ScreenKind::Portrait);
  EXPECT_EQ(channel::said_json(), "{\"link\":\"61,2\",\"number\":61}");
}
