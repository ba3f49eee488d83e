// Inside the platform layer: the seams between the key queue, the headless script, the
// window and the clock.
#pragma once
#include <cstdint>
#include <string>

struct SDL_Window;

namespace platform::input {

// keyboard.cpp
void reset_keyboard();
bool key_present();     // a key or the second code of an extended key is waiting
void request_break();   // Ctrl+C / Ctrl+Break: the next key test or wait throws
void request_close();   // the window was closed
void throw_if_ended();  // throws BreakRequested or WindowClosed when requested

// headless.cpp
void reset_headless(const std::string& script, const std::string& shot_dir);
bool headless_wait(bool has_deadline, int64_t deadline_ms);

// sdl_window.cpp
bool window_wait(bool has_deadline, int64_t deadline_ms);
void window_set_title(const std::string& title);

// window_manager.cpp: false when nobody would answer a full-screen request.
bool window_manager_runs(SDL_Window* window);

// clock.cpp
void reset_clock();

// platform.cpp: PrintScreen / Ctrl+S in the window.
void save_screenshot();

}  // namespace platform::input
