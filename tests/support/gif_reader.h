// Reads back the animated GIF images the program writes, to check them.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Each frame as the whole picture it leaves, with its delay in hundredths of a second.
struct GifFrame {
  std::vector<uint8_t> pixels;
  std::vector<uint32_t> palette;  // the colours of each pixel's index, 16 entries
  int delay_cs = 0;
};
struct GifRead {
  int width = 0, height = 0;
  bool loops = false;
  std::vector<GifFrame> frames;
};
// False when the file is no GIF the program could have written.
bool read_gif(const std::string& path, GifRead& gif);
