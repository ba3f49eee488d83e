#include "platform/images/recording.h"

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <memory>
#include <new>
#include <system_error>

#include "platform/files/kept_files.h"
#include "platform/files/safe_file.h"
#include "platform/images/gif.h"
#include "platform/process/report.h"
#include "platform/process/title.h"
#include "platform/screen/graphics.h"

namespace platform {

namespace {

constexpr int64_t kFrameGapMs = 100;  // at most 10 frames a second in the window

// The one recording of the process (--gif or Ctrl+G), fed from every screen shown.
std::unique_ptr<GifAnimation> g_animation;
std::string g_path;
// The title's words before the file, in the language of the screens: the program's to give.
std::string g_title_words;
bool g_failed = false;
bool g_window = false;     // Ctrl+G's recording, not --gif's
int64_t g_last_frame = 0;  // when the window's last new frame was taken
bool g_waiting = false;    // a screen came too soon after it

// SIGINT's handler is the process's: set by the signal, read at the window's next event.
volatile std::sig_atomic_t g_interrupted = 0;
struct sigaction g_previous_interrupt {};
bool g_catching = false;

void on_interrupt(int) {
  g_interrupted = 1;
}

void catch_interrupt(bool on) {
  if (on == g_catching) return;
  if (on) {
    struct sigaction action {};
    action.sa_handler = on_interrupt;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &g_previous_interrupt);
  } else {
    sigaction(SIGINT, &g_previous_interrupt, nullptr);
  }
  g_catching = on;
}

// The window's recording is named in the title.
void show_note() {
  set_recording_note(g_animation != nullptr && g_window ? g_title_words + g_path : "");
}

void open(const std::string& path, bool window) {
  g_animation = std::make_unique<GifAnimation>(kScreenWidth, kScreenHeight);
  g_path = path;
  g_window = window;
  g_waiting = false;
  show_note();
}

bool take(int64_t time_ms) {
  uint32_t palette[16];
  for (int i = 0; i < 16; ++i) palette[i] = palette_rgb(i);
  try {
    return g_animation->add(screen_pixels(), palette, time_ms);
  } catch (const std::bad_alloc&) {
    // A recording that outgrows the memory ends there; the program goes on.
    recording::stop();
    return false;
  }
}

// STEM.gif (the screenshot stem), or the first of STEM-1.gif, -2 ... that is free.
std::string free_name() {
  const std::string stem = screenshot_stem();
  for (int n = 0; n < 1000; ++n) {
    const std::string name = stem + (n == 0 ? "" : "-" + std::to_string(n)) + ".gif";
    std::error_code error;
    // A dangling link counts as taken: writing would follow it.
    if (std::filesystem::symlink_status(name, error).type() ==
        std::filesystem::file_type::not_found)
      return name;
  }
  return {};
}

}  // namespace

bool gif_write_failed() {
  return g_failed;
}

namespace recording {

void reset() {
  catch_interrupt(false);
  g_interrupted = 0;
  g_animation.reset();
  g_path.clear();
  g_title_words.clear();
  g_failed = false;
  g_window = false;
  g_waiting = false;
  show_note();
}

void start(const std::string& path) {
  open(path, false);
}

bool active() {
  return g_animation != nullptr;
}

void frame(int64_t time_ms) {
  if (g_animation != nullptr) take(time_ms);
}

bool stop() {
  if (g_animation == nullptr) return true;
  std::string bytes;
  bool encoded = false;
  try {
    encoded = g_animation->finish(bytes);
  } catch (const std::bad_alloc&) {
    bytes.clear();
  }
  if (!encoded) note_write_failure(EINVAL);  // no frame, or the encoder failed
  const bool written = encoded && keep_file(g_path, bytes);
  g_animation.reset();
  g_waiting = false;
  show_note();
  catch_interrupt(false);
  g_failed = !written;
  report_write(g_path, written, true);
  return written;
}

void toggle(int64_t now_ms) {
  if (g_animation != nullptr) {
    stop();
    return;
  }
  const std::string name = free_name();
  if (name.empty()) {
    note_write_failure("every name up to " + screenshot_stem() + "-999.gif is taken");
    report_write(screenshot_stem() + ".gif", false, true);
    return;
  }
  open(name, true);
  catch_interrupt(true);
  take(now_ms);
  g_last_frame = now_ms;
}

void offer(int64_t now_ms) {
  if (g_animation == nullptr || !g_window) return;
  if (now_ms - g_last_frame < kFrameGapMs) {
    g_waiting = true;
    return;
  }
  g_waiting = false;
  if (take(now_ms)) g_last_frame = now_ms;
}

int64_t due_ms() {
  return g_animation != nullptr && g_waiting ? g_last_frame + kFrameGapMs : -1;
}

bool interrupted() {
  return g_interrupted != 0;
}

void set_title_words(const std::string& words) {
  g_title_words = words;
  show_note();
}

}  // namespace recording

}  // namespace platform
