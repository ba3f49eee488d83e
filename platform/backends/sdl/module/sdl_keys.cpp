// The window's key presses in the program's key names.
#include <utility>

#include "platform/backends/sdl/module/sdl_window.h"

namespace platform::sdl {

using keymap::map_char;
using keymap::map_named;
using keymap::Mods;
using keymap::Named;
using keymap::Result;

namespace {

// The keypad without NumLock: its cursor block.
constexpr std::pair<SDL_Scancode, Named> kKeypad[] = {
    {SDL_SCANCODE_KP_7, Named::Home},  {SDL_SCANCODE_KP_8, Named::Up},
    {SDL_SCANCODE_KP_9, Named::PgUp},  {SDL_SCANCODE_KP_4, Named::Left},
    {SDL_SCANCODE_KP_6, Named::Right}, {SDL_SCANCODE_KP_1, Named::End},
    {SDL_SCANCODE_KP_2, Named::Down},  {SDL_SCANCODE_KP_3, Named::PgDn},
    {SDL_SCANCODE_KP_0, Named::Ins},   {SDL_SCANCODE_KP_PERIOD, Named::Del},
};

constexpr std::pair<SDL_Keycode, Named> kKeycodes[] = {
    {SDLK_RETURN, Named::Enter}, {SDLK_ESCAPE, Named::Esc},
    {SDLK_TAB, Named::Tab},      {SDLK_BACKSPACE, Named::Backspace},
    {SDLK_UP, Named::Up},        {SDLK_DOWN, Named::Down},
    {SDLK_LEFT, Named::Left},    {SDLK_RIGHT, Named::Right},
    {SDLK_PAGEUP, Named::PgUp},  {SDLK_PAGEDOWN, Named::PgDn},
    {SDLK_HOME, Named::Home},    {SDLK_END, Named::End},
    {SDLK_INSERT, Named::Ins},   {SDLK_DELETE, Named::Del},
    {SDLK_PAUSE, Named::Pause},  {SDLK_PRINTSCREEN, Named::PrintScreen},
};

template <class Code, std::size_t N>
bool find_named(const std::pair<Code, Named> (&table)[N], Code code, Named& named) {
  for (const auto& [key, name] : table)
    if (key == code) {
      named = name;
      return true;
    }
  return false;
}

bool keycode_named(SDL_Keycode sym, SDL_Scancode scancode, Named& named) {
  if (sym >= SDLK_F1 && sym <= SDLK_F12) {
    named = static_cast<Named>(static_cast<int>(Named::F1) + (sym - SDLK_F1));
    return true;
  }
  if (find_named(kKeycodes, sym, named)) return true;
  // Some layouts give Ctrl+Pause its own keysym; the key's position is still Pause.
  if (scancode == SDL_SCANCODE_PAUSE) {
    named = Named::Pause;
    return true;
  }
  return false;
}

}  // namespace

KeyDown map_keydown(SDL_Keycode sym, SDL_Scancode scancode, uint16_t mod) {
  const Mods mods{(mod & KMOD_SHIFT) != 0, (mod & KMOD_CTRL) != 0, (mod & KMOD_ALT) != 0};
  const bool numlock = (mod & KMOD_NUM) != 0;

  if (scancode == SDL_SCANCODE_KP_ENTER) return {map_named(Named::Enter, mods), true};
  if (scancode >= SDL_SCANCODE_KP_1 && scancode <= SDL_SCANCODE_KP_PERIOD) {
    if (!numlock) {
      Named named{};
      if (!find_named(kKeypad, scancode, named)) return {Result{}, true};  // the 5 in the middle
      return {map_named(named, mods), true};
    }
    // The keypad's decimal key is '.' whatever the layout prints on it.
    if (scancode == SDL_SCANCODE_KP_PERIOD) return {map_char('.', mods), true};
  }

  Named named{};
  if (keycode_named(sym, scancode, named)) return {map_named(named, mods), true};

  // Ctrl and Alt turn characters into codes, so that Alt+E never types an e. X11 reports
  // AltGr as the right Alt; no key of the program needs AltGr.
  const Mods char_mods{false, mods.ctrl, mods.alt};
  if (!char_mods.ctrl && !char_mods.alt) return {Result{}, false};
  char32_t c = 0;
  if ((sym >= 'a' && sym <= 'z') || (sym >= '0' && sym <= '9')) {
    c = static_cast<char32_t>(sym);
  } else if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) {
    c = static_cast<char32_t>('a' + (scancode - SDL_SCANCODE_A));
  } else if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) {
    c = static_cast<char32_t>('1' + (scancode - SDL_SCANCODE_1));
  } else if (scancode == SDL_SCANCODE_0) {
    c = '0';
  }
  return {c != 0 ? map_char(c, char_mods) : Result{}, true};
}

}  // namespace platform::sdl
