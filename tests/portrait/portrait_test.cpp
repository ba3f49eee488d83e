/*
 * Runs Portrait(n, b) from start to end and checks what it leaves behind: the log of texts and
 * bells, some pixels and the hardware palette. The first tests compare the whole log in order; the
 * later ones pick out the lines that change when n is composite, when b is 0, 1 or a multiple of
 * n, or when n crosses a limit. PointEtiquette and NiveauPalette are also called directly, as
 * their rounding and threshold order are easy to disturb.
 */
#include "portrait/portrait.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/state/state.h"
#include "platform/process/config.h"
#include "platform/screen/graphics.h"
#include "platform/session/session.h"
#include "tests/support/headless.h"

namespace {

using Palettes = HeadlessTest;
using PortraitScreen = HeadlessTest;

// Written in colour 0 over a line, it blanks 13 cells of 8 pixels, x from 1 to 104.
const std::string G = "█████████████";  // the erase text as the log shows it

TEST_F(PortraitScreen, SevenBaseThree) {
  Portrait(7, 3);
  // Each entry is x, y, colour and text. The powers of 3 modulo 7 are 3, 2, 6, 4, 5, 1, hence a
  // single period of length 6. The inverse is 5, since 3 * 5 = 15 = 2 * 7 + 1, and 5 is 3^5 = 243
  // = 34 * 7 + 5.
  const std::vector<TexteJournal> attendu = {
      {1, 29, 2, "Base=3+7n"},
      {1, 449, 13, "3 premier"},
      {316, 0, 14, "0"},
      {497, 90, 7, "1"},
      {543, 283, 7, "2"},
      {414, 446, 7, "3"},
      {214, 446, 7, "4"},
      {85, 283, 7, "5"},
      {131, 90, 7, "6"},
      {1, 43, 13, "BInv=5+7n"},
      {1, 463, 13, "5 premier"},
      {1, 1, 2, "Prem=7"},
      {1, 15, 13, "p-1=2x3"},
      {1, 407, 14, "Graine = 3"},
      {1, 421, 2, "3≡(3^1)7"},
      {1, 435, 2, "5≡(3^5)7"},
      {600, 435, 15, "3*2=6"},
      {544, 15, 2, "Nb bases = 2"},
      {472, 1, 14, "Abondance=33.3333333%"},
      {560, 29, 13, "Abond.=2/6"},
      {560, 43, 13, "Abond.=1/3"},
      {1, 379, 0, G},
      {1, 393, 0, G},
      {1, 379, 13, "CptPer:0"},
      {1, 393, 13, "Fin à :6"},
      {1, 71, 13, "LngPer=6=p-1"},
      {1, 85, 14, "Seule periode"},
      {1, 379, 0, G},
      {1, 393, 0, G},
      {1, 239, 14, "Fin"},
  };
  // Whole vectors are compared, so a line that is moved, recoloured, added or written in another
  // order fails the test.
  EXPECT_EQ(Textes(), attendu);
  EXPECT_EQ(Cloches(), 0);
  // The hardware palette of the smallest numbers, colour 15 untouched.
  const uint8_t palette0[16] = {0, 0, 54, 9, 9, 9, 9, 7, 0, 0, 4, 4, 24, 52, 36, 63};
  EXPECT_TRUE(std::equal(palette0, palette0 + 16, platform::palette_values()));
  // The erasures blanked "Fin à :6": none of its pixels remain.
  for (int y = 393; y < 401; ++y)
    for (int x = 1; x < 105; ++x) ASSERT_EQ(Pixel(x, y), 0) << x << "," << y;
}

TEST_F(PortraitScreen, ThreeBaseTwoIsItsOwnInverse) {
  // 2 * 2 = 4 = 3 + 1, so the base is its own inverse and the BInv line takes colour 15 instead of
  // 13.
  Portrait(3, 2);
  const std::vector<TexteJournal> attendu = {
      {1, 29, 2, "Base=2+3n"},
      {1, 449, 13, "2 premier"},
      {316, 0, 14, "0"},
      {517, 349, 7, "1"},
      {111, 350, 7, "2"},
      {1, 43, 15, "BInv=2+3n"},
      {1, 463, 13, "2 premier"},
      {1, 1, 2, "Prem=3"},
      {1, 15, 13, "p-1=2"},
      {1, 407, 14, "Graine = 2"},
      {1, 421, 2, "2≡(2^1)3"},
      {1, 435, 2, "2≡(2^1)3"},
      {600, 435, 15, "2*1=2"},
      {584, 421, 5, "2*1=2 !"},
      {544, 15, 2, "Nb bases = 1"},
      {472, 1, 14, "Abondance=50.0000000%"},
      {560, 29, 13, "Abond.=1/2"},
      {560, 43, 13, "Abond.=1/2"},
      {1, 379, 0, G},
      {1, 393, 0, G},
      {1, 379, 13, "CptPer:0"},
      {1, 393, 13, "Fin à :2"},
      {1, 71, 13, "LngPer=2=p-1"},
      {1, 85, 14, "Seule periode"},
      {1, 379, 0, G},
      {1, 393, 0, G},
      {1, 239, 14, "Fin"},
  };
  EXPECT_EQ(Textes(), attendu);
  // The two beeps come just before the line of the larger factor.
  const auto journal = Journal();
  const auto ligne = std::find(journal.begin(), journal.end(), "text 584 421 5 2*1=2 !");
  ASSERT_NE(ligne, journal.end());
  // Needed before stepping back two entries, which must not go past the start of the journal.
  ASSERT_GE(ligne - journal.begin(), 2);
  EXPECT_EQ(*(ligne - 1), "bell");
  EXPECT_EQ(*(ligne - 2), "bell");
  EXPECT_EQ(Cloches(), 2);
}

TEST_F(PortraitScreen, CompositeShowsItsFactorsAndNoPrimeLines) {
  Portrait(12, 10);
  const auto textes = TextesVisibles();
  const std::vector<TexteJournal> debut = {
      {1, 29, 2, "Base=10+12n"},  {1, 449, 13, "10=2x5"}, {316, 0, 14, "0"},
      {430, 32, 7, "1"},          {517, 119, 7, "2"},     {550, 239, 7, "3"},
      {517, 349, 7, "4"},         {430, 437, 7, "5"},     {310, 470, 7, "6"},
      {198, 437, 7, "7"},         {111, 350, 7, "8"},     {79, 230, 7, "9"},
      {111, 119, 7, "10"},        {198, 32, 7, "11"},     {1, 1, 2, "12=2^2x3"},
      {1, 15, 13, "Non premier"},
  };
  // Guards the range of 16 entries taken on the next line: the base, its factors, twelve labels
  // and two lines about n.
  ASSERT_GE(textes.size(), debut.size());
  EXPECT_EQ(std::vector<TexteJournal>(textes.begin(), textes.begin() + 16), debut);
  // Most of these go with a prime n. BInv has nothing to show either, as 10 and 12 share the
  // factor 2.
  for (const char* absent : {"Graine", "Nb bases", "Abond", "BInv", "Prem="})
    EXPECT_TRUE(Commencant(absent).empty()) << absent;
  for (const auto& t : textes) EXPECT_EQ(t.texte.find("≡"), std::string::npos) << t;
  EXPECT_TRUE(Ecrit("Fin"));
}

TEST_F(PortraitScreen, BaseZeroEndsAtOnce) {
  Portrait(7, 0);
  const auto textes = TextesVisibles();
  ASSERT_GE(textes.size(), 3u);
  const std::vector<TexteJournal> fin = {{1, 239, 15, "Fin"}, {265, 43, 15, "Toujours juste"}};
  // In base 0 the order is "Fin" and then "Toujours juste", both in colour 15.
  EXPECT_EQ(std::vector<TexteJournal>(textes.end() - 2, textes.end()), fin);
  EXPECT_EQ(textes[0], (TexteJournal{1, 29, 15, "Base=7n"}));
  EXPECT_TRUE(Commencant("BInv").empty());
  EXPECT_TRUE(Commencant("CptPer").empty());
  // The seed depends on 7 and not on the base, so its line is still written.
  EXPECT_TRUE(Commencant("Graine = 3").size() == 1);
  for (const auto& t : textes) EXPECT_EQ(t.texte.find("≡"), std::string::npos) << t;
  // Residue 0 at radius 220, the top of the circle, is the point drawn for base 0.
  EXPECT_EQ(Pixel(319, 20), 15);
}

TEST_F(PortraitScreen, BaseOneIsItsOwnInverse) {
  Portrait(7, 1);
  EXPECT_EQ(Commencant("BInv"), (std::vector<TexteJournal>{{1, 43, 15, "BInv=1+7n"}}));
  EXPECT_EQ(Commencant("1 premier"), (std::vector<TexteJournal>{{1, 463, 13, "1 premier"}}));
  // Row 449 is where the factors of the base go. Base 1 writes nothing there, though its inverse
  // does get "1 premier" in row 463.
  for (const auto& t : TextesVisibles()) EXPECT_NE(t.y, 449) << t;
  // Period 1 against a logarithm not prime to 6: the colour stays 13, no bell.
  EXPECT_EQ(Commencant("1≡"),
            (std::vector<TexteJournal>{{1, 421, 13, "1≡(3^6)7"}, {1, 435, 13, "1≡(3^6)7"}}));
  EXPECT_EQ(Cloches(), 0);
  // In base 1 every remainder repeats at once, so each k from 1 to 6 is a period of its own.
  EXPECT_EQ(Commencant("NbPer"), (std::vector<TexteJournal>{{1, 71, 13, "NbPer:6"}}));
}

TEST_F(PortraitScreen, AbundanceOfTwoKeepsItsWidth) {
  Portrait(2, 1);
  // The space before 0 keeps the number ten characters wide, like 33.3333333.
  EXPECT_EQ(Commencant("Abondance"),
            (std::vector<TexteJournal>{{472, 1, 14, "Abondance= 0.0000000%"}}));
}

// Labels up to 60 and radius 220 below 62; neither from 62 on.
TEST_F(PortraitScreen, LabelsAndRadiusChangeAtSixtyTwo) {
  Portrait(61, 0);
  int labels = 0;
  // Label 0 has colour 14, so counting colour 7 gives the labels 1 to 60.
  for (const auto& t : TextesVisibles()) labels += t.couleur == 7;
  EXPECT_EQ(labels, 60);
  EXPECT_TRUE(Ecrit("60"));
  EXPECT_EQ(Pixel(319, 20), 15);
  // Removes the white pixel that 61 left at (319, 20), which must be black for 62, where the top
  // of the circle is at y = 1.
  platform::clearviewport();
  Portrait(62, 0);
  EXPECT_EQ(Pixel(319, 1), 15);
  EXPECT_EQ(Pixel(319, 20), 0);
  EXPECT_FALSE(Ecrit("61"));
}

struct Etiquette {
  int k, n, x, y;
};

// Labels sit on rounding edges: 240 - 240 cos(pi/2) is just below 240, and so on.
TEST(PointEtiquette, UsesItsOwnFormulas) {
  // The two sides are not mirror images: 3/12 sits at y 239 but 9/12 at 230, and 4/12 at 349 but
  // 8/12 at 350. One side cannot be derived from the other.
  const Etiquette cas[] = {{3, 12, 550, 239}, {4, 12, 517, 349}, {8, 12, 111, 350},
                           {9, 12, 79, 230},  {6, 12, 310, 470}, {1, 7, 497, 90}};
  for (const auto& c : cas) {
    const Point p = PointEtiquette(c.k, c.n);
    EXPECT_EQ(p.x, c.x) << c.k << "/" << c.n;
    EXPECT_EQ(p.y, c.y) << c.k << "/" << c.n;
  }
}

struct Palier {
  int n, p1, p2, p3, niveau;
};

TEST_F(Palettes, PaletteLevelsAtTheirThresholds) {
  // A number equal to a threshold already belongs to the higher level. With 5000, 3200, 2500, the
  // number 4000 is past the third threshold but below the first, and being below the first
  // decides: level 0.
  const Palier cas[] = {
      {2499, 2500, 3200, 5000, 0},
      {2500, 2500, 3200, 5000, 1},
      {3200, 2500, 3200, 5000, 2},
      {5000, 2500, 3200, 5000, 3},
      {5499, 2500, 3200, 5000, 3},
      // Unordered thresholds: the later tests win.
      {4000, 5000, 3200, 2500, 0},
      {3000, 100, 3500, 2000, 1},
  };
  for (const auto& c : cas) {
    etat.gl_Palier1 = c.p1;
    etat.gl_Palier2 = c.p2;
    etat.gl_Palier3 = c.p3;
    EXPECT_EQ(NiveauPalette(c.n), c.niveau) << c.n;
  }
  const uint8_t materiel[4][16] = {
      {0, 0, 54, 9, 9, 9, 9, 7, 0, 0, 4, 4, 24, 52, 36, 63},
      {0, 0, 54, 54, 9, 9, 9, 7, 0, 0, 4, 4, 24, 52, 36, 63},
      {0, 0, 54, 54, 54, 9, 9, 7, 7, 0, 0, 4, 24, 52, 36, 63},
      {0, 0, 54, 0, 54, 0, 9, 7, 54, 9, 0, 36, 24, 52, 36, 63},
  };
  // The table above ended with unordered thresholds; the portraits below need the ordered ones to
  // reach all four levels.
  etat.gl_Palier1 = 2500;
  etat.gl_Palier2 = 3200;
  etat.gl_Palier3 = 5000;
  const int n[4] = {2499, 2500, 3200, 5000};
  for (int niveau = 0; niveau < 4; ++niveau) {
    // Base 0 keeps the drawing short; the palette follows n.
    Portrait(n[niveau], 0);
    EXPECT_TRUE(std::equal(materiel[niveau], materiel[niveau] + 16, platform::palette_values()))
        << "palette " << niveau;
  }
}

// Bases whose residue is 0, or that lie above n: nothing hangs, the logarithms are those of
// the residues and the lines show the values as they are.
TEST_F(PortraitScreen, BasesOutsideTheResiduesOfAPrime) {
  // 7 leaves 2 modulo 5, so its logarithm is that of 2, yet the line shows 7. The inverse is 3, as
  // 7 * 3 = 21 = 4 * 5 + 1, and 2^3 = 8 leaves 3.
  Portrait(5, 7);
  EXPECT_EQ(Commencant("7≡"), (std::vector<TexteJournal>{{1, 421, 2, "7≡(2^1)5"}}));
  EXPECT_EQ(Commencant("3≡"), (std::vector<TexteJournal>{{1, 435, 2, "3≡(2^3)5"}}));
  EXPECT_TRUE(Ecrit("Fin"));

  for (int b : {5, 10}) {
    // Starts the screen afresh for each base. The portrait of 7 wrote lines with "≡", which the
    // checks below must not find.
    platform::configure(platform::Config(platform::config()));
    platform::initgraph();
    Portrait(5, b);
    bool logarithme = false, produit = false;
    for (const auto& t : TextesVisibles()) {
      logarithme |= t.texte.find("≡") != std::string::npos;
      produit |= t.texte.find('*') != std::string::npos;
    }
    EXPECT_FALSE(logarithme) << b;
    EXPECT_FALSE(produit) << b;
    EXPECT_TRUE(Commencant("BInv").empty());
    EXPECT_EQ(Commencant("Toujours juste").size(), 1u);
    // A base that is a multiple of n ends with "Fin" in colour 14 as the last text, unlike base 0
    // itself.
    EXPECT_EQ(Textes().back(), (TexteJournal{1, 239, 14, "Fin"}));
  }
}

}  // namespace
