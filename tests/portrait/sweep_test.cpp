#include <gtest/gtest.h>

#include "platform/platform.h"
#include "portrait/portrait.h"
#include "tests/support/headless.h"

namespace {

using Sweep = HeadlessTest;

// Every pair of the small numbers, the base n included (the key loop can pass it), draws
// to its end: no hang, no shortfall of the counted periods, "Fin" last but for b = 0.
TEST_F(Sweep, EverySmallPairEndsWithFin) {
  for (int n = 2; n <= 32; ++n) {
    for (int b = 0; b <= n; ++b) {
      platform::configure(platform::Config(platform::config()));  // a fresh log
      Portrait(n, b);
      const auto textes = TextesVisibles();
      ASSERT_FALSE(textes.empty());
      const TexteJournal& dernier = textes[textes.size() - (b == 0 ? 2 : 1)];
      ASSERT_EQ(dernier.texte, "Fin") << n << "," << b;
      ASSERT_TRUE(Commencant("Aie").empty()) << n << "," << b;
      ASSERT_FALSE(Interrompu);
    }
  }
}

}  // namespace
