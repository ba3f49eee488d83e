// The headless key script's reader: its words, strings and steps, checked before the run.
#include "platform/input/script.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/keymap.h"

namespace platform {

namespace {

// Longer waits are surely typing mistakes (and keep the virtual clock far from overflow).
constexpr double kMaxWaitSeconds = 1e7;
// A script runs at most a day of virtual time: more would draw for hours and fill the log.
constexpr int64_t kMaxTotalWaitMs = int64_t{24} * 3600 * 1000;

bool is_script_blank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// True also when text goes on after the prefix, so a caller that wants a whole word must compare
// the length as well.
bool starts_with_nocase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) !=
        std::tolower(static_cast<unsigned char>(prefix[i])))
      return false;
  return true;
}

std::string in_quotes(std::string_view word) {
  return "\"" + std::string(word) + "\"";
}

// wait:SECONDS, seconds as digits with an optional decimal part.
std::string parse_wait(std::string_view word, int64_t& ms) {
  // The caller has already matched "wait:", which is 5 characters.
  const std::string_view number = word.substr(5);
  bool digits = false, point = false, ok = !number.empty();
  for (char c : number) {
    if (c >= '0' && c <= '9') {
      digits = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      ok = false;
    }
  }
  // Signs and exponents are refused before strtod sees them. "wait:.5" and "wait:5." pass,
  // "wait:." has no digit and fails.
  if (!ok || !digits) return "bad wait " + in_quotes(word) + " (write seconds, as in wait:2.5)";
  const double seconds = std::strtod(std::string(number).c_str(), nullptr);
  // Also stops a digit string so long that strtod gives infinity, before llround would have to
  // convert it.
  if (!(seconds <= kMaxWaitSeconds)) return "wait too long: " + in_quotes(word);
  // Rounds to the nearest millisecond: 2.5 gives 2500, 0.0004 gives 0.
  ms = std::llround(seconds * 1000.0);
  return {};
}

// A whole number of at most 5 digits.
bool parse_small_number(std::string_view text, int32_t& value) {
  // Five digits reach 99999 at most, so the sum below cannot overflow an int32_t.
  if (text.empty() || text.size() > 5) return false;
  value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  return true;
}

// point:N (a number for the program), mouse:X,Y and click:X,Y.
bool is_pointer_word(std::string_view word) {
  return starts_with_nocase(word, "point:") || starts_with_nocase(word, "mouse:") ||
         starts_with_nocase(word, "click:");
}
std::string parse_pointer(std::string_view word, ScriptStep& step) {
  step.kind = ScriptStep::Kind::Pointer;
  // The three pointer prefixes are all 6 characters long.
  const std::string_view rest = word.substr(6);
  if (starts_with_nocase(word, "point:")) {
    step.pointer.kind = PointerEvent::Kind::Number;
    if (!parse_small_number(rest, step.pointer.x))
      return "bad residue " + in_quotes(word) + " (write point:R, as in point:3)";
    return {};
  }
  step.pointer.kind =
      starts_with_nocase(word, "mouse:") ? PointerEvent::Kind::Move : PointerEvent::Kind::Click;
  // Splits at the first comma. A second one lands in the Y part and fails there as a non-digit.
  const std::size_t comma = rest.find(',');
  if (comma == std::string_view::npos ||
      !parse_small_number(rest.substr(0, comma), step.pointer.x) ||
      !parse_small_number(rest.substr(comma + 1), step.pointer.y))
    return "bad pixel " + in_quotes(word) + " (write X,Y, as in mouse:319,20)";
  return {};
}

// One key with optional Shift+ Ctrl+ Alt+ in front: a name, or a single character.
std::string parse_key(std::string_view word, ScriptStep& step) {
  keymap::Mods mods;
  std::string_view rest = word;
  // Goes round until no prefix is stripped, so the modifiers may come in any order.
  for (bool more = true; more;) {
    more = false;
    for (std::string_view prefix : {"Shift+", "Ctrl+", "Alt+"}) {
      // The strict > leaves at least one character as the key: "Shift++" is Shift with '+', while
      // "Ctrl+" alone is kept whole and ends as an unknown key.
      if (rest.size() > prefix.size() && starts_with_nocase(rest, prefix)) {
        if (prefix[0] == 'S') mods.shift = true;
        if (prefix[0] == 'C') mods.ctrl = true;
        if (prefix[0] == 'A') mods.alt = true;
        rest.remove_prefix(prefix.size());
        more = true;
      }
    }
  }
  keymap::Result result;
  keymap::Named named{};
  std::size_t pos = 0;
  const char32_t c = keymap::next_code_point(rest, pos);
  // The word is a character only when one code point uses it up: "a" is a character, "F1" goes on
  // to the names. U+FFFD, the Unicode replacement character, is not accepted as a key.
  if (pos == rest.size() && c != 0xFFFD) {
    result = keymap::map_char(c, mods);
  } else if (starts_with_nocase(rest, "Space") && rest.size() == 5) {
    // Blanks separate words, so outside a string the space bar needs this name.
    result = keymap::map_char(' ', mods);
  } else if (keymap::named_from_text(rest, named)) {
    result = keymap::map_named(named, mods);
  } else {
    return "unknown key " + in_quotes(word);
  }
  switch (result.action) {
    case keymap::Action::Press:
      step.kind = ScriptStep::Kind::Press;
      step.key = result.key;
      return {};
    case keymap::Action::Break:
      step.kind = ScriptStep::Kind::Break;
      return {};
    // Actions that give the program no code end here, such as Alt+Enter (full screen) and Ctrl+S
    // (save the screen).
    default:
      return "no key of the program: " + in_quotes(word);
  }
}

}  // namespace

// Each round skips blanks, takes an optional now: and then reads either a quoted string or a word
// up to the next blank. Steps gather in a local list and are handed over only at the end, so after
// an error the caller's vector is unchanged.
std::string parse_key_script(std::string_view script, std::vector<ScriptStep>* steps) {
  std::vector<ScriptStep> parsed;
  bool after_key = false;  // now: needs a key right before it
  int64_t total_wait_ms = 0;
  std::size_t i = 0;
  while (true) {
    while (i < script.size() && is_script_blank(script[i])) ++i;
    if (i >= script.size()) break;
    bool now = false;
    if (starts_with_nocase(script.substr(i), "now:")) {
      // after_key is false at the start and after a wait, a pointer step or a paste, so now: is
      // refused there.
      if (!after_key) return "now: must follow a key";
      now = true;
      i += 4;
      if (i >= script.size() || is_script_blank(script[i])) return "now: needs a key";
    }
    // After now:, paste is not looked for, and the word fails in parse_key as an unknown key.
    const bool paste = !now && starts_with_nocase(script.substr(i), "paste:\"");
    // Skips "paste:" but not the quote, so the string branch below reads both forms.
    if (paste) i += 6;
    if (script[i] == '"') {
      // A string: each character is a key of its own; \" and \\ stand for " and \.
      std::string text;
      ++i;
      bool closed = false;
      while (i < script.size()) {
        char c = script[i++];
        if (c == '"') {
          closed = true;
          break;
        }
        // A backslash before any other character stays as it is.
        if (c == '\\' && i < script.size() && (script[i] == '"' || script[i] == '\\'))
          c = script[i++];
        text += c;
      }
      if (!closed) return "unterminated string in the key script";
      if (paste) {
        ScriptStep step;
        step.kind = ScriptStep::Kind::Paste;
        step.text = std::move(text);
        parsed.push_back(std::move(step));
        after_key = false;
        continue;
      }
      for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t start = pos;
        const char32_t c = keymap::next_code_point(text, pos);
        const keymap::Result r = keymap::map_char(c, {});
        // Stricter than map_text: a character without a key, such as a line break, makes the whole
        // script fail.
        if (r.action != keymap::Action::Press)
          return "no key for " + in_quotes(text.substr(start, pos - start)) + " in a string";
        ScriptStep step;
        step.key = r.key;
        // With now: before a string, every character of it is marked, not just the first.
        step.now = now;
        parsed.push_back(step);
      }
      // An empty string adds no step, so it leaves the flag alone: in a "" now:b the b still
      // follows a.
      after_key = after_key || !text.empty();
      // No blank is needed after the closing quote: "ab"c gives a, b and c.
      continue;
    }
    const std::size_t start = i;
    while (i < script.size() && !is_script_blank(script[i])) ++i;
    const std::string_view word = script.substr(start, i - start);
    ScriptStep step;
    step.now = now;
    // With now: set, wait and pointer words go to parse_key, which refuses them.
    if (!now && starts_with_nocase(word, "wait:")) {
      step.kind = ScriptStep::Kind::Wait;
      if (std::string error = parse_wait(word, step.wait_ms); !error.empty()) return error;
      total_wait_ms += step.wait_ms;
      // Checked after each addition, so the sum stays at most one day plus a single wait, far from
      // overflow.
      if (total_wait_ms > kMaxTotalWaitMs) return "the waits add up to more than a day";
      after_key = false;
    } else if (!now && is_pointer_word(word)) {
      if (std::string error = parse_pointer(word, step); !error.empty()) return error;
      after_key = false;
    } else {
      if (std::string error = parse_key(word, step); !error.empty()) return error;
      // A Break step counts as a key here too.
      after_key = true;
    }
    parsed.push_back(step);
  }
  // With no vector given, the call only checks the script.
  if (steps != nullptr) *steps = std::move(parsed);
  return {};
}

}  // namespace platform
