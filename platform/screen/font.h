// Inside the platform layer: the code page 437 fonts read from the console-data files.
#pragma once
#include <cstdint>
#include <string>

namespace platform::font {

constexpr int kGlyphs = 256;

// Reads the first 256 glyphs of a PSF version 1 font (gzipped; raw in the web page) whose
// glyphs are `height` rows of 8 pixels. False when the file is missing, unreadable, not a
// regular file (never waited on) or of another kind.
bool read_psf1(const std::string& path, int height, uint8_t* glyphs);

// Why the last read_psf1 failed, in the system's words where it was the system's.
const std::string& last_failure();

// The name of a font file inside the font folder.
std::string font_path(const std::string& dir, const std::string& name);

// Fills both fonts (256 x 8 and 256 x 16 bytes) with code page 437. On failure nothing is
// changed and the path of the file that could not be read is returned; empty on success.
std::string load_cp437(const std::string& dir, uint8_t* glyphs8, uint8_t* glyphs16);

}  // namespace platform::font
