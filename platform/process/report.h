// How the writes of the run went: each failure told, and the run's end status told of them.
#pragma once
#include <string>

namespace platform {

// Tells how a write of `file` went. A failure prints a line naming the file and the system's
// reason on the standard error, beeps, and the window title says the file is not saved until
// a later write of it succeeds; an image's failure is cleared by any later image written.
// Returns ok.
bool report_write(const std::string& file, bool ok, bool image = false);

// A write that went otherwise than usual, though it went (a file merged without its lock):
// `line` on the standard error and in the log ("note LINE"), and `title` after the window's
// title for a few seconds.
void report_note(const std::string& line, const std::string& title);

// The --log file or a --shot image could not be written in this run.
bool output_failed();
// Inside the platform layer: the log or a shot could not be written (told already); the run
// ends with status 1. Forgotten at configure (reset_output_failure).
void note_output_failure();
void reset_output_failure();
// An output of the run could not be written: noted, then told as report_write tells it.
void report_output_failure(const std::string& file);

}  // namespace platform
