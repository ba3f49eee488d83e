// The one table from keys to the codes the program reads. The window maps its key presses
// and typed text through it, the headless script its key names, so both give the same codes.
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/keyboard.h"
#include "platform/text.h"

namespace platform::keymap {

enum class Named : uint8_t {
  Enter,
  Esc,
  Tab,
  Backspace,
  Up,
  Down,
  Left,
  Right,
  PgUp,
  PgDn,
  Home,
  End,
  Ins,
  Del,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  Pause,  // Ctrl+Pause is Break
  Break,
  PrintScreen,
};

struct Mods {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
};

enum class Action : uint8_t {
  None,        // no key of the program
  Press,       // key holds the code
  Break,       // Ctrl+C, Ctrl+Break: the program ends at once
  FullScreen,  // Alt+Enter in the window
  SaveScreen,  // PrintScreen, Ctrl+S: a PNG of the screen
};

struct Result {
  Action action = Action::None;
  Key key{};
};

Result map_named(Named named, Mods mods);
// A character with modifiers: plain and Shift give the character (its code page 437 byte),
// Ctrl+letter 1 to 26, Alt+letter and Alt+digit their extended codes.
Result map_char(char32_t c, Mods mods);

// The window's key press (SDL keycode, scancode, modifier state). consumed is false when the
// key types a character, which then comes as text.
struct KeyDown {
  Result result;
  bool consumed = false;
};
KeyDown map_keydown(int32_t sym, int scancode, uint16_t mod);

// Typed text: each character that has a code page 437 byte, in order.
std::vector<Key> map_text(std::string_view utf8);

// A key name of the script, case-insensitive ("PgUp", "f11", "Break").
bool named_from_text(std::string_view name, Named& named);

// The one UTF-8 decoder of the program (platform/text.h).
using platform::next_code_point;

}  // namespace platform::keymap
