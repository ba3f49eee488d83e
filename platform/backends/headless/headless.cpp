// The headless backend: nothing to show or sound; the keys of the --keys script, pressed at
// the blocking waits, the shots taken there, and a virtual clock.
//
// Implements: open, close and present (nothing to do); wait (the script's next step, a shot
// first with --shot and a frame with --gif); clock_ms (the virtual clock, moved by wait:
// alone); beep (silent: the log has the bell); set_title (dropped); keep_file (the disk, as
// replace_file writes it). The script is read by input/script.cpp.
// Known limits: no time passes while the program works, so a drawing never sees a key
// arrive half-way unless the script says now:; the script used up ends the run as a closed
// window; reading_text, refresh_file and another_copy_running keep the seam's defaults.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "platform/backend.h"
#include "platform/files/safe_file.h"
#include "platform/images/png.h"
#include "platform/images/recording.h"
#include "platform/input/keyboard.h"
#include "platform/input/paste.h"
#include "platform/input/pointer.h"
#include "platform/input/script.h"
#include "platform/process/clock.h"
#include "platform/process/ends.h"
#include "platform/process/report.h"
#include "platform/screen/graphics.h"

namespace platform {

namespace {

// The one key script of a headless run and how far it has got.
std::vector<ScriptStep> g_steps;
std::size_t g_next = 0;
int64_t g_wait_left = 0;  // of the wait: token in progress
std::string g_shot_dir;
int g_shots = 0;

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
      case ScriptStep::Kind::Paste:
        push_paste(step.text);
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
