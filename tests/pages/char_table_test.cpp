/*
 * Checks the character table page by the key it returns, the texts it logs and the pixels it
 * leaves. Each test opens a headless screen with a key script first, as TableCaracteres ends on a
 * key from that script. Log lines give the place, colour and characters of an entry, while the
 * glyphs are compared bit by bit with the 8x8 font.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "pages/pages.h"
#include "platform/screen/graphics.h"
#include "platform/text/text.h"
#include "tests/support/headless.h"

namespace {

class TableCaracteresTest : public HeadlessTest {};

TEST_F(TableCaracteresTest, ReturnsTheClosingKey) {
  const struct {
    const char* touche;
    int16_t code;
  } cas[] = {{"Esc", 27}, {"F1", -59}, {"x", 'x'}, {"Shift+F12", -136}};
  for (const auto& c : cas) {
    Ouvre(c.touche);
    EXPECT_EQ(TableCaracteres(), c.code) << c.touche;
    platform::closegraph();
  }
}

TEST_F(TableCaracteresTest, EveryEntryAtItsPlace) {
  Ouvre("Esc");
  // Leftovers the page must not keep: entries are still logged in 15, and the corner pixel turns
  // black.
  platform::setcolor(4);
  platform::putpixel(639, 479, 5);
  TableCaracteres();
  EXPECT_EQ(platform::getpixel(639, 479), 0) << "screen not cleared";

  std::vector<std::string> textes;
  for (const auto& r : Journal())
    if (r.rfind("text ", 0) == 0) textes.push_back(r);
  // 256 codes and the closing prompt. Codes run down columns of 25, 50 pixels apart: 65 = 2 * 25 +
  // 15 gives x = 1 + 2 * 50 = 101 and y = 14 + 15 * 14 = 224.
  ASSERT_EQ(textes.size(), 257u);
  // Code 0 ends its own text: three digits and the blank, no glyph.
  EXPECT_EQ(textes[0], "text 1 14 15   0 ");
  EXPECT_EQ(textes[1], "text 1 28 15   1 " + platform::cp437_to_utf8("\x01"));
  EXPECT_EQ(textes[24], "text 1 350 15  24 " + platform::cp437_to_utf8("\x18"));
  EXPECT_EQ(textes[25], "text 51 14 15  25 " + platform::cp437_to_utf8("\x19"));
  EXPECT_EQ(textes[65], "text 101 224 15  65 A");
  EXPECT_EQ(textes[255], "text 501 84 15 255 " + platform::cp437_to_utf8("\xff"));
  EXPECT_EQ(textes[256], "text 1 463 13 Appuyez sur une touche pour continuer");
}

// The control codes are glyphs like any other: each lands whole after its code.
TEST_F(TableCaracteresTest, ControlCodesDrawnAsGlyphs) {
  Ouvre("Esc");
  TableCaracteres();
  const uint8_t* police = platform::font8x8();
  for (int code = 7; code <= 13; ++code) {
    // Three digits and a blank fill four cells of 8, so the glyph starts at x = 33. Codes 7 to 13
    // all stand in the first column.
    const int x0 = 1 + 4 * 8, y0 = 14 * code + 14;
    int allumes = 0;
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) {
        const bool plein = (police[code * 8 + y] & (0x80 >> x)) != 0;
        allumes += plein;
        ASSERT_EQ(platform::getpixel(x0 + x, y0 + y), plein ? 15 : 0)
            << "code " << code << " at " << x << "," << y;
      }
    EXPECT_GT(allumes, 0) << "code " << code << " has an empty glyph";
    // Nothing drawn past the entry's five characters.
    for (int y = 0; y < 8; ++y)
      for (int x = x0 + 8; x < 51; ++x) ASSERT_EQ(platform::getpixel(x, y0 + y), 0) << code;
  }
}

}  // namespace
