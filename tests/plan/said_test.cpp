// What the plan tells a page beside its screen: the symmetry verdict it draws, against the
// single-period bases found here by their orders.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plan/plan.h"
#include "platform/channel/channel.h"
#include "tests/support/headless.h"

namespace {

// What the plan said when it left, on one visit of (n, b) with the keys.
std::string DitParLePlan(int32_t n, int32_t b, const std::string& touches) {
  std::string dit;
  Filme(touches, [&] {
    platform::channel::listen(true);
    AffichePlan(n, b);
    const auto& valeurs = platform::channel::said();
    const auto trouve = valeurs.find("symmetry");
    dit = trouve == valeurs.end() ? "" : trouve->second;
  });
  return dit;
}

bool Premier(int32_t n) {
  for (int32_t d = 2; d * d <= n; ++d)
    if (n % d == 0) return false;
  return n >= 2;
}

int32_t Ordre(int32_t n, int32_t k) {
  int32_t x = k % n;
  for (int32_t e = 1; e <= n; ++e, x = x * k % n)
    if (x == 1) return e;
  return 0;
}

TEST(PlanSays, TheSymmetryVerdict) {
  for (int32_t n = 2; n <= 110; ++n) {
    if (!Premier(n)) continue;
    std::vector<bool> unique(static_cast<std::size_t>(n), false);
    for (int32_t k = 1; k < n; ++k) unique[static_cast<std::size_t>(k)] = Ordre(n, k) == n - 1;
    bool symetrique = true, antisymetrique = true;
    for (int32_t k = 1; k < n; ++k) {
      if (!unique[static_cast<std::size_t>(k)]) continue;
      if (unique[static_cast<std::size_t>(n - k)])
        antisymetrique = false;
      else
        symetrique = false;
    }
    const char* attendu = symetrique && antisymetrique ? "both"
                          : symetrique                 ? "symmetric"
                          : antisymetrique             ? "antisymmetric"
                                                       : "asymmetric";
    EXPECT_EQ(DitParLePlan(n, 1, "Enter"), std::string("\"") + attendu + "\"") << n;
  }
}

// A move of the base keeps the verdict on screen and in what is said; a sweep cut short
// draws none and says none; a composite has none.
TEST(PlanSays, NoVerdictDrawnNoneSaid) {
  EXPECT_EQ(DitParLePlan(13, 2, "Right Right Enter"), "\"symmetric\"");
  EXPECT_EQ(DitParLePlan(5500, 1, "Alt+Down now:Right Enter"), "");
  EXPECT_EQ(DitParLePlan(7, 3, "Up Enter"), "");
}

}  // namespace
