// One run of the program on the platform: its start, which sets every part afresh, and its
// end, which writes what the run still holds.
#pragma once
#include <string>

#include "platform/process/config.h"

namespace platform {

// Resets every piece of platform state (screen, palette, keys, clock, log, title, recording)
// and takes the configuration for the next initgraph. Called once per run of the program.
void configure(const Config& config);

// Ends the run's screen: writes the recording under way (--gif, or the window's), then
// closes the screen and the log (closegraph).
void close_run();

// The words the title puts before the screenshot just saved, before the files not saved and
// before the recording's file (UTF-8), from the program's texts; none until they are set, and
// again from configure on. The title is set again with them.
void set_title_words(const std::string& saved, const std::string& not_saved,
                     const std::string& recording);

// PrintScreen / Ctrl+S on the desktop: STEM.png (the screenshot stem) in the current folder, never
// over an existing file; the title names it for a few seconds.
void save_screenshot();

}  // namespace platform
