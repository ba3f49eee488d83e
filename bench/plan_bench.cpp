// The plan's full redraws of the largest numbers, on the headless screen with no log.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "plan/plan.h"
#include "platform/graphics.h"
#include "platform/platform.h"

namespace {

// One visit: the full redraw on entry, then Enter leaves.
void BM_PlanFullRedraw(benchmark::State& state) {
  const auto n = static_cast<int32_t>(state.range(0));
  const auto b = static_cast<int32_t>(state.range(1));
  platform::Config config;
  config.headless = true;
  config.keys_script = "Enter";
  if (const char* fonts = std::getenv("PORTRAIT_FONT_DIR")) config.font_dir = fonts;
  for (auto _ : state) {
    state.PauseTiming();
    platform::configure(config);
    platform::initgraph();
    state.ResumeTiming();
    int32_t nombre = n, base = b;
    AffichePlan(nombre, base);
    benchmark::DoNotOptimize(platform::screen_pixels()[240 * 640 + 319]);
  }
}

// 5501, the largest prime reached; 5500 and 5040, composites with many and with very many
// divisors.
BENCHMARK(BM_PlanFullRedraw)
    ->Args({5501, 2})
    ->Args({5500, 3})
    ->Args({5040, 11})
    ->Unit(benchmark::kMillisecond);

}  // namespace
