// The animated GIF being recorded from the screen, headless (--gif) or in the window
// (Ctrl+G). Only gif_write_failed is for the program; the rest is the platform layer's.
#pragma once
#include <cstdint>
#include <string>

namespace platform {

// The --gif animation, written at the run's end (close_run), could not be written.
bool gif_write_failed();

}  // namespace platform

namespace platform::recording {

// Drops any recording without writing it, and forgets a failed one.
void reset();

// --gif: a recording written to path when it stops; each shot a frame at its virtual time.
void start(const std::string& path);
bool active();
void frame(int64_t time_ms);
// Writes the recording in progress (its last frame shown 2 s more) and tells how it went
// (report_write). False when it could not be written; true when it was, or when none was
// running.
bool stop();

// The window's recording. Ctrl+G starts one into STEM.gif (STEM-1.gif, STEM-2.gif ... when the
// name is taken; STEM is screenshot_stem()) in the current folder, or stops and writes it.
void toggle(int64_t now_ms);
// Each screen the window shows: taken when it changed, at most 10 a second.
void offer(int64_t now_ms);
// When a changed screen waits for its turn: the time to offer it again; -1 when none waits.
int64_t due_ms();
// While the window records, Ctrl+C in the terminal (SIGINT) is caught so that the recording is
// still written: the window turns it into a break (exit 130, no file of the program written).
bool interrupted();

// The words before the file in what the window's title adds while it records (UTF-8).
void set_title_words(const std::string& words);

}  // namespace platform::recording
