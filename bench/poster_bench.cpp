// Posters and atlases: today's walk (a long division per new cycle, a callback per pixel, one
// core) beside the orbit walk with pointer loops and the atlas on every core.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/ratio.h"
#include "common/state/voie.h"
#include "platform/screen/graphics.h"
#include "posters/poster.h"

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

// One poster both ways, at today's pen.
bool Affiche(int32_t n, int32_t b, int32_t taille) {
  static Toile toile;
  return DeuxVoies(
      "affiche " + std::to_string(n) + " " + std::to_string(b) + " " + std::to_string(taille),
      [=] { toile.Prepare(taille, taille); },
      [=] {
        DessineAffiche(n, b, taille, toile);
        benchmark::DoNotOptimize(toile.pixels.data());
      });
}
const bool kAffiches = Affiche(5500, 1, 480) && Affiche(5501, 2, 480) && Affiche(5500, 1, 2048) &&
                       Affiche(5501, 2, 2048) && Affiche(5498, 2, 2048) && Affiche(5000, 7, 2048) &&
                       Affiche(5550, 5549, 2048);

// The default pen of a large poster, and a number past the work arrays (no literal way).
void BM_AffichePlume(benchmark::State& state) {
  const auto n = static_cast<int32_t>(state.range(0));
  const auto taille = static_cast<int32_t>(state.range(1));
  Toile toile;
  for (auto _ : state) {
    toile.Prepare(taille, taille);
    DessineAffiche(n, 2, taille, toile, 0, 0, {}, PlumeAffiche(taille));
    benchmark::DoNotOptimize(toile.pixels.data());
  }
}
BENCHMARK(BM_AffichePlume)
    ->Args({5501, 2048})
    ->Args({100003, 4096})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// Fifty numbers of the range of 4550-5549 at 480, written to /dev/null: the literal way is
// today's atlas (one core), the fast one the orbit walk on every core.
bool Atlas(int32_t b) {
  return DeuxVoiesTempsReel("atlas 4550-4599 " + std::to_string(b) + " 480", [=](bool litterale) {
    EcranMuet();
    std::vector<Vignette> vignettes;
    for (int32_t n = 4550; n < 4600; ++n) vignettes.push_back({n, b, std::to_string(n)});
    const bool precedente = VoieLitterale();
    ChoisitVoieLitterale(litterale);
    benchmark::DoNotOptimize(EcritAtlas(vignettes, 480, "/dev/null", {}, litterale ? 1 : 0));
    ChoisitVoieLitterale(precedente);
    platform::closegraph();
  });
}
const bool kAtlas = Atlas(1) && Atlas(2);

// The fast atlas on one core, to tell the orbit walk from the cores.
void BM_AtlasUnCoeur(benchmark::State& state) {
  const auto b = static_cast<int32_t>(state.range(0));
  const auto fils = static_cast<unsigned>(state.range(1));
  std::vector<Vignette> vignettes;
  for (int32_t n = 4550; n < 4600; ++n) vignettes.push_back({n, b, std::to_string(n)});
  EcranMuet();
  for (auto _ : state) benchmark::DoNotOptimize(EcritAtlas(vignettes, 480, "/dev/null", {}, fils));
  platform::closegraph();
}
BENCHMARK(BM_AtlasUnCoeur)
    ->Args({1, 1})
    ->Args({2, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
