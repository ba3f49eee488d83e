/*
 * Writes indexed PNG files and reads them back, checking that size, palette and raw colour indexes
 * survive. One test supplies its own pixels and also tries unusable paths and content; the other
 * draws on the screen, saves it and compares the file with the screen's memory.
 */
#include "platform/images/png.h"

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/headless.h"

using namespace platform;

TEST(IndexedPng, KeepsThePaletteAndEveryIndex) {
  const std::string dir = make_temp_dir();
  uint32_t palette[16];
  for (int i = 0; i < 16; ++i) palette[i] = 0x010203u * static_cast<uint32_t>(i) + 0x400000u;
  const int width = 7, height = 3;
  uint8_t pixels[width * height];
  // As 5 and 16 share no factor, the first 16 of the 21 pixels use every index once.
  for (int i = 0; i < width * height; ++i) pixels[i] = static_cast<uint8_t>((i * 5) % 16);
  ASSERT_TRUE(write_indexed_png(dir + "/a.png", pixels, width, height, palette));

  std::string read;
  int w = 0, h = 0;
  uint32_t back[16] = {};
  ASSERT_TRUE(read_indexed_png(dir + "/a.png", read, w, h, back));
  EXPECT_EQ(w, width);
  EXPECT_EQ(h, height);
  EXPECT_EQ(read, std::string(reinterpret_cast<const char*>(pixels), sizeof pixels));
  for (int i = 0; i < 16; ++i) EXPECT_EQ(back[i], palette[i]) << i;

  std::ofstream(dir + "/b.png") << "not an image";
  EXPECT_FALSE(read_indexed_png(dir + "/b.png", read, w, h, back));
  EXPECT_FALSE(read_indexed_png(dir + "/missing.png", read, w, h, back));
  EXPECT_FALSE(write_indexed_png(dir + "/no/such/dir.png", pixels, width, height, palette));
  std::filesystem::remove_all(dir);
}

class ScreenPng : public HeadlessTest {};

TEST_F(ScreenPng, IsTheScreenWithThePaletteInForce) {
  const std::string dir = make_temp_dir();
  palettetype record{};
  // With size 15, entries 0 to 14 are set: entry 3 becomes colour 9 and the rest 0. Entry 15 lies
  // outside and stays white, as checked at the end.
  record.size = 15;
  record.colors[3] = 9;
  setallpalette(&record);
  setcolor(3);
  moveto(0, 0);
  lineto(639, 479);
  putpixel(639, 0, 15);
  ASSERT_TRUE(save_screen_png(dir + "/s.png"));

  std::string read;
  int w = 0, h = 0;
  uint32_t back[16] = {};
  ASSERT_TRUE(read_indexed_png(dir + "/s.png", read, w, h, back));
  ASSERT_EQ(w, kScreenWidth);
  ASSERT_EQ(h, kScreenHeight);
  // The file must hold the indexes themselves, so the line stays 3 whatever colour that entry
  // shows.
  EXPECT_EQ(read, std::string(reinterpret_cast<const char*>(screen_pixels()),
                              kScreenWidth * kScreenHeight));
  EXPECT_EQ(back[3], 0x0000FFu);
  EXPECT_EQ(back[1], 0x000000u);
  EXPECT_EQ(back[15], 0xFFFFFFu);
  std::filesystem::remove_all(dir);
}
