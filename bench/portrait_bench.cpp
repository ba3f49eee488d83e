// The heaviest portraits, drawn on the headless screen with no log and no shots.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "common/state.h"
#include "platform/graphics.h"
#include "platform/platform.h"
#include "portrait/portrait.h"

namespace {

void Prepare() {
  static bool pret = false;
  if (pret) return;
  platform::Config config;
  config.headless = true;
  if (const char* fonts = std::getenv("PORTRAIT_FONT_DIR")) config.font_dir = fonts;
  platform::configure(config);
  platform::initgraph();
  etat.Nb_PeriodeEntiere.assign(TAILLE_TABLEAUX, 0);
  etat.Nb_Periode.assign(TAILLE_TABLEAUX, 0);
  etat.gl_Deja.assign(TAILLE_TABLEAUX, 0);
  pret = true;
}

void BM_Portrait(benchmark::State& state) {
  Prepare();
  const auto n = static_cast<int32_t>(state.range(0));
  const auto b = static_cast<int32_t>(state.range(1));
  for (auto _ : state) {
    Portrait(n, b);
    benchmark::DoNotOptimize(platform::screen_pixels()[240 * 640 + 319]);
  }
  state.counters["periods"] = etat.gl_NoPer;
  state.counters["chords"] = etat.gl_NbDeja;
}

// Short periods: base 1 (every dividend its own period), n - 1 (pairs), bases of order 4,
// 5 and 11 of the prime 5501.
BENCHMARK(BM_Portrait)
    ->ArgNames({"n", "b"})
    ->Args({5501, 1})
    ->Args({5499, 1})
    ->Args({5501, 5500})
    ->Args({5501, 1115})
    ->Args({5501, 592})
    ->Args({5501, 81})
    // One period through every residue of 5483: the longest chord search.
    ->Args({5483, 2})
    // Bases sharing factors with n: the census runs to the first expansion that ends.
    ->Args({5500, 2})
    ->Args({5500, 11})
    ->Unit(benchmark::kMillisecond);

}  // namespace
