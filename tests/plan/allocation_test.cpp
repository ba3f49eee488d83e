// li_PerUniq cannot be obtained: the plan clears the screen, says so and ends the program.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "common/screen.h"
#include "common/state.h"
#include "plan/plan.h"
#include "tests/support/headless.h"

#if defined(__SANITIZE_ADDRESS__)
#define PLAN_SANS_REMPLACEMENT 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PLAN_SANS_REMPLACEMENT 1
#endif
#endif

#ifndef PLAN_SANS_REMPLACEMENT
// The sanitizers own the allocator: the global operators are replaced only without them.
namespace {
bool g_refuser = false;
}

void* operator new(std::size_t size) {
  if (g_refuser && size == static_cast<std::size_t>(TAILLE_TABLEAUX) * sizeof(int16_t))
    throw std::bad_alloc();
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
#endif

namespace {

TEST(PlanAllocation, FailureClearsTheScreenSaysSoAndEnds) {
#ifdef PLAN_SANS_REMPLACEMENT
  GTEST_SKIP() << "the allocator belongs to the sanitizer";
#else
  int32_t n = 7, b = 3;
  int statut = -1;
  const Trace v = Filme("Enter", [&] {
    platform::putpixel(10, 300, 7);
    g_refuser = true;
    try {
      AffichePlan(n, b);
    } catch (const FinProgramme& fin) {
      statut = fin.statut;
    }
    g_refuser = false;
  });
  EXPECT_EQ(statut, 1);
  EXPECT_EQ(Pixel(10, 300), 0);
  // The log shows the final line feed by its graphic.
  EXPECT_EQ(v.compte("console Erreur d'allocation mémoire pour li_PerUniq◙"), 1);
  EXPECT_EQ(v.textes().size(), 0u);
  EXPECT_EQ(n, 7);
  EXPECT_EQ(b, 3);
#endif
}

}  // namespace
