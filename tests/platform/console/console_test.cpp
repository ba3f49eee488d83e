/*
 * Exercises the text console that draws 8 by 16 pixel characters on the graphics screen. The
 * output tests print, then compare pixels, cursor position and the journal of printed text and
 * bells. Most input tests queue their keys first and then call console_read_line, which consumes
 * them up to Enter. The cursor test scripts its keys instead and inspects the pictures saved while
 * the read waits.
 */
#include "platform/console/console.h"

#include <filesystem>
#include <string>
#include <vector>

#include "platform/images/png.h"
#include "platform/input/keyboard.h"
#include "platform/process/config.h"
#include "platform/process/ends.h"
#include "tests/support/headless.h"

using namespace platform;

namespace {

// Does the cell at (column, row) show `code` opaque, 15 on 0?
::testing::AssertionResult shows(int column, int row, unsigned char code) {
  // A character takes 16 font bytes, one per pixel row, with bit 0x80 leftmost. Columns and rows
  // count from 1, so cell (5, 4) starts at pixel (32, 48).
  const uint8_t* glyph = font8x16() + code * 16;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 8; ++x) {
      const int want = (glyph[y] & (0x80 >> x)) != 0 ? 15 : 0;
      const int got = getpixel((column - 1) * 8 + x, (row - 1) * 16 + y);
      if (got != want)
        return ::testing::AssertionFailure()
               << "cell " << column << "," << row << " pixel " << x << "," << y << " is " << got
               << " for code " << int{code};
    }
  return ::testing::AssertionSuccess();
}

void type(const std::string& keys) {
  // Plain characters go in the first field with 0 in the second; an extended key is the reverse,
  // as {0, 72} below.
  for (const char c : keys) push_key({static_cast<uint8_t>(c), 0});
}

}  // namespace

class Console : public HeadlessTest {};

TEST_F(Console, WritesOpaqueCellsAtTheCursor) {
  // Colour 5 fills the top three text rows, so a cell's drawn background (0) can be told from
  // pixels nobody touched.
  for (int x = 0; x < 640; ++x)
    for (int y = 0; y < 48; ++y) putpixel(x, y, 5);
  console_printf("%s %d", "Ab", 7);
  EXPECT_TRUE(shows(1, 1, 'A'));
  EXPECT_TRUE(shows(2, 1, 'b'));
  EXPECT_TRUE(shows(3, 1, ' '));
  EXPECT_TRUE(shows(4, 1, '7'));
  // Pixel 32 is the first of column 5, just past the four printed characters.
  EXPECT_EQ(getpixel(32, 0), 5);
  EXPECT_EQ(console_column(), 5);
  EXPECT_EQ(console_row(), 1);

  // The carriage return goes back to column 1 of row 2, so z replaces y there and the cursor ends
  // in column 2.
  console_printf("x\ny\rz\a");
  EXPECT_TRUE(shows(5, 1, 'x'));
  EXPECT_TRUE(shows(1, 2, 'z'));
  EXPECT_EQ(getpixel(8, 16), 5);  // the bell draws nothing
  EXPECT_EQ(console_column(), 2);
  EXPECT_EQ(console_row(), 2);

  console_gotoxy(10, 3);
  console_puts("\x82\x07");
  EXPECT_TRUE(shows(10, 3, 0x82));
  console_gotoxy(0, 3);  // out of range: ignored
  console_gotoxy(81, 1);
  console_gotoxy(1, 31);
  EXPECT_EQ(console_column(), 11);
  EXPECT_EQ(console_row(), 3);

  // Each print call gives one entry, with control bytes shown as symbols (newline as ◙, return as
  // ♪, bell as •), and a bell adds its own entry after the text.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"console Ab 7", "console x◙y♪z•", "bell",
                                                 "console é•", "bell"}));
}

TEST_F(Console, WrapsAtColumn80AndScrollsPastRow30) {
  console_gotoxy(79, 1);
  console_printf("ABC");
  EXPECT_TRUE(shows(79, 1, 'A'));
  EXPECT_TRUE(shows(80, 1, 'B'));
  EXPECT_TRUE(shows(1, 2, 'C'));
  EXPECT_EQ(console_column(), 2);
  EXPECT_EQ(console_row(), 2);

  putpixel(100, 100, 7);
  // A newline on row 30 moves the whole screen up 16 pixels, graphics included: the dot at y 100
  // is found at y 84.
  console_gotoxy(1, 30);
  console_printf("X\nY");
  EXPECT_TRUE(shows(1, 29, 'X'));
  EXPECT_TRUE(shows(1, 30, 'Y'));
  EXPECT_TRUE(shows(1, 1, 'C'));  // row 2 moved up to row 1
  EXPECT_EQ(getpixel(100, 84), 7);
  EXPECT_EQ(getpixel(100, 100), 0);
  for (int x = 8; x < 640; ++x)
    for (int y = 464; y < 480; ++y) ASSERT_EQ(getpixel(x, y), 0) << x << "," << y;
  EXPECT_EQ(console_row(), 30);

  console_gotoxy(80, 30);  // the last cell: writing it scrolls at once
  console_printf("Z");
  EXPECT_TRUE(shows(80, 29, 'Z'));
  EXPECT_EQ(console_column(), 1);
  EXPECT_EQ(console_row(), 30);
}

TEST_F(Console, LineInputEchoesEditsAndEndsWithEnterAfterTheText) {
  console_gotoxy(5, 4);
  // Backspace removes b, so a, c and d remain, and the cursor ends at column 5 + 3 = 8.
  type("ab\bc");
  push_key({0, 72});  // an extended key (Up) is ignored
  type("d\r");
  char buffer[16];
  EXPECT_EQ(console_read_line(buffer, sizeof buffer), 3);
  EXPECT_STREQ(buffer, "acd");
  EXPECT_TRUE(shows(5, 4, 'a'));
  EXPECT_TRUE(shows(6, 4, 'c'));
  EXPECT_TRUE(shows(7, 4, 'd'));
  EXPECT_EQ(getpixel(8 * 7 + 3, 3 * 16 + 14), 0);  // no cursor left behind
  EXPECT_EQ(console_column(), 8);
  EXPECT_EQ(console_row(), 4);
  EXPECT_TRUE(Journal().empty());  // typed input is not console output
}

TEST_F(Console, LineInputRefusesCharactersBeyondItsBuffer) {
  // The size counts the terminating zero: with 4, three characters fit, and d, e and f of the
  // first case ring one bell each.
  const struct {
    std::string keys;
    int size;
    std::string line;
    int bells;
  } cases[] = {
      {"abcdef\r", 4, "abc", 3},
      {"\b\bx\r", 4, "x", 0},  // Backspace on an empty line does nothing
      {"abc\b\bdef\r", 4, "ade", 1},
      {"a\x1B\t\x7F\x01"
       "b\r",
       8, "ab", 0},  // control keys are not stored
      {"\x82t\x82\r", 8, "\x82t\x82", 0},
      {"abc\r", 1, "", 3},
  };
  int bells = 0;
  for (const auto& c : cases) {
    console_gotoxy(1, 10);
    type(c.keys);
    // The old content shows that an empty line still writes its terminator.
    char buffer[16] = "junk";
    EXPECT_EQ(console_read_line(buffer, c.size), static_cast<int>(c.line.size())) << c.keys;
    EXPECT_EQ(std::string(buffer), c.line) << c.keys;
    bells += c.bells;
    // The journal keeps growing from case to case, hence the running total of bells.
    EXPECT_EQ(static_cast<int>(Journal().size()), bells) << c.keys;
  }
}

TEST_F(Console, BackspaceStepsBackOverAWrappedLine) {
  console_gotoxy(80, 1);
  // The a fills column 80 of row 1 and b wraps to row 2; the two Backspaces blank both cells and
  // return to the start.
  type("ab\b\b\r");
  char buffer[8];
  EXPECT_EQ(console_read_line(buffer, sizeof buffer), 0);
  EXPECT_TRUE(shows(80, 1, ' '));
  EXPECT_TRUE(shows(1, 2, ' '));
  EXPECT_EQ(console_column(), 80);
  EXPECT_EQ(console_row(), 1);
}

TEST_F(Console, LineInputShowsACursorWhileItWaits) {
  const std::string shots = Dossier() + "/shots";
  Config config = Configuration();
  config.keys_script = "a Enter";
  config.shot_dir = shots;
  Ouvre(config);
  console_gotoxy(5, 4);
  char buffer[8];
  EXPECT_EQ(console_read_line(buffer, sizeof buffer), 1);
  EXPECT_TRUE(shows(6, 4, ' '));  // the cursor is gone

  const struct {
    const char* file;
    int cursor_column;
  } waits[] = {{"/0001.png", 5}, {"/0002.png", 6}};
  for (const auto& w : waits) {
    std::string pixels;
    int width = 0, height = 0;
    uint32_t palette[16];
    ASSERT_TRUE(read_indexed_png(shots + w.file, pixels, width, height, palette)) << w.file;
    const uint8_t* glyph = font8x16() + '_' * 16;
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 8; ++x) {
        // Pixels are stored row by row, one byte each: column 5 of text row 4 starts at 48 * 640 +
        // 32 = 30752.
        const int at = (3 * 16 + y) * kScreenWidth + (w.cursor_column - 1) * 8 + x;
        EXPECT_EQ(pixels[static_cast<std::size_t>(at)], (glyph[y] & (0x80 >> x)) != 0 ? 15 : 0)
            << w.file << " " << x << "," << y;
      }
  }
  // Two keys mean two waits, so there is no third picture.
  EXPECT_FALSE(std::filesystem::exists(shots + "/0003.png"));

  // The script used up while the line is read ends the program from there.
  config.keys_script = "a";
  Ouvre(config);
  EXPECT_THROW(console_read_line(buffer, sizeof buffer), WindowClosed);
}
