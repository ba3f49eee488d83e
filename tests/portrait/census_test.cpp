#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/state.h"
#include "platform/keyboard.h"
#include "portrait/portrait.h"
#include "tests/support/headless.h"
#include "tests/support/reference.h"

namespace {

using Census = HeadlessTest;

const std::string G = "█████████████";

// The texts from the census's first one on: the gauge's fraction or the first erasure.
std::vector<TexteJournal> Depuis(const std::vector<TexteJournal>& textes) {
  auto debut = std::find_if(textes.begin(), textes.end(), [](const TexteJournal& t) {
    return (t.y == 379 && t.couleur == 0) || (t.y == 15 && t.couleur == 5);
  });
  return {debut, textes.end()};
}

TEST_F(Census, TwoPeriodsOfSeven) {
  Portrait(7, 2);
  const std::vector<TexteJournal> attendu = {
      {1, 379, 0, G},
      {1, 393, 0, G},
      {1, 379, 13, "CptPer:0"},
      {1, 393, 13, "Fin à :6"},
      // k = 1
      {1, 113, 0, G},
      {1, 127, 0, G},
      {1, 113, 13, "Divid:1"},
      {1, 127, 13, "LngPer:3"},
      {1, 71, 13, "NoPer:1"},
      {1, 85, 13, "LngPer:3"},
      {1, 71, 0, G},
      {1, 85, 0, G},
      {1, 99, 0, G},
      {1, 71, 13, "NoPer:1"},
      {1, 85, 13, "LngPer:3"},
      {1, 99, 13, "DerDiv:1"},
      {1, 379, 0, G},
      {1, 379, 13, "CptPer:3"},
      // k = 2 lies on the first period
      {1, 113, 0, G},
      {1, 127, 0, G},
      {1, 113, 13, "Divid:2"},
      {1, 127, 13, "LngPer:3"},
      // k = 3 completes the count
      {1, 113, 0, G},
      {1, 127, 0, G},
      {1, 113, 13, "Divid:3"},
      {1, 127, 13, "LngPer:3"},
      {1, 71, 0, G},
      {1, 85, 0, G},
      {1, 99, 0, G},
      {1, 71, 13, "NoPer:2"},
      {1, 85, 13, "LngPer:3"},
      {1, 99, 13, "DerDiv:3"},
      {1, 379, 0, G},
      {1, 379, 13, "CptPer:6"},
      {1, 71, 0, G},
      {1, 71, 13, "NbPer:2"},
      {1, 239, 14, "Fin"},
  };
  EXPECT_EQ(Depuis(Textes()), attendu);
  EXPECT_EQ(etat.gl_NoPer, 2);
  EXPECT_EQ(etat.gl_NbDeja, 6);
  EXPECT_FALSE(Interrompu);
}

// Periods of one residue each, then an expansion that ends.
TEST_F(Census, TwelveBaseTenStopsAtTheFirstEnd) {
  Portrait(12, 10);
  const auto textes = Depuis(Textes());
  ASSERT_FALSE(textes.empty());
  EXPECT_EQ(textes.front(), (TexteJournal{608, 15, 5, "2/11"}));
  EXPECT_EQ(textes[1], (TexteJournal{1, 379, 0, G}));  // no reduced fraction
  std::vector<std::string> divid;
  for (const auto& t : textes)
    if (t.texte.rfind("Divid:", 0) == 0) divid.push_back(t.texte);
  EXPECT_EQ(divid, (std::vector<std::string>{"Divid:1", "Divid:2", "Divid:3"}));
  EXPECT_EQ(Commencant("NbPer"), (std::vector<TexteJournal>{{1, 71, 13, "NbPer:2"}}));
  EXPECT_TRUE(Commencant("Aie").empty());
  EXPECT_EQ(textes.back(), (TexteJournal{1, 239, 14, "Fin"}));
  // Single pixels at 4, 8 and the top; the gauge covers 2/11 of its width in colour 5.
  EXPECT_EQ(Pixel(509, 349), 15);
  EXPECT_EQ(Pixel(128, 350), 15);
  EXPECT_EQ(Pixel(319, 20), 15);
  for (int y = 1; y <= 3; ++y) {
    EXPECT_EQ(Pixel(398, y), 0);
    for (int x = 399; x <= 442; ++x) ASSERT_EQ(Pixel(x, y), 5) << x << "," << y;
    for (int x = 443; x < 640; ++x) ASSERT_EQ(Pixel(x, y), 2) << x << "," << y;
  }
}

TEST_F(Census, EveryExpansionEnds) {
  Portrait(8, 2);
  const std::vector<TexteJournal> attendu = {
      {616, 15, 5, "0/7"},
      {616, 29, 5, "0/1"},
      {265, 43, 15, "Toujours juste"},
      {1, 239, 14, "Fin"},
  };
  EXPECT_EQ(Depuis(Textes()), attendu);
  for (int y = 1; y <= 3; ++y) {
    EXPECT_EQ(Pixel(399, y), 5);
    EXPECT_EQ(Pixel(400, y), 2);
    EXPECT_EQ(Pixel(639, y), 2);
  }
  EXPECT_EQ(Pixel(319, 20), 15);
}

TEST_F(Census, SinglePeriodDrawsOnePolygon) {
  Portrait(7, 3);
  EXPECT_EQ(etat.gl_NoPer, 1);
  EXPECT_EQ(etat.gl_NbDeja, 6);
  EXPECT_TRUE(Commencant("NbPer").empty());
  // The corners of the polygon are each touched twice.
  for (int v = 1; v < 7; ++v) {
    const auto p = ref::PointDe(v, 7, 220);
    EXPECT_GE(Pixel(p.x, p.y), 3) << v;
  }
}

// Large pairs whose periods do not add up when cut short: only the waiting key stops them.
TEST_F(Census, WaitingKeyEndsTheCensusAfterTheCurrentDividend) {
  platform::push_key({'x', 0});
  Portrait(5500, 3);
  EXPECT_TRUE(Interrompu);
  EXPECT_EQ(Commencant("Divid:"), (std::vector<TexteJournal>{{1, 113, 13, "Divid:1"}}));
  EXPECT_EQ(Commencant("NbPer"), (std::vector<TexteJournal>{{1, 71, 13, "NbPer:0"}}));
  EXPECT_TRUE(Commencant("Aie").empty());
  EXPECT_FALSE(Ecrit("Fin"));
  EXPECT_EQ(Cloches(), 0);
  ASSERT_TRUE(platform::key_waiting());
  EXPECT_EQ(platform::read_key_raw(), 'x');
  EXPECT_FALSE(platform::key_waiting());
}

// A census that ends by itself at its first dividend still finishes that pass: the waiting
// key marks it interrupted, so "Fin" is not drawn.
TEST_F(Census, KeyTestRunsEvenOnTheLastPass) {
  platform::push_key({'y', 0});
  Portrait(7, 3);
  EXPECT_TRUE(Interrompu);
  EXPECT_TRUE(Ecrit("LngPer=6=p-1"));
  EXPECT_FALSE(Ecrit("Fin"));
  EXPECT_TRUE(Commencant("NbPer").empty());
  EXPECT_TRUE(platform::key_waiting());
}

}  // namespace
