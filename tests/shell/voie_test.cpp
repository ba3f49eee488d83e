// Every place that parts takes the path chosen, and only that one: the portrait's census,
// the plan's sweeps of a composite and of a prime, the inverses of its multiples, the count
// of a prime's single-period bases, and the edit mode's list.
#include "common/state/voie.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "common/state/state.h"
#include "pages/pages.h"
#include "plan/plan.h"
#include "portrait/portrait.h"
#include "tests/support/voies.h"

namespace {

class Aiguillage : public testing::TestWithParam<Voie> {};

TEST_P(Aiguillage, EachPlaceTakesTheChosenPath) {
  const Voie voie = GetParam();
  const struct {
    const char* nom;
    Passage passage;
    const char* touches;
    std::function<void()> dessine;
  } cas[] = {
      {"portrait", Passage::Recensement, "",
       [] {
         gl_Recensement.Nb_PeriodeEntiere.assign(TAILLE_TABLEAUX, 0);
         gl_Recensement.Nb_Periode.assign(TAILLE_TABLEAUX, 0);
         gl_Recensement.Deja.assign(TAILLE_TABLEAUX, 0);
         Portrait(1013, 170);
       }},
      {"plan of a composite", Passage::BalayagesComposee, "Enter",
       [] {
         int32_t n = 100, b = 3;
         AffichePlan(n, b);
       }},
      {"plan of a prime", Passage::BalayagePremier, "Enter",
       [] {
         int32_t n = 1013, b = 3;
         AffichePlan(n, b);
       }},
      // 3 is a single-period base of 7 that divides 6.
      {"multiples of a prime", Passage::InverseMultiple, "Enter",
       [] {
         int32_t n = 7, b = 3;
         AffichePlan(n, b);
       }},
      {"abundance of a prime", Passage::Abondance, "",
       [] {
         gl_Recensement.Nb_PeriodeEntiere.assign(TAILLE_TABLEAUX, 0);
         gl_Recensement.Nb_Periode.assign(TAILLE_TABLEAUX, 0);
         gl_Recensement.Deja.assign(TAILLE_TABLEAUX, 0);
         Portrait(1013, 0);
       }},
      {"edit list", Passage::ListeEdition, "Enter Enter Enter",
       [] {
         int32_t n = 1013, b = 2;
         ModeEdition(n, b);
       }},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    Dessin d;
    d.voie = voie;
    d.journal = false;
    d.touches = c.touches;
    EcranCapte e;
    Capte(d, c.dessine, e);
    EXPECT_GE(e.Entrees(c.passage, voie), 1u);
    EXPECT_EQ(e.Entrees(c.passage, Autre(voie)), 0u);
  }
}

INSTANTIATE_TEST_SUITE_P(DeuxVoies, Aiguillage, testing::Values(Voie::Litterale, Voie::Rapide),
                         NomParametreVoie);

}  // namespace
