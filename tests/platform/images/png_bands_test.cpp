// The PNG encoder's bands and bit depths: every index and colour read back by libpng, the
// fewest bits the palette needs, the same bytes on one thread and on many.
#include "platform/images/encoders/png_bands.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "platform/images/png.h"
#include "tests/support/headless.h"

using namespace platform;

namespace {

// Encodes a pattern that depends only on x, y and the number of colours, so the test can recompute
// any pixel. The palette must not be empty, since its size is the divisor.
std::string Encode(int w, int h, const std::vector<uint32_t>& palette, unsigned threads) {
  std::string bytes;
  const auto colours = static_cast<int>(palette.size());
  EXPECT_TRUE(write_png_bands(
      w, h, palette.data(), colours,
      [&](int y, uint8_t* row) {
        for (int x = 0; x < w; ++x)
          row[x] = static_cast<uint8_t>((x * 7 + y * 3 + x * y) % colours);
      },
      threads,
      [&](const uint8_t* data, std::size_t length) {
        // Pieces are joined in the order they arrive, so comparing the results of two thread
        // counts also checks that order.
        bytes.append(reinterpret_cast<const char*>(data), length);
        return true;
      }));
  return bytes;
}

// The rows as the stream holds them, through zlib, which checks the stream's own sum.
int Inflate(const std::string& png, std::size_t attendus) {
  std::string flux;
  // A PNG starts with an 8-byte signature. Each chunk then adds 12 bytes to its data: length, type
  // and checksum, 4 each.
  for (std::size_t pos = 8; pos + 12 <= png.size();) {
    const auto octet = [&](std::size_t i) {
      // The step through uint8_t stops a negative char from spreading its sign, and the unsigned
      // 32-bit type makes the shift by 24 well defined.
      return static_cast<uint32_t>(static_cast<uint8_t>(png[i]));
    };
    const uint32_t longueur =
        octet(pos) << 24 | octet(pos + 1) << 16 | octet(pos + 2) << 8 | octet(pos + 3);
    // The compressed stream may be split over several IDAT chunks, so their data is joined before
    // inflating.
    if (png.compare(pos + 4, 4, "IDAT") == 0) flux += png.substr(pos + 8, longueur);
    pos += 12 + longueur;
  }
  // The spare byte exposes a stream that is too long: one extra byte makes the size differ, and
  // more makes uncompress fail.
  std::string rangs(attendus + 1, '\0');
  uLongf taille = rangs.size();
  const int fin = uncompress(reinterpret_cast<Bytef*>(rangs.data()), &taille,
                             reinterpret_cast<const Bytef*>(flux.data()), flux.size());
  return fin == Z_OK && taille == attendus ? Z_OK : fin == Z_OK ? Z_DATA_ERROR : fin;
}

TEST(PngBands, EveryIndexAtTheFewestBitsOnAnyThreads) {
  // Expected depths follow the palette size: up to 2 colours take 1 bit, up to 4 take 2, up to 16
  // take 4, and more take 8. Odd widths leave the last byte of a row partly filled.
  const struct {
    int w, h, colours, depth;
  } cas[] = {
      {1, 1, 1, 1},       {9, 5, 2, 1},       {13, 3, 3, 2},      {7, 11, 4, 2},
      {640, 480, 16, 4},  {1001, 1100, 5, 4}, {4097, 700, 17, 8}, {3, 2, 256, 8},
      {8192, 300, 16, 4}, {8000, 3000, 2, 1},
  };
  const std::string dir = make_temp_dir();
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " " << c.colours);
    std::vector<uint32_t> palette;
    for (int i = 0; i < c.colours; ++i)
      palette.push_back((0x102030u * static_cast<uint32_t>(i) + 7u) & 0xFFFFFFu);
    const std::string one = Encode(c.w, c.h, palette, 1), many = Encode(c.w, c.h, palette, 6);
    EXPECT_EQ(many, one);
    ASSERT_GT(one.size(), 25u);
    // Offset 24 is the 8-byte signature, the 8 bytes of chunk length and type, then 4 each for
    // width and height.
    EXPECT_EQ(static_cast<int>(one[24]), c.depth);  // IHDR's bit depth
    // Each row is a filter byte plus its pixels rounded up to whole bytes: 9 pixels at 1 bit take
    // 1 + 2 bytes, so 5 rows make 15.
    EXPECT_EQ(Inflate(one, static_cast<std::size_t>(c.h) * (1 + (c.w * c.depth + 7) / 8)), Z_OK);
    EXPECT_EQ(png_bit_depth(c.colours), c.depth);
    const std::string path = dir + "/b.png";
    std::ofstream(path, std::ios::binary) << one;
    std::string pixels;
    int w = 0, h = 0;
    std::vector<uint32_t> back;
    ASSERT_TRUE(read_indexed_png(path, pixels, w, h, back));
    ASSERT_EQ(w, c.w);
    ASSERT_EQ(h, c.h);
    EXPECT_EQ(back, palette);
    // Mismatches are counted and checked once, since the largest image has 24 million pixels.
    int wrong = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        wrong += static_cast<uint8_t>(pixels[static_cast<std::size_t>(y) * w + x]) !=
                 (x * 7 + y * 3 + x * y) % c.colours;
    EXPECT_EQ(wrong, 0);
  }
  // The larger images above are cut into several bands.
  EXPECT_LT(png_band_rows(4097, 8), 700);
  // Fewer rows per band than the image's height means at least two bands.
  EXPECT_LT(png_band_rows(8000, 1), 3000);
  std::remove((dir + "/b.png").c_str());
}

TEST(PngBands, StopsWhereTheSinkRefuses) {
  const uint32_t palette[2] = {0, 0xFFFFFF};
  for (unsigned threads : {1u, 4u}) {
    int calls = 0;
    EXPECT_FALSE(write_png_bands(
        2000, 2000, palette, 2, [](int, uint8_t* row) { row[0] = 1; }, threads,
        [&](const uint8_t*, std::size_t) { return ++calls < 9; }));
    EXPECT_EQ(calls, 9);
  }
}

}  // namespace
