// li_PerUniq cannot be obtained: the plan clears the screen, says so and ends the program.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "common/screen/screen.h"
#include "common/state/state.h"
#include "plan/plan.h"
#include "tests/support/headless.h"

namespace {
bool g_refuser = false;
}  // namespace

// The global allocator of this test program, able to refuse li_PerUniq's block. These are the
// allocator itself: free() is the right release for what they hand out.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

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

namespace {

TEST(PlanAllocation, FailureClearsTheScreenSaysSoAndEnds) {
  int32_t n = 7, b = 3;
  int statut = -1;
  testing::internal::CaptureStderr();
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
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Erreur d'allocation mémoire pour li_PerUniq\n");
  EXPECT_EQ(statut, 1);
  EXPECT_EQ(Pixel(10, 300), 0);
  // The log shows the final line feed by its graphic.
  EXPECT_EQ(v.compte("console Erreur d'allocation mémoire pour li_PerUniq◙"), 1);
  EXPECT_EQ(v.textes().size(), 0u);
  EXPECT_EQ(n, 7);
  EXPECT_EQ(b, 3);
}

}  // namespace
