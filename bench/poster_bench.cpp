// Posters: walking the figure of a pair, and drawing it large.
#include <benchmark/benchmark.h>

#include "portrait/poster.h"

namespace {

// Base 1: every dividend its own cycle; 2 of 5501: one long cycle; 2 of an even number:
// many dividends run into each cycle before their expansion ends.
void BM_ParcourtFigure(benchmark::State& state) {
  const auto n = static_cast<int32_t>(state.range(0));
  const auto b = static_cast<int32_t>(state.range(1));
  int64_t cordes = 0;
  Parcours figure;
  figure.corde = [&](int32_t, int32_t) { ++cordes; };
  for (auto _ : state) ParcourtFigure(n, b, figure);
  benchmark::DoNotOptimize(cordes);
}
BENCHMARK(BM_ParcourtFigure)->Args({5500, 1})->Args({5501, 2})->Args({5498, 2})->Args({5000, 7});

void BM_DessineAffiche(benchmark::State& state) {
  const auto taille = static_cast<int32_t>(state.range(0));
  Toile toile;
  for (auto _ : state) {
    toile.Prepare(taille, taille);
    DessineAffiche(5501, 2, taille, toile);
    benchmark::DoNotOptimize(toile.pixels.data());
  }
}
BENCHMARK(BM_DessineAffiche)->Arg(480)->Arg(2048)->Arg(8192)->Unit(benchmark::kMillisecond);

}  // namespace
