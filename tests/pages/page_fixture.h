// A headless screen driven by a key script, with its log read back.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/graphics.h"
#include "platform/platform.h"
#include "tests/support/run.h"

class PageTest : public ::testing::Test {
 protected:
  void TearDown() override {
    platform::closegraph();
    if (!dir_.empty()) std::filesystem::remove_all(dir_);
  }

  void Ouvre(const std::string& touches) {
    if (dir_.empty()) dir_ = make_temp_dir();
    platform::Config config;
    config.headless = true;
    config.keys_script = touches;
    config.log_file = dir_ + "/log";
    if (const char* fonts = std::getenv("PORTRAIT_FONT_DIR")) config.font_dir = fonts;
    platform::configure(config);
    platform::initgraph();
    ASSERT_EQ(platform::graphresult(), platform::grOk);
  }

  std::vector<std::string> Journal() {
    platform::close_log();
    std::istringstream in(read_file(dir_ + "/log"));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  // Every console output, one after the other; the log shows a line break by its glyph.
  std::string Console() {
    const std::string saut = "\u25D9";
    std::string texte;
    for (const auto& r : Journal())
      if (r.rfind("console ", 0) == 0) texte += r.substr(8);
    for (auto i = texte.find(saut); i != std::string::npos; i = texte.find(saut, i))
      texte.replace(i, saut.size(), "\n");
    return texte;
  }

  int Bips() {
    int n = 0;
    for (const auto& r : Journal()) n += r == "bell";
    return n;
  }

  std::string dir_;
};
