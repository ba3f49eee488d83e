// The graphics screen: 640 x 480 colour indices shown through a 16-entry palette.
// Colours are indices: changing the palette recolours what is already drawn.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;

// Result codes of initgraph/graphresult.
constexpr int grOk = 0;
constexpr int grFontMissing = -1;     // the 8x8 or 8x16 font could not be read
constexpr int grNoDisplay = -2;       // no window could be opened
constexpr int grNoWindowModule = -3;  // the window's module could not be loaded

// The palette record: a count and 16 six-bit colour values
// (bit 5 low red, 4 low green, 3 low blue, 2 high red, 1 high green, 0 high blue).
struct palettetype {
  unsigned char size;
  signed char colors[16];
};

// Opens the screen (window or headless, as configured) and reads the fonts.
// The result is kept for graphresult().
void initgraph();
int graphresult();
const char* grapherrormsg(int code);
void closegraph();

// Sets colours 0 .. size-1 from the record, as palette hardware did.
void setallpalette(const palettetype* palette);
void clearviewport();
void setcolor(int colour);
int getcolor();
// Draws a zero-ended byte string of code page 437 glyphs; only the glyphs' pixels are set.
void outtextxy(int x, int y, const char* text);
void moveto(int x, int y);
void lineto(int x, int y);
int getx();
int gety();
// Pixels outside the screen are never written and read as 0.
void putpixel(int x, int y, int colour);
int getpixel(int x, int y);

// The screen, its palette, the current colour and the pen: what a screen drawn over another
// puts back when it goes, without drawing it again.
namespace screen_text {
struct Saved;
}
struct ScreenCopy {
  std::vector<uint8_t> pixels;
  std::shared_ptr<const screen_text::Saved> texts;  // what the screen said and waited for
  std::array<uint8_t, 16> palette{};
  int colour = 0;
  int x = 0;
  int y = 0;
};
ScreenCopy copy_screen();
// Puts a copy back and shows it.
void restore_screen(const ScreenCopy& copy);

// Direct access for presentation, images and tests.
const uint8_t* screen_pixels();    // kScreenWidth * kScreenHeight indices, row by row
const uint8_t* palette_values();   // 16 six-bit values in force
uint32_t palette_rgb(int colour);  // 0xRRGGBB of a colour index, 0xAA*high + 0x55*low
uint32_t six_bit_to_rgb(int value);

// The 8x8 and 8x16 glyphs of code page 437 (256 x 8 and 256 x 16 bytes, top row first,
// bit 7 the leftmost pixel). Valid after a successful initgraph.
const uint8_t* font8x8();
const uint8_t* font8x16();

// Inside the platform layer: resets the screen, palette and pen position (configure's).
void graphics_reset();

}  // namespace platform
