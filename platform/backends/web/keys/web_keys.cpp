#include "platform/backends/web/keys/web_keys.h"

#include <utility>

namespace platform::web {

namespace {

using keymap::Action;
using keymap::Mods;
using keymap::Named;
using keymap::Result;

// KeyboardEvent.key of the named keys (older browsers' short names too).
constexpr std::pair<std::string_view, Named> kNames[] = {
    {"Enter", Named::Enter},
    {"Escape", Named::Esc},
    {"Esc", Named::Esc},
    {"Tab", Named::Tab},
    {"Backspace", Named::Backspace},
    {"ArrowUp", Named::Up},
    {"Up", Named::Up},
    {"ArrowDown", Named::Down},
    {"Down", Named::Down},
    {"ArrowLeft", Named::Left},
    {"Left", Named::Left},
    {"ArrowRight", Named::Right},
    {"Right", Named::Right},
    {"PageUp", Named::PgUp},
    {"PageDown", Named::PgDn},
    {"Home", Named::Home},
    {"End", Named::End},
    {"Insert", Named::Ins},
    {"Delete", Named::Del},
    {"Del", Named::Del},
    {"Pause", Named::Pause},
    {"Cancel", Named::Break},
    {"PrintScreen", Named::PrintScreen},
    {"F1", Named::F1},
    {"F2", Named::F2},
    {"F3", Named::F3},
    {"F4", Named::F4},
    {"F5", Named::F5},
    {"F6", Named::F6},
    {"F7", Named::F7},
    {"F8", Named::F8},
    {"F9", Named::F9},
    {"F10", Named::F10},
    {"F11", Named::F11},
    {"F12", Named::F12},
};

bool find_named(std::string_view key, Named& named) {
  for (const auto& [name, value] : kNames)
    if (name == key) {
      named = value;
      return true;
    }
  return false;
}

// The letter or digit of the key's place ("KeyE", "Digit1"), whatever the layout prints.
char32_t place_character(std::string_view code) {
  if (code.size() == 4 && code.substr(0, 3) == "Key" && code[3] >= 'A' && code[3] <= 'Z')
    return static_cast<char32_t>(code[3] - 'A' + 'a');
  if (code.size() == 6 && code.substr(0, 5) == "Digit" && code[5] >= '0' && code[5] <= '9')
    return static_cast<char32_t>(code[5]);
  return 0;
}

char32_t ascii_letter_or_digit(char32_t c) {
  if (c >= 'A' && c <= 'Z') return c - 'A' + 'a';
  if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return c;
  return 0;
}

Translated kept(const Result& result) {
  return {result, result.action != Action::None};
}

}  // namespace

Translated translate(const KeyEvent& event) {
  // Command-key shortcuts belong to the system and the browser.
  if (event.meta) return {};
  const Mods mods{event.shift, event.ctrl, event.alt};

  // The keypad's decimal key is '.' whatever the layout prints on it, as on the desktop.
  if (event.code == "NumpadDecimal" && event.key != "Delete" && event.key != "Del")
    return kept(keymap::map_char('.', Mods{false, event.ctrl, event.alt}));

  Named named{};
  if (find_named(event.key, named)) {
    // Chromium keeps Ctrl+PgUp and Ctrl+PgDn for its tabs: Alt+Shift+PgUp/PgDn stand for them.
    if ((named == Named::PgUp || named == Named::PgDn) && event.alt && event.shift && !event.ctrl)
      return kept(keymap::map_named(named, Mods{false, true, false}));
    return kept(keymap::map_named(named, mods));
  }

  std::size_t pos = 0;
  if (event.key.empty()) return {};
  const char32_t c = keymap::next_code_point(event.key, pos);
  if (pos != event.key.size() || c == 0xFFFD) return {};  // Dead, Shift, Process...

  // AltGr types its character; Ctrl and Alt otherwise make codes of the key's place.
  if ((event.ctrl || event.alt) && !event.alt_graph) {
    // As in the window: the letter the layout gives, else the key's place.
    char32_t base = ascii_letter_or_digit(c);
    if (base == 0) base = place_character(event.code);
    if (base == 0) return {};
    const Result result = keymap::map_char(base, Mods{false, event.ctrl, event.alt});
    // Ctrl with the letters the program has no use for stays the browser's (Ctrl+R, Ctrl+T...).
    const bool program_ctrl = base == 'c' || base == 'e' || base == 'g' || base == 's';
    if (event.ctrl && !event.alt && !program_ctrl) return {result, false};
    return kept(result);
  }
  return kept(keymap::map_char(c, Mods{}));
}

}  // namespace platform::web
