#include <string>
#include <vector>

#include "platform/input/keyboard.h"
#include "tests/support/headless.h"
#include "tests/support/run.h"

using namespace platform;

namespace {

// The screen a text should leave on a screen filled with `paper`: glyph pixels in `ink`.
std::vector<uint8_t> expected_text(int x, int y, const std::string& text, uint8_t ink,
                                   uint8_t paper) {
  std::vector<uint8_t> screen(kScreenWidth * kScreenHeight, paper);
  for (std::size_t i = 0; i < text.size(); ++i)
    for (int row = 0; row < 8; ++row)
      for (int col = 0; col < 8; ++col) {
        const int px = x + 8 * static_cast<int>(i) + col, py = y + row;
        const uint8_t bits = font8x8()[static_cast<unsigned char>(text[i]) * 8 + row];
        if ((bits & (0x80 >> col)) != 0 && px >= 0 && px < kScreenWidth && py >= 0 &&
            py < kScreenHeight)
          screen[py * kScreenWidth + px] = ink;
      }
  return screen;
}

void fill_screen(int colour) {
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x) putpixel(x, y, colour);
}

std::vector<uint8_t> screen_copy() {
  return {screen_pixels(), screen_pixels() + kScreenWidth * kScreenHeight};
}

}  // namespace

class OutText : public HeadlessTest {};

TEST_F(OutText, FullBlocksCoverEightPixelsPerCharacterFromTheTopLeftCorner) {
  // A 24-character line centred at x = 225 ends at x = 416.
  setcolor(2);
  outtextxy(225, 71, std::string(24, '\xDB').c_str());
  for (int y = 70; y <= 79; ++y)
    for (int x = 224; x <= 417; ++x) {
      const bool inside = x >= 225 && x <= 416 && y >= 71 && y <= 78;
      EXPECT_EQ(getpixel(x, y), inside ? 2 : 0) << x << "," << y;
    }
  EXPECT_EQ(PixelsAllumes(), 24 * 64);
}

TEST_F(OutText, OnlyTheGlyphPixelsAreSetInTheCurrentColour) {
  struct Case {
    int x, y;
    std::string text;
  };
  std::vector<Case> cases = {
      {1, 463, "Appuyez sur une touche"},
      {17, 33, std::string("\x07\x08\x09\x0A\x0D\x82\xFF", 7)},  // no control characters
      {636, 476, "WW"},  // right and bottom edges: nothing wraps to another row
      {-4, -3, "AB"},    // left and top edges
      {-800, 5, "A"},    // wholly outside
      {632, 100, "W"},   // the last whole glyph of a row
      {5, 472, "\xDB"},  // the last whole row
  };
  // Every glyph wholly on the screen, 79 a line.
  for (int first = 1; first < 256; first += 79) {
    std::string text;
    for (int c = first; c < first + 79 && c < 256; ++c) text += static_cast<char>(c);
    cases.push_back({3, 100 + first, text});
  }
  for (const auto& c : cases) {
    fill_screen(6);
    setcolor(13);
    outtextxy(c.x, c.y, c.text.c_str());
    EXPECT_EQ(screen_copy(), expected_text(c.x, c.y, c.text, 13, 6)) << c.x << "," << c.y;
  }
  EXPECT_NE(font8x8()['W' * 8 + 3], 0);  // the font is really there
}

TEST_F(OutText, ACodeZeroEndsTheText) {
  const char text[] = "AB\0CD";
  setcolor(15);
  outtextxy(100, 100, text);
  EXPECT_EQ(screen_copy(), expected_text(100, 100, "AB", 15, 0));
  clearviewport();
  outtextxy(321, 200, "");
  EXPECT_EQ(PixelsAllumes(), 0);
}

class OutTextLog : public HeadlessTest {};

TEST_F(OutTextLog, EveryTextIsOneLineWithItsPlaceColourAndGraphics) {
  setcolor(2);
  outtextxy(225, 71, "B I E N V E N U E  ! ! !");
  setcolor(7);
  outtextxy(-3, 700, "P\x82riode\x0A\x0D\0ignored");
  outtextxy(321, 15, "");
  EXPECT_EQ(Journal(), (std::vector<std::string>{"text 225 71 2 B I E N V E N U E  ! ! !",
                                                 "text -3 700 7 Période◙♪", "text 321 15 7 "}));
}

// Lines are held back while the program draws, and are all in the file once it waits for a
// key.
TEST_F(OutTextLog, EveryLineIsInTheFileAtTheNextWait) {
  Ouvre("a");
  for (int i = 0; i < 2000; ++i) outtextxy(1, 1, "CptPer:1");
  wait_for_key();
  EXPECT_EQ(read_lines(Configuration().log_file).size(), 2000u);
}
