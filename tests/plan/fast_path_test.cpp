// The plan's fast sweeps against the literal ones: the same first screen (pixels, palette,
// log lines), whole or cut short by a key, for every small number and a sample of large ones.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "plan/plan.h"
#include "tests/support/reference.h"
#include "tests/support/voies.h"

namespace {

// The plan by the path named; its first picture's sweeps must have run by that path.
void Dessine(int32_t n, int32_t b, Voie voie, bool journal, const std::string& touches,
             int touche_apres, EcranCapte& e, std::pair<int32_t, int32_t>& paire) {
  Dessin d;
  d.voie = voie;
  d.journal = journal;
  d.touches = touches;
  d.touche_apres = touche_apres;
  Capte(
      d,
      [&] {
        paire = {n, b};
        AffichePlan(paire.first, paire.second);
      },
      e);
  const Passage balayage =
      ref::EstPremier(n) ? Passage::BalayagePremier : Passage::BalayagesComposee;
  ASSERT_GE(e.Entrees(balayage, voie), 1u) << NomVoie(voie);
}

// The plan on (n, b), left with the keys; with a log both ways, and without one.
void Compare(int32_t n, int32_t b, const std::string& touches = "Enter", int touche_apres = -1) {
  SCOPED_TRACE("plan (" + std::to_string(n) + ", " + std::to_string(b) + ") " + touches +
               ", key after " + std::to_string(touche_apres));
  static EcranCapte litteral, rapide, muet;
  std::pair<int32_t, int32_t> p1, p2, p3;
  Dessine(n, b, Voie::Litterale, true, touches, touche_apres, litteral, p1);
  Dessine(n, b, Voie::Rapide, true, touches, touche_apres, rapide, p2);
  ASSERT_EQ(Difference(litteral, rapide), "");
  ASSERT_EQ(p1, p2);
  Dessine(n, b, Voie::Rapide, false, touches, touche_apres, muet, p3);
  muet.journal = litteral.journal;
  ASSERT_EQ(Difference(litteral, muet), "");
  ASSERT_EQ(p1, p3);
}

// Both pictures for every number below 120, with bases of every kind.
TEST(PlanVoieRapide, EverySmallNumber) {
  for (int32_t n = 2; n < 120; ++n)
    for (int32_t b : {0, 1, 2, n / 2, n - 1, n, n + 3}) Compare(n, b);
}

// A key that arrives during a sweep ends it: the verdict of a prime is left out, and the key
// is then read as a command.
TEST(PlanVoieRapide, SweepsCutShort) {
  int i = 0;
  for (int32_t n = 2; n < 120; ++n) Compare(n, 3 % n, "Enter", (i++ * 7) % (n + 3));
}

TEST(PlanVoieRapide, LargeNumbersAndWalks) {
  const std::pair<int32_t, int32_t> cas[] = {{5501, 2}, {5500, 3},   {5040, 11}, {4951, 6},
                                             {4621, 5}, {2310, 221}, {3001, 2},  {1024, 5}};
  for (const auto& [n, b] : cas) Compare(n, b);
  for (const auto& [n, b] : cas) Compare(n, b, "Enter", n / 3);
  // Full and partial redraws after moves of the number and the base.
  Compare(1013, 170, "Up Alt+Down Right Ctrl+Right PgUp Down Left F1");
  Compare(720, 7, "Alt+Up Down Down + - Enter");
}

// Numbers 120 .. 5550 and bases 0 .. n + 1 drawn by a fixed generator, every other number
// moved down to a prime, whole or cut short somewhere in the sweep.
TEST(PlanVoieRapide, FixedRandomSample) {
  std::minstd_rand tirage(5501);
  const auto jusqua = [&](int32_t borne) {
    return static_cast<int32_t>(tirage() % static_cast<uint32_t>(borne + 1));
  };
  for (int k = 0; k < 12; ++k) {
    int32_t n = 120 + jusqua(5550 - 120);
    while (k % 2 == 1 && !ref::EstPremier(n)) --n;
    const int32_t b = jusqua(n + 1);
    Compare(n, b, "Enter", k % 2 == 0 ? -1 : jusqua(n));
  }
}

}  // namespace
