// The edit mode's list of single-period bases by the fast path against the literal one: the
// same console text, screen and log.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "pages/pages.h"
#include "tests/support/reference.h"
#include "tests/support/voies.h"

namespace {

void Compare(int32_t nombre, const std::string& touches) {
  SCOPED_TRACE(std::to_string(nombre) + " " + touches);
  static EcranCapte litteral, rapide;
  int32_t n1 = nombre, b1 = 2, n2 = nombre, b2 = 2;
  Dessin d;
  d.touches = touches;
  d.voie = Voie::Litterale;
  Capte(
      d, [&] { ModeEdition(n1, b1); }, litteral);
  d.voie = Voie::Rapide;
  Capte(
      d, [&] { ModeEdition(n2, b2); }, rapide);
  // The list is made for the prime on show, by the path chosen.
  const uint64_t listes = ref::EstPremier(n1) ? 1 : 0;
  ASSERT_EQ(litteral.Entrees(Passage::ListeEdition, Voie::Litterale), listes);
  ASSERT_EQ(rapide.Entrees(Passage::ListeEdition, Voie::Rapide), listes);
  ASSERT_EQ(Difference(litteral, rapide), "");
  ASSERT_EQ(n1, n2);
  ASSERT_EQ(b1, b2);
}

TEST(EditionVoieRapide, ListOfEveryPrimeBelow700) {
  for (int32_t p : ref::Premiers(700)) Compare(p, "Enter Enter Enter");
}

// Long lists (977 has more than 450 single-period bases), the largest primes, a typed number
// and composites.
TEST(EditionVoieRapide, LargePrimesAndTypedNumbers) {
  for (int32_t p : {977, 1013, 2311, 4621, 5483}) Compare(p, "Enter Enter Enter");
  Compare(7, "\"5501\" Enter \"3\" Enter");
  Compare(7, "\"5477\" Enter \"+4\" Enter");
  Compare(7, "\"5040\" Enter Enter Enter");
}

}  // namespace
