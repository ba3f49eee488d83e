// The PNG writer's own encoder: rows packed at the fewest bits a pixel the palette allows,
// cut into bands of rows that are deflated apart, on several threads, and joined into one
// stream, so that a large image is written at the pace of the cores.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>

#include "platform/images/png.h"

namespace platform {

// Takes the next bytes of the file; false stops the writing.
using PngSink = std::function<bool(const uint8_t* bytes, std::size_t length)>;

// 1, 2, 4 or 8: the bits a pixel that `colours` palette entries need.
int png_bit_depth(int colours);
// How many rows go to one band of an image `width` pixels wide at `depth` bits a pixel. It
// depends on the image alone, so the bytes never depend on the threads.
int png_band_rows(int width, int depth);

// Writes the whole PNG (width x height indices below `colours`, a palette of 0xRRGGBB) to
// `out`. The rows are asked for in order on the calling thread; `threads` deflate the bands
// (0 for one per core), the same bytes on any number. False when `out` refused some bytes.
bool write_png_bands(int width, int height, const uint32_t* palette, int colours,
                     const PngRows& rows, unsigned threads, const PngSink& out);

}  // namespace platform
