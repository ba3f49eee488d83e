// Inside the platform layer: the animated GIF being recorded from the screen, headless
// (--gif) or in the window (Ctrl+G).
#pragma once
#include <cstdint>
#include <string>

namespace platform::recording {

// Drops any recording without writing it.
void reset();
// Starts a recording to be written to path when it stops.
void start(const std::string& path);
bool active();
const std::string& path();
// The screen as it is now, shown from time_ms on.
void frame(int64_t time_ms);
// Writes the recording (its last frame shown 2 s). False when it could not be written; true
// when written or when none was running.
bool stop();

}  // namespace platform::recording
