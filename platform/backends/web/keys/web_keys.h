// Inside the web page backend: the page's keyboard events in the program's key names.
// Plain C++, so that the desktop tests check it too.
#pragma once
#include <string_view>

#include "platform/input/keymap.h"

namespace platform::web {

// A keydown as the browser reports it: KeyboardEvent.key and .code, and the modifiers.
struct KeyEvent {
  std::string_view key;
  std::string_view code;
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  bool alt_graph = false;  // getModifierState("AltGraph"): AltGr types characters
  bool meta = false;
};

struct Translated {
  keymap::Result result;
  // The browser's own meaning is dropped (F5, Ctrl+S, Tab, Backspace...): the program has it.
  bool prevent_default = false;
};

Translated translate(const KeyEvent& event);

}  // namespace platform::web
