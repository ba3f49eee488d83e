// The animation encoder: every frame read back as it was given, whatever part of it changed,
// with the durations it was shown for.
#include "platform/images/gif.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/gif_reader.h"
#include "tests/support/run.h"

using namespace platform;

namespace {

constexpr int kW = 40, kH = 30;

// One byte per pixel holds an index into 16 colours written as 0xRRGGBB. Copying an Image copies
// its pixels too, so stored frames are unaffected by later edits.
struct Image {
  std::vector<uint8_t> pixels = std::vector<uint8_t>(kW * kH, 0);
  uint32_t palette[16] = {};
};

Image Depart() {
  Image image;
  // Shades of red from 0x000000 to 0xFF0000, all different, so a swapped palette entry would be
  // noticed.
  for (int i = 0; i < 16; ++i) image.palette[i] = 0x110000u * static_cast<uint32_t>(i);
  return image;
}

// dernier_ms is how long the last screen added stays up, not the time at which the animation ends.
GifRead Relit(GifAnimation& animation, int64_t dernier_ms = 2000) {
  std::string octets;
  // EXPECT is used because gtest's ASSERT macros need a function returning void.
  EXPECT_TRUE(animation.finish(octets, dernier_ms));
  const std::string dir = make_temp_dir();
  // The unnamed stream closes at the end of this statement, so the bytes are on disk before
  // read_gif opens the file.
  std::ofstream(dir + "/a.gif", std::ios::binary) << octets;
  GifRead lu;
  EXPECT_TRUE(read_gif(dir + "/a.gif", lu));
  std::filesystem::remove_all(dir);
  return lu;
}

TEST(GifAnimation, GivesBackEveryFrameWhateverChanged) {
  std::vector<Image> images;
  Image image = Depart();
  images.push_back(image);
  // Changes accumulate from here: each stored image differs from the one before by just the step
  // described.
  image.pixels[5 * kW + 7] = 3;  // one pixel
  images.push_back(image);
  for (int x = 0; x < kW; ++x) image.pixels[29 * kW + x] = 15;  // the last row
  images.push_back(image);
  // Index 3 is in use at the pixel set above, so this frame looks different although no index
  // changed.
  image.palette[3] = 0x00FF00u;  // new colours: the whole frame again
  images.push_back(image);
  image.pixels[0] = 9;
  image.pixels[kW * kH - 1] = 12;  // two opposite corners
  images.push_back(image);

  GifAnimation animation(kW, kH);
  for (size_t i = 0; i < images.size(); ++i)
    animation.add(images[i].pixels.data(), images[i].palette, static_cast<int64_t>(i) * 500);
  EXPECT_EQ(animation.frames(), 5);
  const GifRead lu = Relit(animation);
  EXPECT_TRUE(lu.loops);
  ASSERT_EQ(lu.frames.size(), images.size());
  for (size_t i = 0; i < images.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(lu.frames[i].pixels, images[i].pixels);
    EXPECT_EQ(lu.frames[i].palette,
              std::vector<uint32_t>(images[i].palette, images[i].palette + 16));
    // Frames come 500 ms apart, which is 50 hundredths; the last one gets the default 2000 ms, or
    // 200.
    EXPECT_EQ(lu.frames[i].delay_cs, i + 1 < images.size() ? 50 : 200);
  }
}

TEST(GifAnimation, DurationsAreRoundedAndNeverBelowATenth) {
  Image a = Depart(), b = Depart();
  b.pixels[0] = 1;
  const struct {
    std::vector<int64_t> temps;
    // In the first case the gaps of 0 and 30 ms are raised to 10 hundredths, 1204 ms rounds to
    // 120, and the last frame takes 2000 ms. In the second, 400 counts as 1000, giving a gap of 0
    // and then one of 1000 ms.
    std::vector<int> delais;
  } cas[] = {
      {{0, 0, 30, 1234}, {10, 10, 120, 200}},
      {{1000, 400, 2000}, {10, 100, 200}},  // a time going back counts as the one before
  };
  for (const auto& c : cas) {
    GifAnimation animation(kW, kH);
    for (size_t i = 0; i < c.temps.size(); ++i) {
      // Alternating two images keeps neighbours different; equal ones would be merged and yield
      // fewer delays.
      const Image& image = i % 2 == 0 ? a : b;
      animation.add(image.pixels.data(), image.palette, c.temps[i]);
    }
    const GifRead lu = Relit(animation);
    std::vector<int> delais;
    for (const auto& f : lu.frames) delais.push_back(f.delay_cs);
    EXPECT_EQ(delais, c.delais);
  }
}

TEST(GifAnimation, AnEqualFrameLengthensTheOneBefore) {
  Image a = Depart(), b = Depart();
  b.pixels[100] = 4;
  GifAnimation animation(kW, kH);
  animation.add(a.pixels.data(), a.palette, 0);
  animation.add(a.pixels.data(), a.palette, 700);
  animation.add(b.pixels.data(), b.palette, 1000);
  animation.add(b.pixels.data(), b.palette, 1300);
  EXPECT_EQ(animation.frames(), 2);
  const GifRead lu = Relit(animation, 2000);
  ASSERT_EQ(lu.frames.size(), 2u);
  EXPECT_EQ(lu.frames[0].delay_cs, 100);
  // The second image starts at 1000, is repeated at 1300 and then held for 2000 ms: 300 + 2000 =
  // 2300 ms.
  EXPECT_EQ(lu.frames[1].delay_cs, 230);
}

TEST(GifAnimation, WithoutAFrameThereIsNothingToWrite) {
  GifAnimation animation(kW, kH);
  std::string octets;
  // finish reports failure and leaves the output empty rather than producing a file without
  // frames.
  EXPECT_FALSE(animation.finish(octets));
  EXPECT_TRUE(octets.empty());
}

}  // namespace
