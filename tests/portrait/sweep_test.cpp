#include <gtest/gtest.h>

#include "common/state/voie.h"
#include "platform/process/config.h"
#include "platform/session/session.h"
#include "portrait/portrait.h"
#include "tests/support/headless.h"
#include "tests/support/voies.h"

namespace {

class Sweep : public HeadlessTest, public testing::WithParamInterface<Voie> {};

// Every pair of the small numbers, the base n included (the key loop can pass it), draws
// to its end: no hang, no shortfall of the counted periods, "Fin" last but for b = 0.
TEST_P(Sweep, EverySmallPairEndsWithFin) {
  for (int n = 2; n <= 32; ++n) {
    for (int b = 0; b <= n; ++b) {
      platform::configure(platform::Config(platform::config()));  // a fresh log
      const FinRecensement fin = Portrait(n, b, GetParam());
      const auto textes = TextesVisibles();
      ASSERT_FALSE(textes.empty());
      const TexteJournal& dernier = textes[textes.size() - (b == 0 ? 2 : 1)];
      ASSERT_EQ(dernier.texte, "Fin") << n << "," << b;
      ASSERT_TRUE(Commencant("Aie").empty()) << n << "," << b;
      ASSERT_EQ(fin, FinRecensement::Complet);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(DeuxVoies, Sweep, testing::Values(Voie::Litterale, Voie::Rapide),
                         NomParametreVoie);

}  // namespace
