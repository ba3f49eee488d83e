#include "platform/session/session.h"

#include <csignal>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/backend.h"
#include "platform/console/console.h"
#include "platform/files/safe_file.h"
#include "platform/images/png.h"
#include "platform/images/recording.h"
#include "platform/input/keyboard.h"
#include "platform/input/paste.h"
#include "platform/input/pointer.h"
#include "platform/process/clock.h"
#include "platform/process/log.h"
#include "platform/process/report.h"
#include "platform/process/title.h"
#include "platform/screen/graphics.h"

namespace platform {

namespace {
// The run's backend: one per process, chosen by configure.
backend::Backend* g_backend = nullptr;
}  // namespace

namespace backend {
// One run's count, set by its backend, started again by configure.
int g_presents_to_skip = 0;

Backend& current() {
  if (g_backend == nullptr) g_backend = &(config().headless ? headless() : screen());
  return *g_backend;
}
}  // namespace backend

void configure(const Config& config) {
  // A file size limit is a failed write like a full disk, told and survived, not a kill.
  std::signal(SIGXFSZ, SIG_IGN);
  keep_config(config);
  g_backend = &(config.headless ? backend::headless() : backend::screen());
  backend::skip_presents(0);
  graphics_reset();
  console_reset();
  input::reset_keyboard();
  input::reset_pointer();
  reset_paste();
  reset_virtual_clock();
  backend::reset_headless(config.keys_script, config.shot_dir);
  recording::reset();
  if (config.headless && !config.gif_file.empty()) recording::start(config.gif_file);
  random_seed(1);
  reset_title();
  reset_output_failure();
  log::on_failure(report_output_failure);
  log::open(config.log_file);
  refresh_title();
}

void close_run() {
  recording::stop();
  closegraph();
}

void set_title_words(const std::string& saved, const std::string& not_saved,
                     const std::string& recording) {
  set_title_note_words(saved, not_saved);
  recording::set_title_words(recording);
  // A failure told before the words came (the log's, at configure) is told again with them.
  refresh_title();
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
    if (report_write(name, save_screen_png(name), true)) note_screenshot(name, calendar_clock_ms());
    return;
  }
  note_write_failure("every name up to " + stem + "-999.png is taken");
  report_write(stem + ".png", false, true);
}

}  // namespace platform
