// Indexed PNG images of the screen.
#pragma once
#include <cstdint>
#include <string>

namespace platform {

// Writes width x height 8-bit indices with a 16-entry palette of 0xRRGGBB values.
bool write_indexed_png(const std::string& path, const uint8_t* pixels, int width, int height,
                       const uint32_t palette[16]);

// Reads an indexed PNG back (for tests). Returns false when it is not one.
bool read_indexed_png(const std::string& path, std::string& pixels, int& width, int& height,
                      uint32_t palette[16]);

}  // namespace platform
