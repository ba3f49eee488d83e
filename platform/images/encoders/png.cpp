#include "platform/images/png.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "platform/files/safe_file.h"
#include "platform/images/encoders/png_bands.h"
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
  png_longjmp(png, 1);
}
void on_warning(png_structp, png_const_charp) {}

// Reads the header and the palette; the rows are read next by read_rows.
bool read_header(std::FILE* f, png_structp png, png_infop info, int& width, int& height,
                 png_colorp& colours, int& count) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_init_io(png, f);
  png_read_info(png, info);
  if (png_get_color_type(png, info) != PNG_COLOR_TYPE_PALETTE) return false;
  if (png_get_interlace_type(png, info) != PNG_INTERLACE_NONE) return false;
  if (png_get_bit_depth(png, info) < 8) png_set_packing(png);
  const png_uint_32 w = png_get_image_width(png, info), h = png_get_image_height(png, info);
  if (w == 0 || h == 0 || w > 16384 || h > 16384) return false;
  if (png_get_PLTE(png, info, &colours, &count) == 0) return false;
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
  std::string bytes;
  try {
    write_png_bands(width, height, palette, colours, rows, 0,
                    [&](const uint8_t* data, std::size_t length) {
                      bytes.append(reinterpret_cast<const char*>(data), length);
                      return true;
                    });
  } catch (const std::bad_alloc&) {
    note_write_failure(ENOMEM);
    return false;
  }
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
    palette.assign(static_cast<std::size_t>(count), 0);
    for (int i = 0; i < count; ++i)
      palette[static_cast<std::size_t>(i)] =
          (uint32_t{colours[i].red} << 16) | (uint32_t{colours[i].green} << 8) | colours[i].blue;
    std::string data(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), '\0');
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
  png_destroy_read_struct(&png, info != nullptr ? &info : nullptr, nullptr);
  return ok;
}

bool read_indexed_png(const std::string& path, std::string& pixels, int& width, int& height,
                      uint32_t palette[16]) {
  std::vector<uint32_t> colours;
  if (!read_indexed_png(path, pixels, width, height, colours)) return false;
  for (std::size_t i = 0; i < kPaletteSize; ++i) palette[i] = i < colours.size() ? colours[i] : 0;
  return true;
}

bool save_screen_png(const std::string& path, int scale) {
  if (scale < 1 || scale > kMaxScreenScale) return false;
  uint32_t palette[kPaletteSize];
  for (int i = 0; i < kPaletteSize; ++i) palette[i] = palette_rgb(i);
  const uint8_t* screen = screen_pixels();
  // Each pixel becomes a scale x scale block, one enlarged row at a time; at scale 1 the
  // rows are the screen's own.
  return write_indexed_png(path, kScreenWidth * scale, kScreenHeight * scale, palette, kPaletteSize,
                           [&](int y, uint8_t* row) {
                             const uint8_t* source = screen + (y / scale) * kScreenWidth;
                             if (scale == 1) {
                               std::memcpy(row, source, kScreenWidth);
                               return;
                             }
                             for (int x = 0; x < kScreenWidth; ++x)
                               std::memset(row + x * scale, source[x],
                                           static_cast<std::size_t>(scale));
                           });
}

}  // namespace platform
