// The plan's key table, through headless key scripts.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "plan/plan.h"
#include "portrait/portrait.h"
#include "tests/support/headless.h"
#include "tests/support/reference.h"

namespace {

// Each full redraw writes one text starting with "Premier=" for a prime or "Nombre=" for a
// composite, so the sum counts the pictures drawn in full. A partial redraw writes neither.
int Complets(const Visite& v) {
  return v.compte_debut("Premier=") + v.compte_debut("Nombre=");
}

struct CasTouches {
  // Used as the test's name, so it may hold only letters and digits and must differ from row to
  // row.
  const char* nom;
  int32_t n, b;
  const char* touches;
  // The pair as AffichePlan leaves it in its reference arguments, which is how the plan hands its
  // result to the caller.
  int32_t n_fin, b_fin;
  int complets;  // full redraws, the first one included
  int bips;
};

// The case as failure messages and test lists show it.
void PrintTo(const CasTouches& c, std::ostream* os) {
  *os << "(" << c.n << ", " << c.b << ") \"" << c.touches << "\" -> (" << c.n_fin << ", " << c.b_fin
      << "), " << c.complets << " full redraws, " << c.bips << " bells";
}

std::string NomDuCas(const ::testing::TestParamInfo<CasTouches>& cas) {
  return cas.param.nom;
}

class PlanTouches : public ::testing::TestWithParam<CasTouches> {};

TEST_P(PlanTouches, PairRedrawsAndBeeps) {
  const CasTouches& c = GetParam();
  // The script must end with a key that leaves the plan, as every row's does.
  const Visite v = Visiter(c.n, c.b, c.touches);
  EXPECT_EQ(v.n, c.n_fin);
  EXPECT_EQ(v.b, c.b_fin);
  EXPECT_EQ(Complets(v), c.complets);
  EXPECT_EQ(v.compte("bell"), c.bips);
  // The prompt follows every redraw, full or partial.
  EXPECT_GE(v.compte_debut("Appuyez sur une touche"), 1);
}

// In the first row, the opening picture, Up and Alt+Up make 3 full redraws, while Right,
// Ctrl+Right and Left redraw in part. The list of 13 holds 2 and 6, so F2 gives 6 and F3 keeps 5.
// The picture of 2 on base 1 rings once by itself, so "-" at 2 adds no bell and Down there makes
// two. In the last row base 7 outlives both moves down to 5, then Right gives (7 + 1) mod 5 = 3.
INSTANTIATE_TEST_SUITE_P(
    Keys, PlanTouches,
    ::testing::Values(
        CasTouches{"EscGivesBackTheEntryPair", 13, 5, "Up Right Alt+Up Ctrl+Right Left Esc", 13, 5,
                   3, 0},
        CasTouches{"EnterKeepsThePair", 13, 5, "Up Right Enter", 14, 6, 2, 0},
        CasTouches{"EndKeepsThePair", 13, 5, "Right End", 13, 6, 1, 0},
        CasTouches{"F2TakesTheSecondMultiple", 13, 5, "F2", 13, 6, 1, 0},
        CasTouches{"F3BeyondTheListKeepsTheBase", 13, 5, "F3", 13, 5, 1, 0},
        CasTouches{"F1TakesTheOnlyMultiple", 7, 1, "F1", 7, 3, 1, 0},
        CasTouches{"F1WithoutMultiplesLeaves", 17, 5, "F1", 17, 5, 1, 0},
        CasTouches{"F1OnACompositeStays", 10, 3, "F1 F10 Enter", 10, 3, 3, 0},
        CasTouches{"RightWrapsToZero", 7, 6, "Right Enter", 7, 0, 1, 0},
        CasTouches{"LeftWrapsFromZero", 7, 0, "Left Enter", 7, 6, 1, 0},
        CasTouches{"PlusAcrossZeroStepsTheNumber", 10, 9, "+ Enter", 11, 0, 2, 1},
        CasTouches{"PlusInside", 10, 3, "+ Enter", 10, 4, 1, 0},
        CasTouches{"MinusAcrossZeroStepsTheNumber", 11, 1, "- Enter", 10, 0, 2, 1},
        CasTouches{"MinusAtTwoKeepsTheNumber", 2, 1, "- Enter", 2, 0, 1, 1},
        CasTouches{"DownAtTwoRedraws", 2, 1, "Down Enter", 2, 1, 2, 2},
        CasTouches{"AltUpAltDown", 13, 5, "Alt+Up Alt+Down Alt+Down Enter", 11, 5, 4, 0},
        CasTouches{"AltRightOnAPrimeIsPartial", 13, 2, "Alt+Right Enter", 13, 6, 1, 0},
        CasTouches{"AltRightWraps", 13, 11, "Alt+Right Enter", 13, 2, 1, 0},
        CasTouches{"AltLeftOnAPrimeIsPartial", 13, 2, "Alt+Left Enter", 13, 11, 1, 0},
        CasTouches{"AltLeftFromACompositeFromZero", 14, 0, "Alt+Left Enter", 13, 11, 2, 0},
        CasTouches{"CtrlRightStepsOneBelowSixty", 59, 0, "Ctrl+Right Enter", 59, 1, 1, 0},
        CasTouches{"CtrlRightStepsTwoAtSixty", 60, 0, "Ctrl+Right Enter", 60, 2, 1, 0},
        CasTouches{"CtrlRightStrides", 1013, 0, "Ctrl+Right Enter", 1013, 31, 1, 0},
        CasTouches{"CtrlLeftStrides", 1013, 0, "Ctrl+Left Enter", 1013, 982, 1, 0},
        CasTouches{"OtherKeyRedraws", 7, 3, "x F11 Enter", 7, 3, 3, 0},
        CasTouches{"BaseNotBelowTheNumber", 7, 7, "Down Down Right Enter", 5, 3, 3, 0}),
    NomDuCas);

// Moves by primes: the arrival is checked against its definition, by the reference.
TEST(PlanTouchesPremiers, CtrlUpTakesTenPrimesAndASmallSinglePeriodBase) {
  const Visite v = Visiter(7, 3, "Ctrl+Up Enter");
  EXPECT_EQ(v.n, 43);  // 11 13 17 19 23 29 31 37 41 43
  // An order of p - 1 = 42 means that the powers of the base run through all the nonzero residues:
  // a single period.
  EXPECT_EQ(ref::Ordre(43, v.b), 42);
  // Of two bases inverse to each other, the move takes the smaller.
  EXPECT_GE(ref::Inverse(43, v.b), v.b);
  // Searching down from 2, cyclically: nothing qualified on the way.
  for (int32_t g = 2; g != v.b; g = (g + 42) % 43)
    EXPECT_FALSE(ref::Ordre(43, g) == 42 && ref::Inverse(43, g) >= g) << g;
}

TEST(PlanTouchesPremiers, PgDnTakesFiftyPrimes) {
  const Visite v = Visiter(400, 5, "PgDn Enter");
  ASSERT_TRUE(ref::EstPremier(v.n));
  int entre = 0;
  // Counts the primes strictly between the arrival and 400. With the arrival itself, checked as
  // prime above, 49 makes fifty.
  for (int32_t m = v.n + 1; m < 400; ++m) entre += ref::EstPremier(m) ? 1 : 0;
  EXPECT_EQ(entre, 49);
  EXPECT_EQ(ref::Ordre(v.n, v.b), v.n - 1);
  EXPECT_GE(ref::Inverse(v.n, v.b), v.b);
}

TEST(PlanTouchesPremiers, AltRightAtTheCeilingGoesDownTo5483) {
  // No prime above 5500 is taken here, so the move to the right turns downwards and lands on 5483.
  const Visite v = Visiter(5500, 1, "Alt+Right Enter");
  EXPECT_EQ(v.n, 5483);
  EXPECT_EQ(ref::Ordre(5483, v.b), 5482);
  // With the full order checked above, this makes the arrival the smallest single-period base of
  // 5483.
  for (int32_t g = 2; g < v.b; ++g) EXPECT_NE(ref::Ordre(5483, g), 5482) << g;
  EXPECT_EQ(v.compte_debut("Nombre=5500"), 1);
  EXPECT_EQ(v.compte_debut("Premier=5483"), 1);
}

TEST(PlanTouchesPremiers, AltUpAt5483Gives5501DrawnAsAPrime) {
  const Visite v = Visiter(5483, 2, "Alt+Up Enter");
  EXPECT_EQ(v.n, 5501);
  const auto t = v.depuis("Premier=5501");
  ASSERT_FALSE(t.empty());
  // 5500 = 4 * 125 * 11. The text has 14 characters, hence its start 14 columns from the right
  // edge.
  EXPECT_TRUE(contient(t, 8 * (80 - 14), 435, 13, "p-1=2^2x5^3x11"));
  EXPECT_TRUE(contient(t, 8 * (80 - 10), 71, 15, "Symétrique"));
  // Counted over the whole visit: 5483 = 4 * 1370 + 3 is antisymmetric, 5501 = 4 * 1375 + 1 is
  // not, so the second picture must add none.
  EXPECT_EQ(v.compte_debut("AntiSymétrique"), 1);  // 5483
}

TEST(PlanTouchesSweep, KeyDuringThePrimeSweepCutsItAndActs) {
  const Visite v = Visiter(5500, 1, "Alt+Down now:Right Enter");
  EXPECT_EQ(v.n, 5483);
  // Alt+Down keeps base 1, and the key that cut the sweep then adds 1. Had the key been swallowed,
  // the base would still be 1.
  EXPECT_EQ(v.b, 2);
  const auto t = v.depuis("Premier=5483");
  ASSERT_FALSE(t.empty());
  // The right column comes before the sweep; the verdict is left out.
  EXPECT_EQ(v.compte_debut("Graine = "), 1);
  // "Sym" is searched anywhere in the text, which covers "Symétrique" as well as "AntiSymétrique".
  for (const auto& x : t) EXPECT_EQ(x.texte.find("Sym"), std::string::npos) << x.texte;
  // Right was then carried out as a partial redraw.
  EXPECT_EQ(t.back().texte, "Appuyez sur une touche");
  EXPECT_TRUE(contient(t, 1, 15, 2, "Base   =2"));
  // Still one: the Right key did not start the picture again.
  EXPECT_EQ(v.compte_debut("Premier="), 1);
}

TEST(PlanTouchesSweep, KeyDuringTheCompositeSweepsCutsThem) {
  const Visite v = Visiter(5500, 1, "Down now:Right Enter");
  EXPECT_EQ(v.n, 5499);
  EXPECT_EQ(v.b, 2);
  EXPECT_EQ(v.compte_debut("Nombre=5499"), 1);
  // A self-inverse residue far from 1 (1691 * 1691 = 520 * 5499 + 1): its tick was never
  // drawn.
  const auto p = ref::PointDe(1691, 5499, 239);
  // Radius 239 is reached by the ticks of self-inverse residues, so black here means that the
  // sweep stopped before this one.
  EXPECT_EQ(Pixel(p.x, p.y), 0);
}

TEST(PlanTouchesAide, HelpPageThenFullRedraw) {
  // Space leaves the help page and Enter the plan. The two full redraws are the opening one and
  // the one that restores the picture after the page.
  const Visite v = Visiter(7, 3, "h Space Enter");
  EXPECT_EQ(Complets(v), 2);
  EXPECT_EQ(v.n, 7);
  EXPECT_EQ(v.b, 3);
  EXPECT_GE(v.compte_debut("Affichage du plan"), 1);
}

}  // namespace
