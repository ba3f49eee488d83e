// A headless screen with the fonts read, for the graphics and console tests.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/graphics.h"
#include "platform/platform.h"

inline std::string test_font_dir() {
  const char* dir = std::getenv("PORTRAIT_FONT_DIR");
  return dir != nullptr ? dir : "/usr/share/consolefonts";
}

// A new empty folder for one test's files.
inline std::string scratch_dir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "portrait-gfx-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  return pattern;
}

inline platform::Config headless_config() {
  platform::Config config;
  config.headless = true;
  config.font_dir = test_font_dir();
  return config;
}

class ScreenTest : public ::testing::Test {
 protected:
  void SetUp() override { open(headless_config()); }
  void TearDown() override { platform::closegraph(); }

  static void open(const platform::Config& config) {
    platform::configure(config);
    platform::initgraph();
    ASSERT_EQ(platform::graphresult(), platform::grOk)
        << platform::grapherrormsg(platform::graphresult());
  }

  static int pixel(int x, int y) { return platform::getpixel(x, y); }
  // How many pixels of the screen are not colour 0.
  static int lit_pixels() {
    int count = 0;
    for (int i = 0; i < platform::kScreenWidth * platform::kScreenHeight; ++i)
      count += platform::screen_pixels()[i] != 0;
    return count;
  }
};

// The same with a log file, read back line by line.
class LoggedScreenTest : public ScreenTest {
 protected:
  void SetUp() override {
    dir_ = scratch_dir();
    platform::Config config = headless_config();
    config.log_file = dir_ + "/log";
    open(config);
  }
  void TearDown() override {
    ScreenTest::TearDown();
    std::filesystem::remove_all(dir_);
  }
  std::vector<std::string> log() const {
    std::ifstream in(dir_ + "/log");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  std::string dir_;
};
