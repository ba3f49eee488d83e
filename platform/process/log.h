// The log (--log): a line per text drawn, console output and bell, for the tests and the
// curious.
#pragma once
#include <string>

namespace platform {

// Writes out the log lines held back (they are also written at every wait for a key).
void flush_log();

// Opens the --log file for the next run, once: the link rule first, then created without
// being emptied (configure empties it), never blocking (a FIFO without a reader is refused at
// once). Empty, or the reason.
std::string open_log(const std::string& path);

}  // namespace platform

// Inside the platform layer.
namespace platform::log {

// A log cut short (a full disk, a size limit) is told once through `report`.
void on_failure(void (*report)(const std::string& path));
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
// One line "note TEXT", TEXT as it is.
void note(const std::string& text);

}  // namespace platform::log
