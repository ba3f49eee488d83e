/*
 * Checks the path from a colour number through its six-bit palette value to the RGB shown. Pixels
 * keep the colour number, so changing the palette recolours what is already drawn.
 */
#include "tests/support/headless.h"

using namespace platform;

class Palette : public HeadlessTest {};

TEST_F(Palette, StartsAsTheStandardSixteenColours) {
  const uint8_t standard[16] = {0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};
  for (int i = 0; i < 16; ++i) EXPECT_EQ(palette_values()[i], standard[i]) << i;
  EXPECT_EQ(palette_rgb(15), 0xFFFFFFu);
  EXPECT_EQ(palette_rgb(6), 0xAA5500u);
}

// Each channel adds its two bits: 38 = 32 + 4 + 2 has both red bits, 0x55 + 0xAA = 0xFF, and the
// high green one, 0xAA.
TEST(SixBitColour, ShowsHighBitsAs0xAAAndLowBitsAs0x55) {
  const struct {
    int value;
    uint32_t rgb;
  } cases[] = {{0, 0x000000},  {63, 0xFFFFFF}, {54, 0xFFFF00}, {9, 0x0000FF},  {36, 0xFF0000},
               {38, 0xFFAA00}, {7, 0xAAAAAA},  {58, 0x55FF55}, {62, 0xFFFF55}, {32, 0x550000},
               {16, 0x005500}, {8, 0x000055},  {4, 0xAA0000},  {2, 0x00AA00},  {1, 0x0000AA}};
  for (const auto& c : cases) EXPECT_EQ(six_bit_to_rgb(c.value), c.rgb) << c.value;
}

TEST_F(Palette, TheRecordCountSetsColoursFromZeroAndColour15StaysWhite) {
  // The program's record: colour k takes table value k - 1, count 15.
  const int table[16] = {0, 54, 54, 9, 36, 38, 7, 0, 0, 4, 4, 4, 58, 7, 7, 62};
  palettetype record{};
  record.size = 15;
  for (int i = 0; i < 15; ++i) record.colors[i + 1] = static_cast<signed char>(table[i]);
  setallpalette(&record);
  // A count of 15 covers colours 0 to 14. The record's entry 15 holds 7 but is not taken, so
  // colour 15 keeps 63.
  const uint8_t shown[16] = {0, 0, 54, 54, 9, 36, 38, 7, 0, 0, 4, 4, 4, 58, 7, 63};
  for (int i = 0; i < 16; ++i) EXPECT_EQ(palette_values()[i], shown[i]) << i;
  EXPECT_EQ(palette_rgb(15), 0xFFFFFFu);
  EXPECT_EQ(palette_rgb(2), 0xFFFF00u);

  // A colour already drawn is shown through the new palette.
  putpixel(5, 5, 4);
  // A count of 16 reaches colour 15 too, which now takes 1.
  record.size = 16;
  record.colors[4] = 36;
  record.colors[15] = 1;
  setallpalette(&record);
  EXPECT_EQ(getpixel(5, 5), 4);
  EXPECT_EQ(palette_rgb(4), 0xFF0000u);
  EXPECT_EQ(palette_values()[15], 1);
}
