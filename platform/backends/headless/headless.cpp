// The headless backend: nothing to show or sound; the keys of the --keys script, pressed at
// the blocking waits, the shots taken there, and a virtual clock.
//
// Implements: open, close and present (nothing to do); wait (the script's next step, a shot
// first with --shot and a frame with --gif); clock_ms (the virtual clock, moved by wait:
// alone); beep (silent: the log has the bell); set_title (dropped); keep_file (the disk, as
// replace_file writes it). Also the script's reader (script.h).
// Known limits: no time passes while the program works, so a drawing never sees a key
// arrive half-way unless the script says now:; the script used up ends the run as a closed
// window; reading_text, refresh_file and another_copy_running keep the seam's defaults.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/backend.h"
#include "platform/files/kept_files.h"
#include "platform/files/safe_file.h"
#include "platform/images/png.h"
#include "platform/images/recording.h"
#include "platform/input/keyboard.h"
#include "platform/input/keymap.h"
#include "platform/input/pointer.h"
#include "platform/input/script.h"
#include "platform/process/clock.h"
#include "platform/process/ends.h"
#include "platform/process/report.h"
#include "platform/screen/graphics.h"

namespace platform {

namespace {

// Longer waits are surely typing mistakes (and keep the virtual clock far from overflow).
constexpr double kMaxWaitSeconds = 1e7;
// A script runs at most a day of virtual time: more would draw for hours and fill the log.
constexpr int64_t kMaxTotalWaitMs = int64_t{24} * 3600 * 1000;

// The one key script of a headless run and how far it has got.
std::vector<ScriptStep> g_steps;
std::size_t g_next = 0;
int64_t g_wait_left = 0;  // of the wait: token in progress
std::string g_shot_dir;
int g_shots = 0;

bool is_script_blank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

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
  if (!ok || !digits) return "bad wait " + in_quotes(word) + " (write seconds, as in wait:2.5)";
  const double seconds = std::strtod(std::string(number).c_str(), nullptr);
  if (!(seconds <= kMaxWaitSeconds)) return "wait too long: " + in_quotes(word);
  ms = std::llround(seconds * 1000.0);
  return {};
}

// A whole number of at most 5 digits.
bool parse_small_number(std::string_view text, int32_t& value) {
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
  const std::string_view rest = word.substr(6);
  if (starts_with_nocase(word, "point:")) {
    step.pointer.kind = PointerEvent::Kind::Number;
    if (!parse_small_number(rest, step.pointer.x))
      return "bad residue " + in_quotes(word) + " (write point:R, as in point:3)";
    return {};
  }
  step.pointer.kind =
      starts_with_nocase(word, "mouse:") ? PointerEvent::Kind::Move : PointerEvent::Kind::Click;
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
  for (bool more = true; more;) {
    more = false;
    for (std::string_view prefix : {"Shift+", "Ctrl+", "Alt+"}) {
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
  if (pos == rest.size() && c != 0xFFFD) {
    result = keymap::map_char(c, mods);
  } else if (starts_with_nocase(rest, "Space") && rest.size() == 5) {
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
    default:
      return "no key of the program: " + in_quotes(word);
  }
}

std::filesystem::path shot_path(int number) {
  char name[32];
  std::snprintf(name, sizeof name, "%04d.png", number);
  return std::filesystem::path(g_shot_dir) / name;
}

void take_shot() {
  recording::frame(clock_ms());
  if (g_shot_dir.empty()) return;
  if (g_shots == 0) {
    std::error_code ignored;
    std::filesystem::create_directories(g_shot_dir, ignored);
  }
  ++g_shots;
  const std::string path = shot_path(g_shots).string();
  if (!report_write(path, save_screen_png(path), true)) note_output_failure();
}

}  // namespace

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
      if (!after_key) return "now: must follow a key";
      now = true;
      i += 4;
      if (i >= script.size() || is_script_blank(script[i])) return "now: needs a key";
    }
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
        if (c == '\\' && i < script.size() && (script[i] == '"' || script[i] == '\\'))
          c = script[i++];
        text += c;
      }
      if (!closed) return "unterminated string in the key script";
      for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t start = pos;
        const char32_t c = keymap::next_code_point(text, pos);
        const keymap::Result r = keymap::map_char(c, {});
        if (r.action != keymap::Action::Press)
          return "no key for " + in_quotes(text.substr(start, pos - start)) + " in a string";
        ScriptStep step;
        step.key = r.key;
        step.now = now;
        parsed.push_back(step);
      }
      after_key = after_key || !text.empty();
      continue;
    }
    const std::size_t start = i;
    while (i < script.size() && !is_script_blank(script[i])) ++i;
    const std::string_view word = script.substr(start, i - start);
    ScriptStep step;
    step.now = now;
    if (!now && starts_with_nocase(word, "wait:")) {
      step.kind = ScriptStep::Kind::Wait;
      if (std::string error = parse_wait(word, step.wait_ms); !error.empty()) return error;
      total_wait_ms += step.wait_ms;
      if (total_wait_ms > kMaxTotalWaitMs) return "the waits add up to more than a day";
      after_key = false;
    } else if (!now && is_pointer_word(word)) {
      if (std::string error = parse_pointer(word, step); !error.empty()) return error;
      after_key = false;
    } else {
      if (std::string error = parse_key(word, step); !error.empty()) return error;
      after_key = true;
    }
    parsed.push_back(step);
  }
  if (steps != nullptr) *steps = std::move(parsed);
  return {};
}

namespace backend {

void reset_headless(const std::string& script, const std::string& shot_dir) {
  g_steps.clear();
  // A malformed script is refused before the run; here it simply presses nothing.
  if (!parse_key_script(script, &g_steps).empty()) g_steps.clear();
  g_next = 0;
  g_wait_left = 0;
  g_shot_dir = shot_dir;
  g_shots = 0;
}

}  // namespace backend

namespace {

bool script_wait(bool has_deadline, int64_t deadline_ms) {
  take_shot();
  for (;;) {
    if (input::key_present() || input::pointer_present()) return true;
    if (has_deadline && clock_ms() >= deadline_ms) return false;
    if (g_wait_left > 0) {
      // A wait cut by the deadline keeps its rest for the next blocking wait.
      const int64_t step =
          has_deadline ? std::min(g_wait_left, deadline_ms - clock_ms()) : g_wait_left;
      advance_virtual_clock(step);
      g_wait_left -= step;
      continue;
    }
    if (g_next >= g_steps.size()) throw WindowClosed{};
    const ScriptStep& step = g_steps[g_next++];
    switch (step.kind) {
      case ScriptStep::Kind::Wait:
        g_wait_left = step.wait_ms;
        break;
      case ScriptStep::Kind::Break:
        throw BreakRequested{};
      case ScriptStep::Kind::Pointer:
        // A step like a key: ignored where the pointer means nothing, it still gets the shot
        // the next wait would have taken.
        push_pointer(step.pointer);
        if (!input::pointer_present()) take_shot();
        break;
      case ScriptStep::Kind::Press:
        push_key(step.key);
        // Keys pressed right after it are already waiting while the program works.
        while (g_next < g_steps.size() && g_steps[g_next].now) {
          const ScriptStep& next = g_steps[g_next++];
          if (next.kind == ScriptStep::Kind::Break) {
            input::request_break();
          } else {
            push_key(next.key);
          }
        }
        break;
    }
  }
}

class Headless final : public backend::Backend {
 public:
  int open() override { return grOk; }
  void close() override {}
  void present(bool) override {}
  bool wait(bool has_deadline, int64_t deadline_ms) override {
    return script_wait(has_deadline, deadline_ms);
  }
  int64_t clock_ms() override { return virtual_clock_ms(); }
  void beep() override {}
  void set_title(const std::string&) override {}
  bool keep_file(const std::string& path, const std::string& bytes) override {
    return replace_file(path, bytes);
  }
};

}  // namespace

namespace backend {
Backend& headless() {
  // Made at the first call: nothing of the backend runs before the program asks for it.
  static Headless instance;
  return instance;
}
}  // namespace backend

}  // namespace platform
