// The random keys and the slide show, through headless runs: the ranges of the draws, the
// 16k + 8 rule and the key that ends a show.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "tests/support/fixtures.h"
#include "tests/support/journal.h"
#include "tests/support/reference.h"
#include "tests/support/run.h"

namespace {

std::string Repete(const std::string& touches, int fois) {
  std::string s;
  for (int i = 0; i < fois; ++i) s += (i ? " " : "") + touches;
  return s;
}

// The portraits after the first one.
std::vector<Paire> Tires(const Partie& p) {
  auto v = Portraits(p.run);
  if (!v.empty()) v.erase(v.begin());
  return v;
}

TEST(ToucheAleatoire, XDrawsANumberInTheRangeAndABaseBelowIt) {
  const Partie p = Lance({1013, 170}, Repete("x X", 15));
  const auto tires = Tires(p);
  ASSERT_EQ(tires.size(), 30u);
  std::set<int32_t> nombres;
  for (const auto& [n, b] : tires) {
    EXPECT_GE(n, 150);
    EXPECT_LE(n, 2499);
    EXPECT_GE(b, 2);
    EXPECT_LT(b, n);
    nombres.insert(n);
  }
  EXPECT_GT(nombres.size(), 20u);
  EXPECT_EQ(PaireFinale(p), tires.back());
}

// x reseeds from the generator's next output plus the clock's hundredths times ten, then
// draws the number and its base: the pair follows from the time of the key alone. From seed 1
// the C standard's example generator gives 16838 first, so the seed is 16838 + 10 h; its next
// two outputs r1, r2 give n = 150 + trunc(r1 / 32768.0 * 2350), t = trunc(r2 / 32768.0 * n) and
// b = t mod (n - 2) + 2.
TEST(ToucheAleatoire, ReseedTakesTheHundredthsOfTheClock) {
  const struct {
    const char* attente;
    Paire paire;
  } cas[] = {
      {"", {1201, 366}},             // seed 16838: r1 14666, r2 9940, t 364
      {"wait:0.01 ", {1527, 779}},   // seed 16848: r1 19209, r2 16686, t 777
      {"wait:0.37 ", {1506, 1388}},  // seed 17208: r1 18919, r2 30167, t 1386
      {"wait:1.99 ", {557, 383}},    // seed 17828: r1 5677, r2 22437, t 381
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.attente);
    const Partie p = Lance({13, 5}, std::string(c.attente) + "x");
    EXPECT_EQ(Tires(p), std::vector<Paire>{c.paire});
  }
}

TEST(ToucheAleatoire, RangeOfLengthZeroAndTheSmallestNumbers) {
  const struct {
    Reglages reglages;
    std::set<Paire> possibles;
  } cas[] = {
      {{300, 0}, {}},      // every base of 300 below it
      {{2, 1}, {{2, 1}}},  // the base of 2 is 1
      {{3, 0}, {{3, 2}}},
      {{2, 2}, {{2, 1}, {3, 2}}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.reglages.debut);
    const Partie p = Lance({13, 5}, Repete("x", 12), c.reglages);
    const auto tires = Tires(p);
    ASSERT_EQ(tires.size(), 12u);
    for (const auto& [n, b] : tires) {
      if (c.possibles.empty()) {
        EXPECT_EQ(n, c.reglages.debut);
        EXPECT_GE(b, 2);
        EXPECT_LT(b, n);
      } else {
        EXPECT_TRUE(c.possibles.count({n, b})) << n << "," << b;
      }
    }
  }
}

TEST(ToucheAleatoire, VDrawsABaseForTheCurrentNumber) {
  const struct {
    Paire depart;
    std::set<int32_t> bases;  // all of them must come up
  } cas[] = {
      {{3, 1}, {2}},
      {{4, 1}, {2, 3}},
      {{2, 0}, {1}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.depart.first);
    const Partie p = Lance(c.depart, Repete("v V", 10));
    std::set<int32_t> vues;
    for (const auto& [n, b] : Tires(p)) {
      EXPECT_EQ(n, c.depart.first);
      vues.insert(b);
    }
    EXPECT_EQ(vues, c.bases);
  }
}

// c: a prime from the random number upward, and a single-period base not above its inverse.
TEST(ToucheAleatoire, CDrawsAPrimeWithASinglePeriodBase) {
  const struct {
    Reglages reglages;
    int32_t min, max;
  } cas[] = {{{150, 2350}, 151, 2503}, {{300, 0}, 307, 307}, {{2, 1}, 2, 2}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.reglages.debut);
    const Partie p = Lance({13, 5}, Repete("c C", 5), c.reglages);
    const auto tires = Tires(p);
    ASSERT_EQ(tires.size(), 10u);
    for (const auto& [n, b] : tires) {
      EXPECT_TRUE(ref::EstPremier(n)) << n;
      EXPECT_GE(n, c.min);
      EXPECT_LE(n, c.max);
      EXPECT_EQ(ref::Ordre(n, b), n - 1) << n << "," << b;
      EXPECT_GE(ref::Inverse(n, b), b) << n << "," << b;
    }
  }
}

// p, P and Ctrl+E on 1013: one of the four pairs of the 16k + 8 rule. Each show ends on the
// next key at once; F1 brings 1013 back.
TEST(ModeAleatoire, SixteenKPlusEightFrom1013) {
  const std::string galerie = Galerie({{1, {1013, 170, 11, 2}}});
  const Partie p =
      Lance({1013, 170}, Repete("p Right F1 P Right F1 Ctrl+E Right F1", 5), {}, galerie);
  const auto tires = Tires(p);
  ASSERT_EQ(tires.size(), 30u);
  const std::set<Paire> quatre = {{1016, 761}, {1024, 767}, {1016, 253}, {1008, 251}};
  std::set<Paire> vues;
  for (size_t i = 0; i < tires.size(); i += 2) {
    EXPECT_TRUE(quatre.count(tires[i])) << tires[i].first << "," << tires[i].second;
    vues.insert(tires[i]);
    EXPECT_EQ(tires[i + 1], (Paire{1013, 170}));  // the Right was not carried out
  }
  EXPECT_GE(vues.size(), 3u);
}

// The rule keeps the number within the work arrays and above 1: from 5527 a step of +8
// would climb without end, and from 8 a step of -8 would reach 0.
TEST(ModeAleatoire, SixteenKPlusEightStaysInRange) {
  const Partie haut = Lance({5527, 100}, "p wait:26 x");
  const auto tires = Tires(haut);
  ASSERT_GE(tires.size(), 5u);
  for (const auto& [n, b] : tires) {
    EXPECT_LE(n, 5528);
    EXPECT_GE(b, 1);
    EXPECT_LT(b, n);
  }

  const std::string galerie = Galerie({{1, {5, 2, 11, 2}}});
  const Partie bas = Lance({5, 2}, Repete("p x F1", 16), {}, galerie);
  int huit_un = 0;
  for (const auto& [n, b] : Tires(bas)) {
    EXPECT_GE(n, 5);
    EXPECT_LE(n, 16);
    EXPECT_GE(b, 1);
    EXPECT_LT(b, n);
    huit_un += (Paire{n, b} == Paire{8, 1});
  }
  EXPECT_GT(huit_un, 0) << "the step of -8 from 8 was never tried";
}

TEST(ModeAleatoire, SlideShowAdvancesWithTheClock) {
  const struct {
    const char* touche;
    bool nombre_fixe;
  } cas[] = {{"e", false}, {"E", true}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.touche);
    const Partie p = Lance({1013, 170}, std::string(c.touche) + " wait:22 x Right");
    const auto tires = Tires(p);
    // Pictures at 0, 5, 10, 15 and 20 seconds; x ends the show and is not carried out,
    // the Right after it is.
    ASSERT_EQ(tires.size(), 6u);
    std::set<int32_t> nombres;
    for (size_t i = 0; i + 1 < tires.size(); ++i) {
      const auto [n, b] = tires[i];
      if (c.nombre_fixe) {
        EXPECT_EQ(n, 1013);
      }
      EXPECT_GE(n, 150);
      EXPECT_LE(n, 2499);
      EXPECT_GE(b, 2);
      EXPECT_LT(b, n);
      nombres.insert(n);
    }
    EXPECT_EQ(nombres.size(), c.nombre_fixe ? 1u : 5u);
    const Paire dernier = tires[4];
    EXPECT_EQ(tires[5], (Paire{dernier.first, (dernier.second + 1) % dernier.first}));
    EXPECT_EQ(PaireFinale(p), tires[5]);
  }
}

// The pause ends when the whole-second clock has moved on by 5: a show started 0.7 s into a
// second draws its second picture 4.3 s later, its third at the tenth second.
TEST(ModeAleatoire, PauseCountsWholeSeconds) {
  const struct {
    const char* attente;
    size_t images;
  } cas[] = {{"wait:4.2", 1}, {"wait:4.4", 2}, {"wait:9.2", 2}, {"wait:9.4", 3}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.attente);
    const Partie p = Lance({1013, 170}, std::string("wait:0.7 E ") + c.attente + " x");
    EXPECT_EQ(Tires(p).size(), c.images);
  }
}

TEST(ModeAleatoire, EscRestoresThePairAndEndsTheProgram) {
  const Partie p = Lance({1013, 170}, "e wait:7 Esc Right Right");
  EXPECT_EQ(p.run.status, 0);
  EXPECT_EQ(Tires(p).size(), 2u);  // nothing drawn after Esc
  EXPECT_EQ(PaireFinale(p), (Paire{1013, 170}));
  EXPECT_EQ(EntreeFichier(p, 12), (Paire{7, 3}));
}

TEST(ModeAleatoire, EnterAndInsMemoriseThePairUnderF12) {
  for (const char* touche : {"Enter", "Ins"}) {
    SCOPED_TRACE(touche);
    const Partie p = Lance({1013, 170}, std::string("e ") + touche + " Right F12");
    const auto tires = Tires(p);
    ASSERT_EQ(tires.size(), 4u);
    const Paire r = tires[0];
    EXPECT_EQ(tires[1], r);  // drawn again after the store
    EXPECT_EQ(tires[2], (Paire{r.first, (r.second + 1) % r.first}));
    EXPECT_EQ(tires[3], r);
    EXPECT_EQ(EntreeFichier(p, 12), r);
    EXPECT_EQ(PaireFinale(p), r);
  }
}

// Any other key ends the show and is not carried out; a key already waiting while the
// picture is drawn ends it as soon as the portrait returns.
TEST(ModeAleatoire, OtherKeysKeepTheLastPair) {
  for (const char* touches : {"e x", "e now:x", "E now:Right", "p End"}) {
    SCOPED_TRACE(touches);
    const Partie p = Lance({1013, 170}, touches);
    const auto tires = Tires(p);
    ASSERT_EQ(tires.size(), 1u);
    EXPECT_EQ(PaireFinale(p), tires[0]);
    EXPECT_EQ(EntreeFichier(p, 12), (Paire{7, 3}));
  }
}

}  // namespace
