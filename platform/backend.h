// Inside the platform layer: what the graphics side asks of the window or headless backend,
// and the log of texts.
#pragma once
#include <string>

namespace platform::backend {

// Opens the window or the headless screen as configured: grOk or grNoDisplay.
int open();
void close();
// Shows the screen if the last refresh is older than about 1/60 s (window only).
void refresh_soon();
// A short beep that never blocks.
void beep();

}  // namespace platform::backend

namespace platform::log {

void open(const std::string& path);  // empty path: no log
void close();
bool is_open();
// One line "text X Y COLOUR TEXT"; TEXT mapped from code page 437 to UTF-8.
void text(int x, int y, int colour, const char* bytes);
// One line "console TEXT" per console output.
void console(const char* bytes);
// One line "bell".
void bell();

}  // namespace platform::log

namespace platform {
// Resets the screen, palette, pen position and console (called by configure).
void graphics_reset();
void console_reset();
}  // namespace platform
