#include "platform/platform.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/recording.h"

namespace platform {

namespace {
Config g_config;
// The pair on screen, for the window title and the screenshots' names.
std::string g_pair_name;
}  // namespace

void configure(const Config& config) {
  g_config = config;
  graphics_reset();
  console_reset();
  log::open(config.log_file);
  input::reset_keyboard();
  input::reset_clock();
  input::reset_headless(config.keys_script, config.shot_dir);
  recording::reset();
  if (config.headless && !config.gif_file.empty()) recording::start(config.gif_file);
  random_seed(1);
  g_pair_name.clear();
  input::window_set_title("Portrait");
}

const Config& config() {
  return g_config;
}

void set_caption_pair(long number, long base) {
  g_pair_name = std::to_string(number) + "-" + std::to_string(base);
  input::window_set_title("Portrait " + std::to_string(number) + " " + std::to_string(base));
}

void close_log() {
  log::close();
}

namespace input {

// portrait-N-B.png in the current folder, never over an existing file.
void save_screenshot() {
  const std::string stem = g_pair_name.empty() ? "portrait" : "portrait-" + g_pair_name;
  for (int n = 0; n < 1000; ++n) {
    const std::string name = stem + (n == 0 ? "" : "-" + std::to_string(n)) + ".png";
    std::error_code error;
    if (std::filesystem::exists(name, error) || error) continue;
    save_screen_png(name);
    return;
  }
}

}  // namespace input

}  // namespace platform
