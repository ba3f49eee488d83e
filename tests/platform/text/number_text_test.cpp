/*
 * Checks the parsing of decimal text into 32 bits against fixed samples, then code page 437
 * conversion both ways, by samples and by a round trip through the table.
 */
#include <cstdint>
#include <string>

#include "gtest/gtest.h"
#include "platform/text/text.h"

using namespace platform;

// One sign at most, touching the digits: "- 5" and "+-3" give 0. Saturation goes by value, not
// length, so many leading zeros before 12 still give 12.
TEST(TextToLong, ReadsBlanksSignAndDigitsAndSaturates) {
  const struct {
    const char* text;
    int32_t value;
  } cases[] = {
      {"", 0},
      {"   ", 0},
      {"abc", 0},
      {"42", 42},
      {"007", 7},
      {"  -17xyz", -17},
      {"+5", 5},
      {"-0", 0},
      {" \t\n\v\f\r9", 9},
      {"- 5", 0},
      {"+-3", 0},
      {"12 34", 12},
      {"5550\r\n", 5550},
      {"2147483647", 2147483647},
      {"2147483648", 2147483647},
      {"-2147483648", INT32_MIN},
      {"-2147483649", INT32_MIN},
      {"99999999999999999999999999", 2147483647},
      {"-99999999999999999999999999", INT32_MIN},
      {"00000000000000000000000000012", 12},
  };
  for (const auto& c : cases) EXPECT_EQ(text_to_long(c.text), c.value) << '"' << c.text << '"';
  EXPECT_EQ(text_to_long(nullptr), 0);
}

// Control codes become graphics too: 0x0A gives ◙, not a line break.
TEST(Cp437, MapsEveryByteToItsGraphic) {
  const struct {
    std::string bytes;
    std::string utf8;
  } cases[] = {
      {"P\x82riode", "Période"},
      {"\x0A\x0D\x07\x01\x7F", "◙♪•☺⌂"},
      {"\x85\x88\x8A\x93\xDB\xFF", "àêèô█\u00A0"},
      {"\x9B\x9D\xAF", "¢¥»"},
      {"\x1F\x10\xB0\xE0", "▼►░α"},
  };
  for (const auto& c : cases) EXPECT_EQ(cp437_to_utf8(c.bytes), c.utf8) << c.utf8;
  EXPECT_EQ(std::string("Période unique à ôter"_cp), "P\x82riode unique \x85 \x93ter");
}

TEST(Cp437, TableAndReverseMappingAgreeOnPrintableCodes) {
  // A round trip also requires these codes to have distinct Unicode values.
  for (int code = 0x20; code < 256; ++code) {
    if (code == 0x7F) continue;  // ⌂ has no way back
    EXPECT_EQ(unicode_to_cp437(kCp437ToUnicode[code]), code) << code;
  }
  // -1 lies outside 0..255, so no byte can be mistaken for it.
  EXPECT_EQ(unicode_to_cp437(U'€'), -1);
}
