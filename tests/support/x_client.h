// An outside client of an X server, for the tests of the window: it types keys into a window.
#pragma once
#include <string>

// Sends Ctrl+G (press and release) to the first window whose title begins with `title` on
// the X display `display` (":N"). False when there is no such window, or no Xlib here.
bool SendCtrlG(const std::string& display, const std::string& title);
// Whether a window whose title begins with `title` shows on `display` within `ms`
// milliseconds (a loaded machine may take seconds); false at once without Xlib.
bool WindowTitled(const std::string& display, const std::string& title, int ms);
