#include "platform/platform.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/internal.h"

namespace platform {

namespace {
Config g_config;
backend::Backend* g_backend = nullptr;
// The pair on screen, for the window title and the screenshots' names.
std::string g_pair_name;
std::string g_caption;

void set_title(const std::string& title) {
  g_caption = title;
  backend::current().set_title(title);
}
}  // namespace

namespace backend {
Backend& current() {
  if (g_backend == nullptr) g_backend = &(g_config.headless ? headless() : screen());
  return *g_backend;
}
}  // namespace backend

void configure(const Config& config) {
  g_config = config;
  g_backend = &(config.headless ? backend::headless() : backend::screen());
  graphics_reset();
  console_reset();
  log::open(config.log_file);
  input::reset_keyboard();
  reset_virtual_clock();
  input::reset_headless(config.keys_script, config.shot_dir);
  random_seed(1);
  g_pair_name.clear();
  set_title("Portrait");
}

const Config& config() {
  return g_config;
}

void set_caption_pair(long number, long base, const std::string& screen) {
  g_pair_name = std::to_string(number) + "-" + std::to_string(base);
  const std::string pair = std::to_string(number) + " " + std::to_string(base);
  set_title(screen.empty() ? "Portrait " + pair : "Portrait - " + screen + " " + pair);
}

void set_caption(const std::string& screen) {
  set_title("Portrait - " + screen);
}

const std::string& caption() {
  return g_caption;
}

bool keep_file(const std::string& path, const std::string& bytes) {
  return backend::current().keep_file(path, bytes);
}

void close_log() {
  log::close();
}

std::string screenshot_stem() {
  return g_pair_name.empty() ? "portrait" : "portrait-" + g_pair_name;
}

void save_screenshot() {
  const std::string stem = screenshot_stem();
  for (int n = 0; n < 1000; ++n) {
    const std::string name = stem + (n == 0 ? "" : "-" + std::to_string(n)) + ".png";
    std::error_code error;
    if (std::filesystem::exists(name, error) || error) continue;
    save_screen_png(name);
    return;
  }
}

}  // namespace platform
