// The End key of the main loop opens the plan on the current pair and draws the portrait of
// the pair the plan gives back.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/run.h"

namespace {

std::string Init(int nombre, int base) {
  std::string s;
  const int valeurs[7] = {nombre, base, 150, 2350, 2500, 3200, 5000};
  for (int v : valeurs) s += "x\r\n" + std::to_string(v) + "\r\n";
  return s + "\r\nx\r\nx\r\nx\r\n";
}

TEST(PlanEndKey, ThePlanChangesTheCurrentPair) {
  const std::string dir = make_temp_dir();
  write_file(dir + "/INIT.TXT", Init(8, 7));
  // Space: the page about the missing gallery file. In the plan, Down gives (7, 7) and F1
  // leaves with the multiple 3.
  const RunResult run = run_program(dir, {"--keys", "Space End Down F1 Esc"});
  EXPECT_EQ(run.status, 0);
  bool plan = false, portrait_apres = false;
  for (const auto& line : run.log) {
    plan = plan || line == "text 1 1 2 Premier=7";
    portrait_apres = portrait_apres || (plan && line.rfind("text 1 29 2 Base=3", 0) == 0);
  }
  EXPECT_TRUE(plan);
  EXPECT_TRUE(portrait_apres) << "no portrait of base 3 after the plan";
  // The end sequence saved the pair left by the plan.
  const std::string init = read_file(dir + "/INIT.TXT");
  EXPECT_NE(init.find("\r\n7\r\nEn base:\r\n3\r\n"), std::string::npos) << init;
  std::filesystem::remove_all(dir);
}

}  // namespace
