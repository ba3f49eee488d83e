// A headless screen driven by a key script, with its log read back.
#pragma once
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/graphics.h"
#include "platform/platform.h"
#include "tests/support/headless.h"

class PageTest : public ::testing::Test {
 protected:
  void TearDown() override { ecran_.reset(); }

  void Ouvre(const std::string& touches) {
    ecran_.emplace(touches);
    platform::initgraph();
    ASSERT_EQ(platform::graphresult(), platform::grOk);
  }

  std::vector<std::string> Journal() {
    platform::close_log();
    return ecran_->journal();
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

  std::optional<Headless> ecran_;
};
