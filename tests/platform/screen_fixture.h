// A headless screen with the fonts read, for the graphics and console tests.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/graphics.h"
#include "platform/platform.h"

inline std::string test_font_dir() {
  const char* dir = std::getenv("PORTRAIT_FONT_DIR");
  return dir != nullptr ? dir : "/usr/share/consolefonts";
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
