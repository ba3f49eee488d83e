// The environment's word that chooses the path, and the choice itself.
#include "common/state/voie.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// The word is compared as text, not read as a number: unset, empty and exactly "0" give Rapide,
// while "00" or " 0" give Litterale.
TEST(Voie, EnvironmentWord) {
  const struct {
    const char* valeur;
    Voie voie;
  } cas[] = {
      {nullptr, Voie::Rapide}, {"", Voie::Rapide},       {"0", Voie::Rapide},
      {"1", Voie::Litterale},  {"oui", Voie::Litterale}, {"00", Voie::Litterale},
      {" 0", Voie::Litterale}, {"0 ", Voie::Litterale},  {"2", Voie::Litterale},
  };
  for (const auto& c : cas)
    EXPECT_EQ(VoieDeEnvironnement(c.valeur), c.voie)
        << (c.valeur == nullptr ? "unset" : "\"" + std::string(c.valeur) + "\"");
}

// Each test runs in a process of its own: nothing has chosen yet but the environment.
TEST(Voie, StartsAsTheEnvironmentSays) {
  EXPECT_EQ(VoieChoisie(), VoieDeEnvironnement(std::getenv("PORTRAIT_LITTERAL")));
}

TEST(Voie, ChoiceHoldsUntilChangedAndIsCountedPerPath) {
  const Voie avant = VoieChoisie();
  // Litterale comes twice so that the choice is changed in both directions, whatever the
  // environment chose first.
  for (const Voie v : {Voie::Litterale, Voie::Rapide, Voie::Litterale}) {
    ChoisitVoie(v);
    EXPECT_EQ(VoieChoisie(), v);
    EXPECT_EQ(VoieLitterale(), v == Voie::Litterale);
  }
  ChoisitVoieLitterale(false);
  EXPECT_EQ(VoieChoisie(), Voie::Rapide);
  // The choice is shared by the whole process, so the one found at the start is put back.
  ChoisitVoie(avant);
  // The counters may already have moved, so the check is on the difference: one entry adds 1 to
  // the path it names and leaves the other as it was.
  const uint64_t l = Entrees(Passage::ListeEdition, Voie::Litterale);
  const uint64_t r = Entrees(Passage::ListeEdition, Voie::Rapide);
  CompteEntree(Passage::ListeEdition, Voie::Rapide);
  EXPECT_EQ(Entrees(Passage::ListeEdition, Voie::Litterale), l);
  EXPECT_EQ(Entrees(Passage::ListeEdition, Voie::Rapide), r + 1);
}

}  // namespace
