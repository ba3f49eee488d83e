// Inside the platform layer: what its parts and backends share beyond the public headers.
#pragma once
#include <cstdint>
#include <string>

namespace platform {

// Resets the screen, palette, pen position and console (called by configure).
void graphics_reset();
void console_reset();

namespace input {
void reset_keyboard();
bool key_present();          // a key or the second code of an extended key is waiting
void request_break();        // Ctrl+C / Ctrl+Break: the next key test or wait throws
void request_close();        // the screen was closed
void throw_if_ended();       // throws BreakRequested or WindowClosed when requested
bool end_requested();        // a break or a close is on its way
bool request_waits();        // the page made a request while the main loop waits for one
void want_request(bool on);  // the wait under way gives up for a request of the page
void reset_pointer();
bool pointer_present();  // a pointer event is waiting and the program wants it
bool pointer_wanted();   // the program waits for a key or a pointer event
// The headless script and its shots, for the next run.
void reset_headless(const std::string& script, const std::string& shot_dir);
}  // namespace input

// The virtual clock of the headless script: from 0, moved only by advance_virtual_clock.
void reset_virtual_clock();
int64_t virtual_clock_ms();
int64_t calendar_clock_ms();

// Sets the title again from the caption, the recording, the screenshot just saved and the
// files not saved.
void refresh_title();
// The log or a shot could not be written (told already): the run ends with status 1.
void note_output_failure();
// Drops the screenshot's name from the title once its few seconds are over.
void expire_title_note();

// The display went away: runs the end given to on_display_lost and gives the exit status.
int end_without_display();

// Why the window's module could not be loaded (empty when it was, or was not needed).
const std::string& window_module_error();

// "portrait-N-B" for the pair on screen, "portrait" before the first portrait.
std::string screenshot_stem();
// PrintScreen / Ctrl+S on the desktop: portrait-N-B.png in the current folder, never over
// an existing file; the title names it for a few seconds.
void save_screenshot();

}  // namespace platform

namespace platform::log {

void open(const std::string& path);  // empty path: no log
void close();
bool is_open();
// Writes out the lines held back.
void flush();
// One line "text X Y COLOUR TEXT"; TEXT mapped from code page 437 to UTF-8.
void text(int x, int y, int colour, const char* bytes);
// One line "console TEXT" per console output.
void console(const char* bytes);
// One line "bell".
void bell();

}  // namespace platform::log
