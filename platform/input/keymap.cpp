/*
 * Turns a named key or a character, with its modifiers, into a Result: an action and, for Press,
 * the code to queue. Named keys are looked up in a constant table, characters are worked out by
 * rule in map_char. Typed text goes through map_char too, one code point at a time with no
 * modifiers. A key name is searched in the same table and its row number becomes the Named value,
 * so the rows must stand in the order of the enum.
 */
#include "platform/input/keymap.h"

#include <array>
#include <cctype>
#include <string_view>

#include "platform/text/text.h"

namespace platform::keymap {

namespace {

constexpr Result none() {
  return {};
}
constexpr Result ascii(int code) {
  return {Action::Press, Key{static_cast<uint8_t>(code), 0}};
}
constexpr Result ext(int scan) {
  return {Action::Press, Key{0, static_cast<uint8_t>(scan)}};
}
constexpr Result act(Action action) {
  return {action, Key{}};
}

struct Row {
  std::string_view name;  // the script's name; empty when the script has none
  Result plain, shift, ctrl, alt;
};

// Indexed by Named. Shift with the cursor block is the plain key, as on the PC.
constexpr std::array<Row, 29> kNamed = {{
    {"Enter", ascii(13), ascii(13), ascii(10), act(Action::FullScreen)},
    {"Esc", ascii(27), ascii(27), ascii(27), ascii(27)},
    {"Tab", ascii(9), ext(15), ext(148), ext(165)},
    {"Backspace", ascii(8), ascii(8), ascii(127), ext(14)},
    {"Up", ext(72), ext(72), ext(141), ext(152)},
    {"Down", ext(80), ext(80), ext(145), ext(160)},
    {"Left", ext(75), ext(75), ext(115), ext(155)},
    {"Right", ext(77), ext(77), ext(116), ext(157)},
    {"PgUp", ext(73), ext(73), ext(132), ext(153)},
    {"PgDn", ext(81), ext(81), ext(118), ext(161)},
    {"Home", ext(71), ext(71), ext(119), ext(151)},
    {"End", ext(79), ext(79), ext(117), ext(159)},
    {"Ins", ext(82), ext(82), ext(146), ext(162)},
    {"Del", ext(83), ext(83), ext(147), ext(163)},
    {"F1", ext(59), ext(84), ext(94), ext(104)},
    {"F2", ext(60), ext(85), ext(95), ext(105)},
    {"F3", ext(61), ext(86), ext(96), ext(106)},
    {"F4", ext(62), ext(87), ext(97), ext(107)},
    {"F5", ext(63), ext(88), ext(98), ext(108)},
    {"F6", ext(64), ext(89), ext(99), ext(109)},
    {"F7", ext(65), ext(90), ext(100), ext(110)},
    {"F8", ext(66), ext(91), ext(101), ext(111)},
    {"F9", ext(67), ext(92), ext(102), ext(112)},
    {"F10", ext(68), ext(93), ext(103), ext(113)},
    {"F11", ext(133), ext(135), ext(137), ext(139)},
    {"F12", ext(134), ext(136), ext(138), ext(140)},
    {"", none(), none(), act(Action::Break), none()},
    {"Break", act(Action::Break), act(Action::Break), act(Action::Break), act(Action::Break)},
    {"", act(Action::SaveScreen), act(Action::SaveScreen), act(Action::SaveScreen),
     act(Action::SaveScreen)},
}};
// Compares only the declared size with the last enumerator. Two rows swapped still compile and
// give each other's codes.
static_assert(kNamed.size() == static_cast<std::size_t>(Named::PrintScreen) + 1);

// PC scan codes of the letters a to z (Alt+letter gives 0 and this code).
constexpr std::array<uint8_t, 26> kLetterScan = {30, 48, 46, 32, 18, 33, 34, 35, 23,
                                                 36, 37, 38, 50, 49, 24, 25, 16, 19,
                                                 31, 20, 22, 47, 17, 45, 21, 44};

// Relies on F1 to F12 standing together in Named.
bool is_function_key(Named named) {
  return named >= Named::F1 && named <= Named::F12;
}

// Gives 0 for what is not an ASCII letter, so callers use the result as their letter test too.
char32_t lower_letter(char32_t c) {
  if (c >= 'A' && c <= 'Z') return c - 'A' + 'a';
  return c >= 'a' && c <= 'z' ? c : 0;
}

}  // namespace

Result map_named(Named named, Mods mods) {
  const Row& row = kNamed[static_cast<std::size_t>(named)];
  // Desktops take Alt+F4 and friends: Ctrl+Shift+Fk stands for Alt+Fk.
  if (mods.alt || (is_function_key(named) && mods.ctrl && mods.shift)) return row.alt;
  // Ctrl wins over Shift: Ctrl+Shift+Left gives 115, as Ctrl+Left does.
  if (mods.ctrl) return row.ctrl;
  if (mods.shift) return row.shift;
  return row.plain;
}

Result map_char(char32_t c, Mods mods) {
  const char32_t letter = lower_letter(c);
  const bool digit = c >= '0' && c <= '9';
  // Tested before either modifier alone, so Ctrl+Alt+C is neither a Break nor Alt+C.
  if (mods.ctrl && mods.alt) return none();
  if (mods.alt) {
    // Alt+C: 'c' - 'a' is 2, and entry 2 is scan code 46.
    if (letter != 0) return ext(kLetterScan[letter - 'a']);
    // Alt+1 .. Alt+9, Alt+0: 120 .. 129.
    if (digit) return ext(c == '0' ? 129 : static_cast<int>(c - '1') + 120);
    return none();
  }
  if (mods.ctrl) {
    if (letter == 'c') return act(Action::Break);
    // 19 is no key of the program: Ctrl+S keeps the screen instead.
    if (letter == 's') return act(Action::SaveScreen);
    // Nor is 7 (the bell): Ctrl+G records the screen.
    if (letter == 'g') return act(Action::Record);
    // Ctrl+A gives 1 and Ctrl+Z 26, in either case of the letter; c, s and g have left above.
    if (letter != 0) return ascii(static_cast<int>(letter - 'a') + 1);
    return none();
  }
  // Enter or Tab as a character gives no key here; those codes come from map_named.
  if (c < 0x20 || c == 0x7F) return none();
  const int byte = unicode_to_cp437(c);
  // A byte below 32 would be read as a control code, 13 as Enter for one. A negative result ends
  // here too.
  if (byte < 0x20) return none();
  // Only ASCII letters change with Shift. Other characters must arrive already shifted: Shift with
  // '1' still gives '1'.
  if (mods.shift && letter != 0) return ascii(static_cast<int>(letter - 'a') + 'A');
  return ascii(byte);
}

std::vector<Key> map_text(std::string_view utf8) {
  std::vector<Key> keys;
  for (std::size_t pos = 0; pos < utf8.size();) {
    const Result r = map_char(next_code_point(utf8, pos), Mods{});
    // Characters without a code are skipped silently, line breaks among them.
    if (r.action == Action::Press) keys.push_back(r.key);
  }
  return keys;
}

bool named_from_text(std::string_view name, Named& named) {
  for (std::size_t i = 0; i < kNamed.size(); ++i) {
    const std::string_view candidate = kNamed[i].name;
    // Without the empty test, an empty name would match the Pause row. Equal sizes keep the index
    // k inside both names.
    if (candidate.empty() || candidate.size() != name.size()) continue;
    bool same = true;
    for (std::size_t k = 0; k < name.size() && same; ++k)
      same = std::tolower(static_cast<unsigned char>(name[k])) ==
             std::tolower(static_cast<unsigned char>(candidate[k]));
    if (same) {
      named = static_cast<Named>(i);
      return true;
    }
  }
  return false;
}

}  // namespace platform::keymap
