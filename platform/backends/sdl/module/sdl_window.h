// Inside the SDL window backend: its key translation and its window manager probe.
#pragma once
#include <SDL.h>

#include <cstdint>

#include "platform/input/keymap.h"

namespace platform::sdl {

// A key press (SDL keycode, scancode, modifier state) in the program's key names. consumed
// is false when the key types a character, which then comes as text.
struct KeyDown {
  keymap::Result result;
  bool consumed = false;
};
KeyDown map_keydown(SDL_Keycode sym, SDL_Scancode scancode, uint16_t mod);

// sdl_window_manager.cpp: false when nobody would answer a full-screen request.
bool window_manager_runs(SDL_Window* window);

// sdl_display_loss.cpp: when the display goes away under the window, `lost` runs (from Xlib's
// handlers: it must not touch SDL again) and the process ends.
void catch_display_loss(SDL_Window* window, void (*lost)());

}  // namespace platform::sdl
