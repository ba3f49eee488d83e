// The ways a run ends from wherever it is, and the end of a run whose display went away.
#pragma once

namespace platform {

// The window or the page was closed, or the headless key script is used up: the program ends from
// wherever it is.
struct WindowClosed {};
// Ctrl+C or Ctrl+Break: the program ends at once, writing no file.
struct BreakRequested {};

// The display went away under the window (the X connection broken, the window destroyed):
// `end` runs the program's end without the window (no key may be waited for) and gives the
// exit status, with which the process then ends at once. Without one the status is 1.
void on_display_lost(int (*end)());
// Inside the platform layer: runs the end given to on_display_lost and gives the exit status.
int end_without_display();

}  // namespace platform
