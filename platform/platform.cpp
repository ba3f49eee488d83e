#include "platform/platform.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/internal.h"
#include "platform/paste.h"
#include "platform/recording.h"
#include "platform/safe_file.h"

namespace platform {

namespace {
// The run's configuration and backend, and the window's title: one of each per process, set
// by configure and read by every platform call.
Config g_config;
backend::Backend* g_backend = nullptr;
// The pair on screen, for the window title and the screenshots' names.
std::string g_pair_name;
std::string g_caption = "Portrait";
std::string g_title = "Portrait";
// The title's own words, in the language of the screens.
constexpr const char* kSavedWords = " - enregistré : ";
constexpr const char* kNotSavedWords = " - non enregistré : ";
std::string g_saved_words = kSavedWords;
std::string g_not_saved_words = kNotSavedWords;

struct NotSaved {
  std::string file;
  bool image;
};
std::vector<NotSaved> g_not_saved;
// An output of the run (an image, the log) could not be written: the run ends with 1.
bool g_output_failed = false;
// The screenshot just written, named in the title for a few seconds.
constexpr int64_t kSavedNoteMs = 3000;
std::string g_saved;
int64_t g_saved_until = 0;
// Words of the program's: one shown as long as the screenshot's name, one at the end until
// it is set again.
std::string g_note;
int64_t g_note_until = 0;
std::string g_hint;

void update_title() {
  g_title = g_caption + recording::title_note();
  if (!g_saved.empty()) g_title += g_saved_words + g_saved;
  g_title += g_note;
  for (std::size_t i = 0; i < g_not_saved.size(); ++i)
    g_title += (i == 0 ? g_not_saved_words : ", ") + g_not_saved[i].file;
  if (backend::current().title_hints()) g_title += g_hint;
  backend::current().set_title(g_title);
}
}  // namespace

void set_title_words(const std::string& saved, const std::string& not_saved,
                     const std::string& recording) {
  g_saved_words = saved;
  g_not_saved_words = not_saved;
  recording::set_title_words(recording);
}

namespace backend {
Backend& current() {
  if (g_backend == nullptr) g_backend = &(g_config.headless ? headless() : screen());
  return *g_backend;
}
}  // namespace backend

void configure(const Config& config) {
  // A file size limit is a failed write like a full disk, told and survived, not a kill.
  std::signal(SIGXFSZ, SIG_IGN);
  g_config = config;
  g_backend = &(config.headless ? backend::headless() : backend::screen());
  graphics_reset();
  console_reset();
  input::reset_keyboard();
  input::reset_pointer();
  reset_paste();
  reset_virtual_clock();
  input::reset_headless(config.keys_script, config.shot_dir);
  recording::reset();
  if (config.headless && !config.gif_file.empty()) recording::start(config.gif_file);
  random_seed(1);
  g_pair_name.clear();
  g_caption = "Portrait";
  g_not_saved.clear();
  g_saved.clear();
  g_note.clear();
  g_hint.clear();
  g_saved_words = kSavedWords;
  g_not_saved_words = kNotSavedWords;
  g_output_failed = false;
  log::open(config.log_file);
  update_title();
}

namespace {
int (*g_end_without_display)() = nullptr;
}  // namespace

void on_display_lost(int (*end)()) {
  g_end_without_display = end;
}

int end_without_display() {
  if (g_end_without_display == nullptr) return 1;
  try {
    return g_end_without_display();
  } catch (...) {
    return 1;
  }
}

void note_output_failure() {
  g_output_failed = true;
}

bool output_failed() {
  return g_output_failed;
}

const Config& config() {
  return g_config;
}

void set_caption_pair(long number, long base, const std::string& screen) {
  g_pair_name = std::to_string(number) + "-" + std::to_string(base);
  const std::string pair = std::to_string(number) + " " + std::to_string(base);
  g_caption = screen.empty() ? "Portrait " + pair : "Portrait - " + screen + " " + pair;
  update_title();
}

void set_caption(const std::string& screen) {
  g_caption = "Portrait - " + screen;
  update_title();
}

void refresh_title() {
  update_title();
}

void expire_title_note() {
  const int64_t now = calendar_clock_ms();
  const bool saved = !g_saved.empty() && now >= g_saved_until;
  const bool note = !g_note.empty() && now >= g_note_until;
  if (!saved && !note) return;
  if (saved) g_saved.clear();
  if (note) g_note.clear();
  update_title();
}

int64_t title_note_due_ms() {
  if (!g_saved.empty() && !g_note.empty()) return std::min(g_saved_until, g_note_until);
  if (!g_saved.empty()) return g_saved_until;
  return g_note.empty() ? -1 : g_note_until;
}

void note_in_title(const std::string& words) {
  g_note = words;
  g_note_until = calendar_clock_ms() + kSavedNoteMs;
  update_title();
}

void set_title_hint(const std::string& words) {
  if (words == g_hint) return;
  g_hint = words;
  update_title();
}

const std::string& window_title() {
  return g_title;
}

bool report_write(const std::string& file, bool ok, bool image) {
  std::erase_if(g_not_saved,
                [&](const NotSaved& n) { return n.file == file || (ok && image && n.image); });
  if (!ok) {
    std::fprintf(stderr, "portrait: %s not saved: %s\n", file.c_str(),
                 last_write_failure().c_str());
    bell();
    g_not_saved.push_back({file, image});
  }
  update_title();
  return ok;
}

bool keep_file(const std::string& path, const std::string& bytes) {
  return backend::current().keep_file(path, bytes);
}

void refresh_kept_file(const std::string& path) {
  backend::current().refresh_file(path);
}

bool another_copy_running() {
  return backend::current().another_copy_running();
}

void flush_log() {
  log::flush();
}

std::string screenshot_stem() {
  return g_pair_name.empty() ? "portrait" : "portrait-" + g_pair_name;
}

void save_screenshot() {
  const std::string stem = screenshot_stem();
  for (int n = 0; n < 1000; ++n) {
    const std::string name = stem + (n == 0 ? "" : "-" + std::to_string(n)) + ".png";
    std::error_code error;
    // A dangling link counts as taken: writing would follow it.
    if (std::filesystem::symlink_status(name, error).type() !=
        std::filesystem::file_type::not_found)
      continue;
    if (report_write(name, save_screen_png(name), true)) {
      g_saved = name;
      g_saved_until = calendar_clock_ms() + kSavedNoteMs;
      update_title();
    }
    return;
  }
  note_write_failure("every name up to " + stem + "-999.png is taken");
  report_write(stem + ".png", false, true);
}

}  // namespace platform
