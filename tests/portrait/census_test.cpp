#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/state/state.h"
#include "common/state/voie.h"
#include "platform/input/keyboard.h"
#include "portrait/portrait.h"
#include "tests/support/headless.h"
#include "tests/support/reference.h"
#include "tests/support/voies.h"

namespace {

// Each test runs by both paths, named, and checks that the one named is the one that ran.
class Census : public HeadlessTest, public testing::WithParamInterface<Voie> {
 protected:
  FinRecensement Dessine(int32_t n, int32_t b) {
    const uint64_t avant = Entrees(Passage::Recensement, GetParam());
    const FinRecensement fin = Portrait(n, b, GetParam());
    EXPECT_EQ(Entrees(Passage::Recensement, GetParam()), avant + 1);
    return fin;
  }
};

const std::string G = "█████████████";

// The texts from the census's first one on: the gauge's fraction or the first erasure.
std::vector<TexteJournal> Depuis(const std::vector<TexteJournal>& textes) {
  auto debut = std::find_if(textes.begin(), textes.end(), [](const TexteJournal& t) {
    return (t.y == 379 && t.couleur == 0) || (t.y == 15 && t.couleur == 5);
  });
  return {debut, textes.end()};
}

TEST_P(Census, TwoPeriodsOfSeven) {
  const FinRecensement fin = Dessine(7, 2);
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
  EXPECT_EQ(gl_Recensement.NoPer, 2);
  EXPECT_EQ(gl_Recensement.NbDeja, 6);
  EXPECT_EQ(fin, FinRecensement::Complet);
}

// Periods of one residue each, then an expansion that ends.
TEST_P(Census, TwelveBaseTenStopsAtTheFirstEnd) {
  Dessine(12, 10);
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

TEST_P(Census, EveryExpansionEnds) {
  Dessine(8, 2);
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

TEST_P(Census, SinglePeriodDrawsOnePolygon) {
  Dessine(7, 3);
  EXPECT_EQ(gl_Recensement.NoPer, 1);
  EXPECT_EQ(gl_Recensement.NbDeja, 6);
  EXPECT_TRUE(Commencant("NbPer").empty());
  // The corners of the polygon are each touched twice.
  for (int v = 1; v < 7; ++v) {
    const auto p = ref::PointDe(v, 7, 220);
    EXPECT_GE(Pixel(p.x, p.y), 3) << v;
  }
}

// Large pairs whose periods do not add up when cut short: only the waiting key stops them.
TEST_P(Census, WaitingKeyEndsTheCensusAfterTheCurrentDividend) {
  platform::push_key({'x', 0});
  EXPECT_EQ(Dessine(5500, 3), FinRecensement::Interrompu);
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
TEST_P(Census, KeyTestRunsEvenOnTheLastPass) {
  platform::push_key({'y', 0});
  EXPECT_EQ(Dessine(7, 3), FinRecensement::Interrompu);
  EXPECT_TRUE(Ecrit("LngPer=6=p-1"));
  EXPECT_FALSE(Ecrit("Fin"));
  EXPECT_TRUE(Commencant("NbPer").empty());
  EXPECT_TRUE(platform::key_waiting());
}

INSTANTIATE_TEST_SUITE_P(DeuxVoies, Census, testing::Values(Voie::Litterale, Voie::Rapide),
                         NomParametreVoie);

}  // namespace
