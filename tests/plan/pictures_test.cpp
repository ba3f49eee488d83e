// The two pictures of the plan: texts through the log, ticks and lines through pixels.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "plan/plan.h"
#include "platform/screen/line.h"
#include "portrait/pen.h"
#include "portrait/portrait.h"
#include "tests/support/headless.h"
#include "tests/support/reference.h"

namespace {

// The pixels of the tick of residue k, from radius r1 in to 215, that lie beyond the radius
// `hors` (where no radial line reaches) have the colour.
void ExpectTick(int32_t n, int32_t k, int r1, int couleur, int hors = 221) {
  // The ends come from the reference geometry, so a tick drawn at the wrong angle or radius shows
  // up as a wrong pixel.
  const auto a = ref::PointDe(k, n, r1), z = ref::PointDe(k, n, 215);
  platform::walk_line(a.x, a.y, z.x, z.y, [&](int32_t x, int32_t y) {
    // Radial lines stop at radius 220 and may cross the inner part of a tick, so by default only
    // pixels beyond 221 count. Squared distances avoid a root. Callers pass 0 to test a tick over
    // its whole length.
    if ((x - 319) * (x - 319) + (y - 240) * (y - 240) <= hors * hors) return;
    EXPECT_EQ(Pixel(x, y), couleur) << "residue " << k << " at " << x << "," << y;
  });
}

// 10 is composite and 3 has the inverse 7, since 3 * 7 = 21 leaves 1, so the base and its inverse
// get ticks at different places.
TEST(PlanComposite, TextsTicksAndRadialLines) {
  const Visite v = Visiter(10, 3, "Enter");
  const auto t = v.textes();
  EXPECT_TRUE(contient(t, 1, 1, 2, "Nombre=10"));
  EXPECT_TRUE(contient(t, 1, 15, 13, "n=2x5"));
  EXPECT_TRUE(contient(t, 1, 29, 2, "Base=3"));
  EXPECT_TRUE(contient(t, 1, 43, 13, "BaseInv=7"));
  EXPECT_TRUE(contient(t, 1, 57, 13, "TotPer=9"));
  EXPECT_TRUE(contient(t, 1, 463, 13, "Appuyez sur une touche"));
  EXPECT_EQ(v.n, 10);
  EXPECT_EQ(v.b, 3);

  // Only the self-inverse residues reach radius 238 and 239.
  for (int32_t k = 1; k < 10; ++k) {
    // True for 1 and for 9, as 9 * 9 = 81 leaves 1. The ticks of the base and of its inverse end
    // at radius 237, which leaves 238 and 239 to these two residues.
    const bool auto_inverse = k * k % 10 == 1;
    for (int r : {238, 239}) {
      const auto p = ref::PointDe(k, 10, r);
      EXPECT_EQ(Pixel(p.x, p.y), auto_inverse ? 13 : 0) << "residue " << k << " radius " << r;
    }
  }
  ExpectTick(10, 3, 237, 15);
  ExpectTick(10, 7, 237, 2);

  // Residue 1 is prime to 10: its line runs to the centre. Residue 5 keeps 1/9 of it.
  const auto un = ref::PointDe(1, 10, 220);
  // Only "not black" is required, because lines that share pixels near the centre can change the
  // colour there.
  platform::walk_line(un.x, un.y, 319, 240,
                      [](int32_t x, int32_t y) { EXPECT_NE(Pixel(x, y), 0) << x << "," << y; });
  const auto cinq = ref::PointDe(5, 10, 220);
  // Residue 5 of 10 is half a turn from residue 0, so its line is vertical. The checks below look
  // at column 319 alone and depend on that.
  ASSERT_EQ(cinq.x, 319);
  // The end of the line, a ninth of the way from the rim to the centre. With the rim at y = 460
  // this is 460 - 220 / 9 = 435.6, cut to 435. The pixel at fin - 1 lies one step nearer the
  // centre and must be black.
  const int fin = static_cast<int>((240 - cinq.y) * (1.0 / 9) + cinq.y);
  EXPECT_EQ(Pixel(319, fin), 2);  // touched once from black
  EXPECT_EQ(Pixel(319, fin - 1), 0);
  EXPECT_EQ(Pixel(319, 300), 0);

  // TotPer = n - 1: the bar is magenta all the way.
  EXPECT_EQ(Pixel(399, 2), 5);
  EXPECT_EQ(Pixel(639, 2), 5);
}

TEST(PlanComposite, BaseZeroHasNoInverse) {
  const Visite v = Visiter(10, 0, "Enter");
  const auto t = v.textes();
  EXPECT_TRUE(contient(t, 1, 43, 7, "Pas d'inverse"));
  EXPECT_TRUE(contient(t, 1, 57, 13, "TotPer=0"));
  EXPECT_EQ(v.compte_debut("BaseInv"), 0);
  ExpectTick(10, 0, 237, 14, 0);
  // With TotPer at 0 the bar has magenta in its first column, 399, and colour 2 from the next one
  // on. The three rows 1 to 3 are all tested.
  for (int y = 1; y <= 3; ++y) {
    EXPECT_EQ(Pixel(399, y), 5);
    EXPECT_EQ(Pixel(400, y), 2);
    EXPECT_EQ(Pixel(639, y), 2);
  }
}

TEST(PlanComposite, PartialRedrawMovesTheTicks) {
  // 3 has the inverse 7; 4 has none.
  const Visite v = Visiter(10, 3, "Right Enter");
  EXPECT_EQ(v.b, 4);
  // A single "Nombre=" in the whole run shows that moving the base did not redraw the full
  // picture. The texts from "Base=4" on therefore belong to the partial redraw.
  EXPECT_EQ(v.compte_debut("Nombre="), 1);
  const auto t = v.depuis("Base=4");
  EXPECT_TRUE(contient(t, 1, 43, 7, "Pas d'inverse"));
  EXPECT_TRUE(contient(t, 1, 57, 13, "TotPer=4"));
  // Ticks 3 and 7 must be black again, while 4, which shares the factor 2 with 10 and has no
  // inverse, gets its tick in 14 instead of 15.
  ExpectTick(10, 3, 237, 0);
  ExpectTick(10, 7, 237, 0);
  ExpectTick(10, 4, 237, 14);
}

// Both old ticks are blanked before the new ones are drawn: Alt+Right moves the base of 7
// from 3 onto its inverse 5, and the blanking of the old inverse tick must not wipe out the
// new base tick.
TEST(PlanPartielle, NewBaseOnTheOldInverseKeepsItsTick) {
  const Visite v = Visiter(7, 3, "Alt+Right Enter");
  EXPECT_EQ(v.b, 5);
  // The two residues swap roles, since 3 * 5 = 15 leaves 1 modulo 7: 5 is now the base in 15 and 3
  // its inverse in 2. Blanking the old inverse after drawing the new base would leave 5 black.
  ExpectTick(7, 5, 237, 15);
  ExpectTick(7, 3, 237, 2);
}

// The places of the last ticks survive a full redraw and are blanked on the new circle:
// after (7, 3), the inverse place 5 is blanked on the circle of 8, cutting into the tick of
// the self-inverse residue 5, whose outer end stays.
TEST(PlanPartielle, OldPlacesBlankedOnTheNewCircle) {
  const Visite v = Visiter(7, 3, "Up Enter");
  ASSERT_EQ(v.n, 8);
  ExpectTick(8, 5, 237, 0);
  // Blanking starts at radius 237, so a self-inverse tick, which begins at 239, keeps its outer
  // end. Residue 5 is one, as 25 leaves 1 modulo 8.
  const auto bout = ref::PointDe(5, 8, 239);
  EXPECT_EQ(Pixel(bout.x, bout.y), 13);
  // Residue 7 is self-inverse too, 49 being 6 * 8 + 1, but was not the place of an old tick, so it
  // stays whole.
  ExpectTick(8, 7, 237, 13);
}

struct Attendu {
  int x, y, couleur;
  std::string texte;
};

// The expected texts need not be complete: a text in neither list goes unnoticed. What must not
// appear has to be named in absents.
struct CasPremier {
  int32_t n, b;
  std::vector<Attendu> textes;
  std::vector<std::string> absents;  // beginnings of texts that must not be drawn
  int bips;
};

// GoogleTest finds this function by the type of its argument, so it must stay in the same
// namespace as CasPremier. Without it a failing case would be printed as raw bytes.
void PrintTo(const CasPremier& c, std::ostream* os) {
  *os << "(" << c.n << ", " << c.b << "), " << c.textes.size() << " texts, " << c.bips << " bells";
}

// GoogleTest accepts only letters, digits and underscores here and needs a different name for each
// case, hence "Premier7Base3". Two cases with the same pair would clash.
std::string NomPremier(const ::testing::TestParamInfo<CasPremier>& cas) {
  return "Premier" + std::to_string(cas.param.n) + "Base" + std::to_string(cas.param.b);
}

class PlanPremier : public ::testing::TestWithParam<CasPremier> {};

TEST_P(PlanPremier, PictureListAndVerdict) {
  const CasPremier& c = GetParam();
  const Visite v = Visiter(c.n, c.b, "Enter");
  const auto t = v.textes();
  EXPECT_TRUE(contient(t, 1, 1, 2, "Premier=" + std::to_string(c.n)));
  EXPECT_TRUE(contient(t, 1, 463, 13, "Appuyez sur une touche"));
  for (const auto& a : c.textes)
    EXPECT_TRUE(contient(t, a.x, a.y, a.couleur, a.texte))
        << a.texte << " at " << a.x << "," << a.y << " in " << a.couleur;
  // Only beginnings are compared, so "Symé" can be refused for 7 although "AntiSymétrique" is
  // expected there.
  for (const auto& absent : c.absents) EXPECT_EQ(v.compte_debut(absent), 0) << absent;
  EXPECT_EQ(v.compte("bell"), c.bips);
}

// Right-aligned texts start at 8 * (80 - length).
constexpr int D(int longueur) {
  // The screen is 80 cells of 8 pixels wide, so a text of 5 characters starts at 600. The length
  // counts characters, not bytes: "Symétrique" is 10 despite its accent.
  return 8 * (80 - longueur);
}

// For the odd primes here, the multiples are the divisors of p-1 that are single-period bases,
// each shown with its inverse. For 13 these are 2 and 6: 2 * 7 = 14 and 6 * 11 = 66 both leave 1.
// No divisor of 16 qualifies for 17, so the heading and the F1 line are absent. 13 and 17 leave 1
// when divided by 4 and are symmetric; 3 and 7 leave 3 and are antisymmetric. The prime 2 is the
// one case with a bell.
INSTANTIATE_TEST_SUITE_P(Primes, PlanPremier,
                         ::testing::Values(CasPremier{2,
                                                      1,
                                                      {{D(5), 435, 13, "p-1=1"},
                                                       {1, 15, 2, "Base   =1"},
                                                       {1, 29, 5, "BaseInv=1"},
                                                       {1, 43, 14, "Période unique"},
                                                       {1, 57, 15, "1*1=1"},
                                                       {D(10), 57, 14, "Graine = 3"},
                                                       {D(12), 15, 14, "Nb bases = 0"},
                                                       {D(21), 1, 14, "Abondance= 0.0000000%"},
                                                       {D(10), 29, 13, "Abond.=0/1"},
                                                       {D(10), 43, 13, "Abond.=0/1"},
                                                       {1, 85, 15, "Multiples:"},
                                                       {1, 99, 14, "1/1"},
                                                       {1, 449, 15, "F1 => 1"},
                                                       {D(10), 71, 5, "Symétrique"}},
                                                      {"AntiSym", "ASym"},
                                                      1},
                                           CasPremier{3,
                                                      2,
                                                      {{D(21), 1, 14, "Abondance=50.0000000%"},
                                                       {D(10), 29, 13, "Abond.=1/2"},
                                                       {1, 99, 14, "2/2"},
                                                       {1, 449, 15, "F1 => 2"},
                                                       {1, 29, 5, "BaseInv=2"},
                                                       {D(14), 71, 15, "AntiSymétrique"}},
                                                      {"Symé", "ASym"},
                                                      0},
                                           CasPremier{7,
                                                      3,
                                                      {{D(7), 435, 13, "p-1=2x3"},
                                                       {1, 29, 13, "BaseInv=5"},
                                                       {1, 43, 14, "Période unique"},
                                                       {1, 57, 15, "3*2=6"},
                                                       {D(10), 57, 14, "Graine = 3"},
                                                       {D(12), 15, 14, "Nb bases = 2"},
                                                       {D(21), 1, 14, "Abondance=33.3333333%"},
                                                       {D(10), 29, 13, "Abond.=2/6"},
                                                       {D(10), 43, 13, "Abond.=1/3"},
                                                       {1, 85, 15, "Multiples:"},
                                                       {1, 99, 15, "3/5"},
                                                       {1, 449, 15, "F1 => 3"},
                                                       {D(14), 71, 15, "AntiSymétrique"}},
                                                      {"Symé", "ASym", "5*"},
                                                      0},
                                           CasPremier{13,
                                                      5,
                                                      {{D(9), 435, 13, "p-1=2^2x3"},
                                                       {1, 29, 13, "BaseInv=8"},
                                                       {D(12), 15, 14, "Nb bases = 4"},
                                                       {D(11), 29, 13, "Abond.=4/12"},
                                                       {D(10), 43, 13, "Abond.=1/3"},
                                                       {1, 99, 15, "2/7"},
                                                       {1, 113, 15, "6/11"},
                                                       {1, 449, 15, "F1 à F2 => multiples"},
                                                       {D(10), 71, 15, "Symétrique"}},
                                                      {"AntiSym", "ASym", "Période", "Et d'autre"},
                                                      0},
                                           CasPremier{17,
                                                      3,
                                                      {{D(7), 435, 13, "p-1=2^4"},
                                                       {D(12), 15, 14, "Nb bases = 8"},
                                                       {D(11), 29, 13, "Abond.=8/16"},
                                                       {D(10), 43, 13, "Abond.=1/2"},
                                                       {D(10), 71, 15, "Symétrique"}},
                                                      {"Multiples:", "F1", "AntiSym", "ASym", "3*"},
                                                      0}),
                         NomPremier);

TEST(PlanPremier4951, TenMultiplesThenTheMarker) {
  const Visite v = Visiter(4951, 6, "Enter");
  const auto t = v.textes();
  EXPECT_TRUE(contient(t, D(16), 435, 13, "p-1=2x3^2x5^2x11"));
  EXPECT_TRUE(contient(t, 1, 85, 15, "Multiples:"));
  // Divisors of 4950 in rising order, the order of the rows on the screen. They take all ten rows,
  // from y = 99 to 225, and the marker comes one step lower, at 239.
  const int32_t multiples[10] = {6, 15, 22, 30, 55, 75, 198, 275, 495, 990};
  int couleur_ticks = -1;
  for (int r = 0; r < 10; ++r) {
    // The search does not stop at the first match, so if several texts share the row's place, the
    // last one drawn is examined.
    const TexteJournal* ligne = nullptr;
    for (const auto& x : t)
      if (x.x == 1 && x.y == 99 + 14 * r) ligne = &x;
    ASSERT_NE(ligne, nullptr) << "rank " << r;
    const std::string tete = std::to_string(multiples[r]) + "/";
    ASSERT_EQ(ligne->texte.rfind(tete, 0), 0u) << ligne->texte;
    const int32_t inv = std::stoi(ligne->texte.substr(tete.size()));
    // The inverse is read from the screen and checked by its definition, so the test needs no
    // table of inverses.
    EXPECT_EQ(int64_t{multiples[r]} * inv % 4951, 1);
    EXPECT_EQ(ligne->couleur, inv <= multiples[r] ? 14 : 15);
    // The loop leaves the colour that goes with the last multiple. 990 * 5 = 4950 is one short of
    // 4951, so the inverse of 990 is 4951 - 5 = 4946, which is larger than 990 and gives 13.
    couleur_ticks = inv <= multiples[r] ? 5 : 13;
  }
  // 2475 finds the list full: the marker in the colour of the ticks of 990.
  EXPECT_EQ(v.compte_debut("Et d'autre..."), 1);
  EXPECT_TRUE(contient(t, 1, 239, couleur_ticks, "Et d'autre..."));
  EXPECT_TRUE(contient(t, 1, 449, 15, "F1 à F10 => multiples"));
  EXPECT_TRUE(contient(t, D(14), 71, 15, "AntiSymétrique"));
  EXPECT_EQ(v.compte("bell"), 0);
}

TEST(PlanPremier, SinglePeriodBasesGetRadialLinesAndMultiplesTicks) {
  // Base 1 is its own inverse, so its ticks stay at residue 1 and leave those of 3 and 5
  // uncovered.
  Visiter(7, 1, "Enter");
  // 3 and 5 are the single-period bases of 7: lines from the centre to radius 220.
  for (int32_t k = 1; k < 7; ++k) {
    const auto p = ref::PointDe(k, 7, 220);
    if (k == 3 || k == 5) {
      platform::walk_line(319, 240, p.x, p.y, [&](int32_t x, int32_t y) {
        EXPECT_NE(Pixel(x, y), 0) << "residue " << k << " at " << x << "," << y;
      });
    } else {
      // At radius 150 the residues of 7 are far apart, so a lit pixel here could not come from a
      // neighbour's line.
      const auto q = ref::PointDe(k, 7, 150);
      EXPECT_EQ(Pixel(q.x, q.y), 0) << "residue " << k;
    }
  }
  // The pair (3, 5) is marked from 239 to 215 in colour 13.
  ExpectTick(7, 3, 239, 13);
  // 3 and 5 are inverses of each other, so one pair marks both residues in the same colour.
  ExpectTick(7, 5, 239, 13);
}

TEST(PlanPremier, BaseZeroOfAPrime) {
  const Visite v = Visiter(7, 0, "Enter");
  const auto t = v.depuis("Premier=");
  EXPECT_TRUE(contient(t, 1, 29, 5, "BaseInv=0"));
  // Exactly one such text: the line in colour 5 is not accompanied by another one giving a
  // different inverse.
  EXPECT_EQ(v.compte_debut("BaseInv="), 1);
  EXPECT_EQ(v.compte_debut("Période"), 0);
  EXPECT_EQ(v.compte_debut("0*"), 0);
  // Both ticks at the top; the inverse's, drawn last, in colour 5.
  ExpectTick(7, 0, 237, 5, 0);
}

// The base is not reduced when the number goes down: 7 stays 7 instead of becoming 0, although
// both name the same residue. The picture must still treat it as a base without an inverse or a
// period.
TEST(PlanPremier, DownFromEightSevenGivesSevenSeven) {
  const Visite v = Visiter(8, 7, "Down Enter");
  EXPECT_EQ(v.n, 7);
  EXPECT_EQ(v.b, 7);
  const auto t = v.depuis("Premier=7");
  // An empty list would let the loop below pass without testing a single text.
  ASSERT_FALSE(t.empty());
  EXPECT_TRUE(contient(t, 1, 15, 2, "Base   =7"));
  EXPECT_TRUE(contient(t, 1, 29, 7, "BaseInv=0"));
  for (const auto& x : t) {
    EXPECT_EQ(x.texte.find('*'), std::string::npos) << x.texte;
    EXPECT_NE(x.texte, "Période unique");
  }
  // Residue 7 of 7 falls just left of the top: its tick is at x = 318, the inverse's at 319.
  EXPECT_EQ(PointResidu(7, 7, 237).x, 318);
  EXPECT_EQ(PointResidu(7, 7, 215).x, 318);
  // One column separates the two places, so here both ticks can be seen, the base in 15 and its
  // inverse in 2. With base 0 they coincide and the inverse's tick covers the other.
  ExpectTick(7, 7, 237, 15, 0);
  ExpectTick(7, 0, 237, 2, 0);
}

}  // namespace
