// The one table from the program's key names to the codes it reads. Each backend translates
// its native events into these names (the window its key presses and typed text, the web
// page its keyboard events, the headless script its words), so all give the same codes.
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/input/keyboard.h"
#include "platform/text/text.h"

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
  FullScreen,  // Alt+Enter in the window and the page
  SaveScreen,  // PrintScreen, Ctrl+S: a PNG of the screen
  Record,      // Ctrl+G in the window: starts or stops an animated GIF of the screen
};

struct Result {
  Action action = Action::None;
  Key key{};
};

Result map_named(Named named, Mods mods);
// A character with modifiers: plain and Shift give the character (its code page 437 byte),
// Ctrl+letter 1 to 26, Alt+letter and Alt+digit their extended codes.
Result map_char(char32_t c, Mods mods);

// Typed text: each character that has a code page 437 byte, in order.
std::vector<Key> map_text(std::string_view utf8);

// A key name of the script, case-insensitive ("PgUp", "f11", "Break").
bool named_from_text(std::string_view name, Named& named);

// The one UTF-8 decoder of the program (platform/text.h).
using platform::next_code_point;

}  // namespace platform::keymap
