// The window title names the screen on show: the run below ends on that screen, its key
// script used up there.
#include "platform/process/title.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/support/fixtures.h"

namespace {

// One case: the keys played from the pair 1013 170, and the whole title expected once they are
// used up.
struct CasTitre {
  const char* touches;
  const char* titre;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CasTitre; without it a failing case would show as raw bytes.
void PrintTo(const CasTitre& c, std::ostream* os) {
  *os << c.touches << " -> " << c.titre;
}

class Titre : public ::testing::TestWithParam<CasTitre> {};

TEST_P(Titre, FollowsTheScreen) {
  const CasTitre& c = GetParam();
  // The title is read only after this run returns, so a case checks its last screen and none
  // passed on the way.
  const Partie p = Lance({1013, 170}, c.touches);
  EXPECT_EQ(platform::window_title(), c.titre);
}

// "End h Enter" expects the plan's title again, not the portrait's: leaving the help goes back to
// the screen it was opened from.
INSTANTIATE_TEST_SUITE_P(
    Ecrans, Titre,
    ::testing::Values(
        CasTitre{"Right", "Portrait 1013 171"}, CasTitre{"End", "Portrait - plan 1013 170"},
        CasTitre{"End Right Ctrl+Right", "Portrait - plan 1013 202"},
        CasTitre{"End Up", "Portrait - plan 1014 170"}, CasTitre{"End h", "Portrait - aide"},
        CasTitre{"End h Enter", "Portrait - plan 1013 170"},
        CasTitre{"End Esc", "Portrait 1013 170"}, CasTitre{"h", "Portrait - aide"},
        CasTitre{"a", "Portrait - table des caractères"}, CasTitre{".", "Portrait - édition"},
        CasTitre{"Ctrl+F2", "Portrait - enregistrement"},
        CasTitre{"Ctrl+F2 n", "Portrait 1013 170"},
        CasTitre{"Down Down Down i", "Portrait - pas d'inverse"},
        CasTitre{"Ins", "Portrait 1013 170 - rangé en F12"},
        CasTitre{"Ins Right", "Portrait 1013 171 - rangé en F12"},
        CasTitre{"/", "Portrait - fraction"}));

}  // namespace
