// The pages reached from the main key loop, in whole headless runs.
#include <gtest/gtest.h>

#include <vector>

#include "tests/support/fixtures.h"
#include "tests/support/journal.h"
#include "tests/support/run.h"

namespace {

TEST(PagesDansLaBoucle, EditModeSetsThePairOfTheNextPortrait) {
  const auto p = Lance({1013, 170}, ". \"7\" Enter \"4\" Enter Esc");
  EXPECT_EQ(p.run.status, 0);
  EXPECT_EQ(Portraits(p.run), (std::vector<Paire>{{1013, 170}, {7, 4}}));
  EXPECT_EQ(PaireFinale(p), (Paire{7, 4}));
}

// The closing key is the loop's last key: Esc ends the program after the redraw, any other
// key (F1 would recall gallery entry 1) only redraws.
TEST(PagesDansLaBoucle, CharacterTableHandsBackItsKey) {
  const struct {
    const char* touches;
    std::vector<Paire> portraits;
  } cas[] = {
      {"a Esc Right", {{1013, 170}, {1013, 170}}},
      {"A F1 Right", {{1013, 170}, {1013, 170}, {1013, 171}}},
  };
  for (const auto& c : cas) {
    const auto p = Lance({1013, 170}, c.touches);
    EXPECT_EQ(p.run.status, 0) << c.touches;
    EXPECT_TRUE(Dessine(p.run, "Appuyez sur une touche pour continuer")) << c.touches;
    EXPECT_EQ(Portraits(p.run), c.portraits) << c.touches;
  }
}

}  // namespace
