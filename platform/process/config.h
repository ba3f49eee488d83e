// The configuration of the platform layer for one run.
#pragma once
#include <string>

namespace platform {

struct Config {
  bool headless = false;
  std::string keys_script;  // headless: the key script (--keys)
  std::string shot_dir;     // headless: a PNG of the screen at each blocking wait (--shot)
  std::string log_file;     // a line per text, console output and bell (--log)
  std::string gif_file;     // headless: an animation of the shots (--gif)
  std::string font_dir = "/usr/share/consolefonts";
};

// The configuration given to configure (session.h).
const Config& config();
// Inside the platform layer: configure's.
void keep_config(const Config& config);

}  // namespace platform
