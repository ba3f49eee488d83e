// Indexed PNG images: of the screen, and of pictures larger than the screen, given row by
// row so that a large one never needs a second copy in memory.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

// Fills row y (width indices) of the image being written.
using PngRows = std::function<void(int y, uint8_t* row)>;

// Encodes width x height indices with a palette of `colours` (1 to 256) 0xRRGGBB values.
bool encode_indexed_png(std::string& out, int width, int height, const uint32_t* palette,
                        int colours, const PngRows& rows);
// The same, written safely to path (see store_file).
bool write_indexed_png(const std::string& path, int width, int height, const uint32_t* palette,
                       int colours, const PngRows& rows);

// Writes the screen as an indexed PNG with the palette in force, each pixel a block of
// scale x scale (1 to kMaxScreenScale).
constexpr int kMaxScreenScale = 8;
bool save_screen_png(const std::string& path, int scale = 1);

// Writes width x height 8-bit indices with a 16-entry palette of 0xRRGGBB values.
bool write_indexed_png(const std::string& path, const uint8_t* pixels, int width, int height,
                       const uint32_t palette[16]);

// Reads an indexed PNG back (for tests), one byte per pixel. Returns false when it is not one.
bool read_indexed_png(const std::string& path, std::string& pixels, int& width, int& height,
                      std::vector<uint32_t>& palette);
// The same with the first 16 colours of its palette (0 for those it lacks).
bool read_indexed_png(const std::string& path, std::string& pixels, int& width, int& height,
                      uint32_t palette[16]);

}  // namespace platform
