/*
 * Turns SDL key presses, typed text and key names into key codes or actions such as Break.
 * map_keydown sorts a press: named keys go through map_named, which picks a column of kNamed, and
 * Ctrl or Alt combinations through map_char. A press it leaves unconsumed has no result yet; its
 * character arrives as text through map_text. No state is kept between calls, but the rows of
 * kNamed must stay in the order of Named, since enum values are cast to row indices and back.
 */
#include "platform/keymap.h"

#include <SDL.h>

#include <array>
#include <cctype>
#include <string_view>
#include <utility>

#include "platform/text.h"

namespace platform::keymap {

namespace {

constexpr Result none() {
  return {};
}
// A Press fills one half of the Key and leaves the other 0; read_key_raw tells the kinds apart by
// ascii being 0.
constexpr Result ascii(int code) {
  return {Action::Press, Key{static_cast<uint8_t>(code), 0}};
}
constexpr Result ext(int scan) {
  return {Action::Press, Key{0, static_cast<uint8_t>(scan)}};
}
constexpr Result act(Action action) {
  return {action, Key{}};
}

// One key's result under each modifier; map_named chooses exactly one column.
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
// PrintScreen must stay the last enumerator: 28 + 1 gives the 29 rows. This checks the count, not
// the order of the rows.
static_assert(kNamed.size() == static_cast<std::size_t>(Named::PrintScreen) + 1);

// PC scan codes of the letters a to z (Alt+letter gives 0 and this code).
constexpr std::array<uint8_t, 26> kLetterScan = {30, 48, 46, 32, 18, 33, 34, 35, 23,
                                                 36, 37, 38, 50, 49, 24, 25, 16, 19,
                                                 31, 20, 22, 47, 17, 45, 21, 44};

bool is_function_key(Named named) {
  return named >= Named::F1 && named <= Named::F12;
}

// Gives 0 for anything but an ASCII letter, so callers use the result both as the test and as the
// index from 'a'.
char32_t lower_letter(char32_t c) {
  if (c >= 'A' && c <= 'Z') return c - 'A' + 'a';
  return c >= 'a' && c <= 'z' ? c : 0;
}

// The keypad without NumLock: its cursor block.
constexpr std::pair<int, Named> kKeypad[] = {
    {SDL_SCANCODE_KP_7, Named::Home},  {SDL_SCANCODE_KP_8, Named::Up},
    {SDL_SCANCODE_KP_9, Named::PgUp},  {SDL_SCANCODE_KP_4, Named::Left},
    {SDL_SCANCODE_KP_6, Named::Right}, {SDL_SCANCODE_KP_1, Named::End},
    {SDL_SCANCODE_KP_2, Named::Down},  {SDL_SCANCODE_KP_3, Named::PgDn},
    {SDL_SCANCODE_KP_0, Named::Ins},   {SDL_SCANCODE_KP_PERIOD, Named::Del},
};

// F1 to F12 are not listed here: keycode_named computes them.
constexpr std::pair<int32_t, Named> kKeycodes[] = {
    {SDLK_RETURN, Named::Enter}, {SDLK_ESCAPE, Named::Esc},
    {SDLK_TAB, Named::Tab},      {SDLK_BACKSPACE, Named::Backspace},
    {SDLK_UP, Named::Up},        {SDLK_DOWN, Named::Down},
    {SDLK_LEFT, Named::Left},    {SDLK_RIGHT, Named::Right},
    {SDLK_PAGEUP, Named::PgUp},  {SDLK_PAGEDOWN, Named::PgDn},
    {SDLK_HOME, Named::Home},    {SDLK_END, Named::End},
    {SDLK_INSERT, Named::Ins},   {SDLK_DELETE, Named::Del},
    {SDLK_PAUSE, Named::Pause},  {SDLK_PRINTSCREEN, Named::PrintScreen},
};

// Leaves named untouched when nothing matches.
template <class Code, std::size_t N>
bool find_named(const std::pair<Code, Named> (&table)[N], Code code, Named& named) {
  for (const auto& [key, name] : table)
    if (key == code) {
      named = name;
      return true;
    }
  return false;
}

bool keycode_named(int32_t sym, int scancode, Named& named) {
  if (sym >= SDLK_F1 && sym <= SDLK_F12) {
    // Both enumerations run F1 to F12 without a gap: SDLK_F5 is 4 past SDLK_F1, which gives
    // Named::F5.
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

// Alt wins over Ctrl and Ctrl over Shift, so Ctrl+Shift+Tab gives scan 148, while Ctrl+Shift+F4
// takes the Alt column, 107.
Result map_named(Named named, Mods mods) {
  const Row& row = kNamed[static_cast<std::size_t>(named)];
  // Desktops take Alt+F4 and friends: Ctrl+Shift+Fk stands for Alt+Fk.
  if (mods.alt || (is_function_key(named) && mods.ctrl && mods.shift)) return row.alt;
  if (mods.ctrl) return row.ctrl;
  if (mods.shift) return row.shift;
  return row.plain;
}

Result map_char(char32_t c, Mods mods) {
  const char32_t letter = lower_letter(c);
  const bool digit = c >= '0' && c <= '9';
  // Tested before either modifier alone, so that Ctrl+Alt+C is not taken for a Break.
  if (mods.ctrl && mods.alt) return none();
  if (mods.alt) {
    if (letter != 0) return ext(kLetterScan[letter - 'a']);
    // Alt+1 .. Alt+9, Alt+0: 120 .. 129.
    if (digit) return ext(c == '0' ? 129 : static_cast<int>(c - '1') + 120);
    return none();
  }
  if (mods.ctrl) {
    if (letter == 'c') return act(Action::Break);
    // 19 is no key of the program: Ctrl+S keeps the screen instead.
    if (letter == 's') return act(Action::SaveScreen);
    // a gives 1 and z gives 26; c and s have returned above, so 3 and 19 never come from here.
    if (letter != 0) return ascii(static_cast<int>(letter - 'a') + 1);
    return none();
  }
  // Control characters in typed text are dropped; Enter, Tab and Backspace come from the key press
  // instead.
  if (c < 0x20 || c == 0x7F) return none();
  const int byte = unicode_to_cp437(c);
  // Codes below 32 are refused, so that no character can pass for a key such as Enter (13).
  if (byte < 0x20) return none();
  // Shift changes letters only: with it a gives 65, while a digit stays the digit.
  if (mods.shift && letter != 0) return ascii(static_cast<int>(letter - 'a') + 'A');
  return ascii(byte);
}

// The tests run from the most specific: keypad by position, then named keys, then characters with
// Ctrl or Alt.
KeyDown map_keydown(int32_t sym, int scancode, uint16_t mod) {
  const Mods mods{(mod & KMOD_SHIFT) != 0, (mod & KMOD_CTRL) != 0, (mod & KMOD_ALT) != 0};
  const bool numlock = (mod & KMOD_NUM) != 0;

  if (scancode == SDL_SCANCODE_KP_ENTER) return {map_named(Named::Enter, mods), true};
  // SDL numbers the keypad 1 to 9, 0 and the decimal key in a row. With NumLock on, the digits
  // fall through this block and come as text, or give nothing with Ctrl or Alt.
  if (scancode >= SDL_SCANCODE_KP_1 && scancode <= SDL_SCANCODE_KP_PERIOD) {
    if (!numlock) {
      Named named{};
      if (!find_named(kKeypad, scancode, named)) return {none(), true};  // the 5 in the middle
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
  // Without Ctrl or Alt the character is left to the text event, where the layout and Shift are
  // already applied.
  if (!char_mods.ctrl && !char_mods.alt) return {none(), false};
  char32_t c = 0;
  // The layout's own letter or digit comes first, and the key's position is the fallback. On a
  // French layout the key of the 1 has the keycode '&', so Alt with it still gives 120.
  if ((sym >= 'a' && sym <= 'z') || (sym >= '0' && sym <= '9')) {
    c = static_cast<char32_t>(sym);
  } else if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) {
    c = static_cast<char32_t>('a' + (scancode - SDL_SCANCODE_A));
  } else if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) {
    c = static_cast<char32_t>('1' + (scancode - SDL_SCANCODE_1));
  } else if (scancode == SDL_SCANCODE_0) {
    c = '0';
  }
  // Consumed even when no character was found, so the caller does not wait for text from this
  // combination.
  return {c != 0 ? map_char(c, char_mods) : none(), true};
}

// next_code_point moves pos forward, which is why the loop has no step of its own. No modifiers
// are passed, because the text already has its capitals.
std::vector<Key> map_text(std::string_view utf8) {
  std::vector<Key> keys;
  for (std::size_t pos = 0; pos < utf8.size();) {
    const Result r = map_char(next_code_point(utf8, pos), Mods{});
    if (r.action == Action::Press) keys.push_back(r.key);
  }
  return keys;
}

// Rows with an empty name are skipped, so even an empty input cannot match them. named is written
// only on success.
bool named_from_text(std::string_view name, Named& named) {
  for (std::size_t i = 0; i < kNamed.size(); ++i) {
    const std::string_view candidate = kNamed[i].name;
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
