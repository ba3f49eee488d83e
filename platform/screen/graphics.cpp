/*
 * Keeps a 16-colour screen in memory, one byte per pixel, and draws text, lines and points into
 * it, clipped at its edges. The drawing calls share one current colour, one pen position and one
 * palette; pixels hold palette indexes, so changing the palette recolours what is already drawn.
 * The backend is told of changes through present_soon. initgraph must succeed before outtextxy has
 * glyphs to draw, and its outcome stays in g_result for graphresult, whose code grapherrormsg puts
 * into words.
 */
#include "platform/screen/graphics.h"

#include <array>
#include <bit>
#include <cerrno>
#include <cstring>
#include <string>

#include "platform/backend.h"
#include "platform/process/config.h"
#include "platform/process/log.h"
#include "platform/screen/font.h"
#include "platform/screen/line.h"
#include "platform/screen/screen_buffer.h"
#include "platform/screen/screen_text.h"

namespace platform {

namespace {

// The standard 16-colour palette, in force until the first setallpalette.
constexpr std::array<uint8_t, 16> kDefaultPalette = {0,  1,  2,  3,  4,  5,  20, 7,
                                                     56, 57, 58, 59, 60, 61, 62, 63};
constexpr int kMaxColour = 15;
// putpixel is called in tight loops: offer the window a refresh only now and then.
constexpr unsigned kPixelsPerRefresh = 4096;

// The one screen of the process and its drawing state: the graphics calls are free functions
// over a single device, as the program above draws.
uint8_t g_screen[kScreenWidth * kScreenHeight];
std::array<uint8_t, 16> g_palette = kDefaultPalette;
uint8_t g_font8[font::kGlyphs * 8];
uint8_t g_font16[font::kGlyphs * 16];
int g_colour = kMaxColour;
int g_x = 0;
int g_y = 0;
int g_result = grOk;
unsigned g_pixels_since_refresh = 0;
std::string g_missing_font;
std::string g_font_failure;
std::string g_message;

bool on_screen(int x, int y) {
  return x >= 0 && x < kScreenWidth && y >= 0 && y < kScreenHeight;
}

// Points off the screen are dropped here, so lineto and putpixel need no clipping of their own.
// The colour is stored as given: callers pass it already cut to 0..15.
void plot(int x, int y, int colour) {
  if (on_screen(x, y)) g_screen[y * kScreenWidth + x] = static_cast<uint8_t>(colour);
}

// A glyph wholly on the screen, its set bits only: the texts are a good part of a light
// screen's drawing, and the erasers' full blocks most of that.
void glyph_inside(uint8_t* corner, const uint8_t* glyph, uint8_t colour) {
  // Nothing is clipped here: the caller must have checked that the whole 8 x 8 block lies on the
  // screen.
  for (int row = 0; row < 8; ++row) {
    uint8_t* line = corner + row * kScreenWidth;
    const unsigned bits = glyph[row];
    if (bits == 0xFF) {
      std::memset(line, colour, 8);
      continue;
    }
    // Each turn clears the lowest set bit, so the loop runs once per lit pixel. Bit 7 is the
    // leftmost pixel: for 0x90, bit 4 lights column 3, then bit 7 lights column 0.
    for (unsigned left = bits; left != 0; left &= left - 1)
      line[7 - std::countr_zero(left)] = colour;
  }
}

// What initgraph leaves: a black screen, the standard palette, the brightest colour, pen at 0,0.
void graph_defaults() {
  std::memset(g_screen, 0, sizeof g_screen);
  g_palette = kDefaultPalette;
  g_colour = kMaxColour;
  g_x = 0;
  g_y = 0;
}

}  // namespace

namespace detail {
uint8_t* screen_buffer() {
  return g_screen;
}
}  // namespace detail

// The loaded fonts are kept; only the drawing state, the text record and the last result go back
// to their start.
void graphics_reset() {
  graph_defaults();
  screen_text::reset();
  g_result = grOk;
  g_pixels_since_refresh = 0;
  g_missing_font.clear();
}

void initgraph() {
  // On a failed load the screen, palette and pen stay as they were, and the backend is not opened.
  const std::string failed = font::load_cp437(config().font_dir, g_font8, g_font16);
  if (!failed.empty()) {
    g_missing_font = failed;
    g_font_failure = font::last_failure();
    g_result = grFontMissing;
    return;
  }
  graph_defaults();
  g_result = backend::current().open();
}

int graphresult() {
  return g_result;
}

// The returned pointer is into g_message, which the next call overwrites.
const char* grapherrormsg(int code) {
  switch (code) {
    case grOk:
      g_message = "No error";
      break;
    case grFontMissing:
      g_message = "cannot read the font file " +
                  (g_missing_font.empty() ? std::string("(unknown)") : g_missing_font);
      // A missing font wants the package; any other cause is told as it is.
      if (g_font_failure.empty() || g_font_failure == std::strerror(ENOENT) ||
          g_font_failure.rfind("not a font", 0) == 0) {
        g_message +=
            " (install the Debian package console-data, or give its folder with --font-dir)";
      } else {
        g_message += ": " + g_font_failure;
      }
      break;
    case grNoDisplay:
      g_message = "no display for the window (run with a display, or use the --headless option)";
      break;
#ifndef __EMSCRIPTEN__
    case grNoWindowModule:
      g_message = "cannot load the window: " + backend::window_module_error() +
                  " (install the program again, or use the --headless option)";
      break;
#endif
    default:
      g_message = "unknown graphics error " + std::to_string(code);
      break;
  }
  return g_message.c_str();
}

void closegraph() {
  backend::current().close();
  log::close();
}

void setallpalette(const palettetype* palette) {
  if (palette == nullptr) return;
  // At most 16 entries are read, whatever size the record gives; a smaller size leaves the
  // remaining colours unchanged.
  const int count = palette->size < 16 ? palette->size : 16;
  for (int i = 0; i < count; ++i) {
    const int value = palette->colors[i];
    // -1 leaves a colour as it is, as the record allows.
    if (value >= 0) g_palette[i] = static_cast<uint8_t>(value & 63);
  }
  backend::present_soon();
}

// The pixels become colour 0, whatever the palette shows for it; the current colour and the
// palette are kept.
void clearviewport() {
  std::memset(g_screen, 0, sizeof g_screen);
  screen_text::cleared();
  g_x = 0;
  g_y = 0;
  backend::present_soon();
}

void setcolor(int colour) {
  // Only the low four bits count: 17 becomes 1, and 16 becomes 0.
  g_colour = colour & kMaxColour;
}

int getcolor() {
  return g_colour;
}

void outtextxy(int x, int y, const char* text) {
  if (text == nullptr) return;
  log::text(x, y, g_colour, text);
  screen_text::drawn(x, y, text);
  const auto colour = static_cast<uint8_t>(g_colour);
  for (int64_t i = 0; text[i] != 0; ++i) {
    // Worked out in 64 bits, so that a far-off x cannot overflow. With x = -20 the glyphs at -20
    // and -12 are skipped, and the one at -4 shows its columns 4 to 7.
    const int64_t left = static_cast<int64_t>(x) + 8 * i;
    if (left >= kScreenWidth) break;
    if (left <= -8) continue;
    // Without the cast, codes from 128 up could be negative where char is signed and index before
    // the font.
    const uint8_t* glyph = &g_font8[static_cast<unsigned char>(text[i]) * 8];
    // A glyph wholly inside takes the quick path; one cut by an edge is tested pixel by pixel
    // below.
    if (left + 8 <= kScreenWidth && y >= 0 && y + 8 <= kScreenHeight && left >= 0) {
      glyph_inside(&g_screen[y * kScreenWidth + left], glyph, colour);
      continue;
    }
    for (int row = 0; row < 8; ++row) {
      const int64_t py = static_cast<int64_t>(y) + row;
      if (py < 0 || py >= kScreenHeight || glyph[row] == 0) continue;
      for (int col = 0; col < 8; ++col) {
        const int64_t px = left + col;
        if ((glyph[row] & (0x80 >> col)) != 0 && px >= 0 && px < kScreenWidth)
          g_screen[py * kScreenWidth + px] = colour;
      }
    }
  }
  backend::present_soon();
}

void moveto(int x, int y) {
  g_x = x;
  g_y = y;
}

// The pen moves to the given end even when that lies off the screen, so a chain of lines keeps its
// true shape.
void lineto(int x, int y) {
  const auto colour = g_colour;
  walk_line(g_x, g_y, x, y, [colour](int32_t px, int32_t py) { plot(px, py, colour); });
  g_x = x;
  g_y = y;
  backend::present_soon();
}

int getx() {
  return g_x;
}
int gety() {
  return g_y;
}

void putpixel(int x, int y, int colour) {
  plot(x, y, colour & kMaxColour);
  // Calls that fall off the screen count too: each 4096th call asks for a refresh.
  if (++g_pixels_since_refresh >= kPixelsPerRefresh) {
    g_pixels_since_refresh = 0;
    backend::present_soon();
  }
}

// Off the screen the answer is 0, the same as for a pixel of colour 0.
int getpixel(int x, int y) {
  return on_screen(x, y) ? g_screen[y * kScreenWidth + x] : 0;
}

// Takes all that restore_screen needs to put the drawing back; the fonts and g_result are not part
// of it.
ScreenCopy copy_screen() {
  ScreenCopy copy;
  copy.pixels.assign(g_screen, g_screen + sizeof g_screen);
  copy.texts = screen_text::save();
  copy.palette = g_palette;
  copy.colour = g_colour;
  copy.x = g_x;
  copy.y = g_y;
  return copy;
}

void restore_screen(const ScreenCopy& copy) {
  // A copy whose pixels are not exactly one screen, such as an empty one, leaves the picture
  // alone, but its texts, palette, colour and pen are still restored.
  if (copy.pixels.size() == sizeof g_screen)
    std::memcpy(g_screen, copy.pixels.data(), sizeof g_screen);
  screen_text::restore(copy.texts);
  g_palette = copy.palette;
  g_colour = copy.colour;
  g_x = copy.x;
  g_y = copy.y;
  backend::present_soon();
}

// This is the live screen, not a copy: later drawing shows through the pointer.
const uint8_t* screen_pixels() {
  return g_screen;
}
const uint8_t* palette_values() {
  return g_palette.data();
}

// Each channel has a strong bit worth 0xAA and a weak one worth 0x55. For 20, bits 4 and 2 are
// set: red gets 0xAA, green 0x55 and blue 0, giving 0xAA5500, the brown of the default palette.
uint32_t six_bit_to_rgb(int value) {
  auto channel = [value](int high_bit, int low_bit) {
    return static_cast<uint32_t>(0xAA * ((value >> high_bit) & 1) +
                                 0x55 * ((value >> low_bit) & 1));
  };
  return (channel(2, 5) << 16) | (channel(1, 4) << 8) | channel(0, 3);
}

uint32_t palette_rgb(int colour) {
  if (colour < 0 || colour > kMaxColour) return 0;
  return six_bit_to_rgb(g_palette[colour]);
}

const uint8_t* font8x8() {
  return g_font8;
}
const uint8_t* font8x16() {
  return g_font16;
}

}  // namespace platform
