/*
 * Turns palette images into PNG bytes through libpng and reads them back, one byte per pixel index
 * on both sides. The writers that take a path meet in encode_indexed_png, which pulls rows from a
 * callback one at a time into a string, and the disk is touched only once that string is complete.
 * Reading goes in two steps on one libpng struct, header first and pixels second, because the
 * header's size decides the buffer. Libpng errors come back as jumps, which the small helpers turn
 * into false so that their callers can clean up normally.
 */
#include "platform/images/png.h"

#include <png.h>
#include <zlib.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "platform/files/safe_file.h"
#include "platform/screen/graphics.h"

namespace platform {

namespace {

constexpr int kPaletteSize = 16;

struct File {
  std::FILE* f;
  ~File() {
    if (f != nullptr) std::fclose(f);
  }
};

// Errors end in a longjmp back to the caller, without libpng's message on stderr.
[[noreturn]] void on_error(png_structp png, png_const_charp) {
  // Libpng requires that an error handler never returns; this lands in the setjmp most recently
  // made on the same struct.
  png_longjmp(png, 1);
}
void on_warning(png_structp, png_const_charp) {}

// The io pointer is the string that write_rows registered, so the output grows in memory as libpng
// compresses.
void append_bytes(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::string*>(png_get_io_ptr(png));
  out->append(reinterpret_cast<const char*>(data), length);
}
void no_flush(png_structp) {}

// libpng reports errors by longjmp: nothing with a destructor lives inside these two.
bool write_rows(std::string* out, const PngRows& rows, int width, int height,
                const png_color* colours, int count, std::vector<png_byte>& row) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, on_error, on_warning);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  // When info is null the test stops before setjmp; otherwise a later libpng error comes back here
  // with a nonzero value, and both cases share the one cleanup.
  if (info == nullptr || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, out, append_bytes, no_flush);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  // Screens are runs of a few colours: run-length matching, no filter, is as small as the
  // default and several times faster.
  png_set_compression_level(png, 1);
  png_set_compression_strategy(png, Z_RLE);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_PLTE(png, info, colours, count);
  // Writes the header and palette, so every setting above must be made before it.
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) {
    // The same buffer serves every row, so the callback must fill all width bytes each time or
    // pixels of the previous row remain.
    rows(y, row.data());
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

// Reads the header and the palette; the rows are read next by read_rows.
bool read_header(std::FILE* f, png_structp png, png_infop info, int& width, int& height,
                 png_colorp& colours, int& count) {
  // Each helper sets its own jump target, since one set in a function that has already returned
  // must not be jumped to.
  if (setjmp(png_jmpbuf(png))) return false;
  png_init_io(png, f);
  png_read_info(png, info);
  if (png_get_color_type(png, info) != PNG_COLOR_TYPE_PALETTE) return false;
  if (png_get_interlace_type(png, info) != PNG_INTERLACE_NONE) return false;
  // Spreads packed pixels to one byte each: at 4 bits, a byte 0x3A becomes the indices 3 and 10.
  if (png_get_bit_depth(png, info) < 8) png_set_packing(png);
  const png_uint_32 w = png_get_image_width(png, info), h = png_get_image_height(png, info);
  // The cap also bounds the caller's buffer: 16384 x 16384 is 268435456 bytes, which fits an int.
  if (w == 0 || h == 0 || w > 16384 || h > 16384) return false;
  // The palette pointer refers to memory held by info, so it must be copied before the struct is
  // destroyed.
  if (png_get_PLTE(png, info, &colours, &count) == 0) return false;
  // Makes the unpacking take effect, so it has to follow png_set_packing and precede the reading
  // of rows.
  png_read_update_info(png, info);
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

bool read_rows(png_structp png, png_bytep* rows) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_read_image(png, rows);
  png_read_end(png, nullptr);
  return true;
}

}  // namespace

bool encode_indexed_png(std::string& out, int width, int height, const uint32_t* palette,
                        int colours, const PngRows& rows) {
  if (width <= 0 || height <= 0 || colours < 1 || colours > 256 || palette == nullptr) {
    note_write_failure(EINVAL);
    return false;
  }
  std::vector<png_color> table(static_cast<std::size_t>(colours));
  for (std::size_t i = 0; i < table.size(); ++i) {
    // The narrowing cast keeps the low 8 bits: 0x123456 gives red 0x12, green 0x34 and blue 0x56.
    table[i].red = static_cast<png_byte>(palette[i] >> 16);
    table[i].green = static_cast<png_byte>(palette[i] >> 8);
    table[i].blue = static_cast<png_byte>(palette[i]);
  }
  // Allocated here rather than in write_rows, so that an error jump skips no destructor.
  std::vector<png_byte> row(static_cast<std::size_t>(width));
  std::string bytes;
  if (!write_rows(&bytes, rows, width, height, table.data(), colours, row)) {
    note_write_failure(ENOMEM);
    return false;
  }
  // Reached only on success, so a failed encoding leaves the caller's string as it was.
  out = std::move(bytes);
  return true;
}

bool write_indexed_png(const std::string& path, int width, int height, const uint32_t* palette,
                       int colours, const PngRows& rows) {
  // Made whole in memory, then put in place safely: a full disk leaves the old image.
  std::string bytes;
  return encode_indexed_png(bytes, width, height, palette, colours, rows) &&
         replace_file(path, bytes);
}

bool write_indexed_png(const std::string& path, const uint8_t* pixels, int width, int height,
                       const uint32_t palette[16]) {
  if (pixels == nullptr || width <= 0 || height <= 0) {
    note_write_failure(EINVAL);
    return false;
  }
  const auto w = static_cast<std::size_t>(width);
  return write_indexed_png(path, width, height, palette, kPaletteSize, [&](int y, uint8_t* row) {
    std::memcpy(row, pixels + static_cast<std::size_t>(y) * w, w);
  });
}

bool read_indexed_png(const std::string& path, std::string& pixels, int& width, int& height,
                      std::vector<uint32_t>& palette) {
  File file{std::fopen(path.c_str(), "rb")};
  if (file.f == nullptr) return false;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, on_error, on_warning);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  png_colorp colours = nullptr;
  int count = 0, w = 0, h = 0;
  bool ok = info != nullptr && read_header(file.f, png, info, w, h, colours, count);
  if (ok) {
    // Filled before the pixels are decoded: if read_rows then fails, the palette has changed while
    // pixels, width and height keep their old values.
    palette.assign(static_cast<std::size_t>(count), 0);
    for (int i = 0; i < count; ++i)
      palette[static_cast<std::size_t>(i)] =
          (uint32_t{colours[i].red} << 16) | (uint32_t{colours[i].green} << 8) | colours[i].blue;
    std::string data(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), '\0');
    // Libpng wants one pointer per row; these all point into the single block, row y starting at y
    // * w.
    std::vector<png_bytep> rows(static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y)
      rows[static_cast<std::size_t>(y)] = reinterpret_cast<png_bytep>(data.data()) +
                                          static_cast<std::size_t>(y) * static_cast<std::size_t>(w);
    ok = read_rows(png, rows.data());
    if (ok) {
      pixels = std::move(data);
      width = w;
      height = h;
    }
  }
  // Runs on success and failure alike, once the colours have been copied out.
  png_destroy_read_struct(&png, info != nullptr ? &info : nullptr, nullptr);
  return ok;
}

bool read_indexed_png(const std::string& path, std::string& pixels, int& width, int& height,
                      uint32_t palette[16]) {
  std::vector<uint32_t> colours;
  if (!read_indexed_png(path, pixels, width, height, colours)) return false;
  // Only the palette is cut or padded to 16; the pixel indices stay as read, so a picture with
  // more colours can still hold indices above 15.
  for (std::size_t i = 0; i < kPaletteSize; ++i) palette[i] = i < colours.size() ? colours[i] : 0;
  return true;
}

bool save_screen_png(const std::string& path, int scale) {
  if (scale < 1 || scale > kMaxScreenScale) return false;
  uint32_t palette[kPaletteSize];
  for (int i = 0; i < kPaletteSize; ++i) palette[i] = palette_rgb(i);
  const uint8_t* screen = screen_pixels();
  // Each pixel becomes a scale x scale block, one enlarged row at a time.
  return write_indexed_png(path, kScreenWidth * scale, kScreenHeight * scale, palette, kPaletteSize,
                           [&](int y, uint8_t* row) {
                             // At scale 3, output rows 0 to 2 all come from screen row 0, and
                             // source pixel 5 fills bytes 15 to 17.
                             const uint8_t* source = screen + (y / scale) * kScreenWidth;
                             for (int x = 0; x < kScreenWidth; ++x)
                               std::memset(row + x * scale, source[x],
                                           static_cast<std::size_t>(scale));
                           });
}

}  // namespace platform
