// The heaviest portrait's pixel floor: a bare read-modify-write of the screen over the same
// pixel visits as its 5,500 chords, beside the portrait itself (Portrait/5501/3258).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "bench/ratio.h"
#include "platform/screen/fast_draw.h"
#include "platform/screen/graphics.h"
#include "platform/screen/line.h"
#include "portrait/elements.h"
#include "portrait/pen.h"

namespace {

constexpr int32_t kNombre = 5501, kBase = 3258;

// The screen offsets of every pixel the figure's chords visit, in order: a prime whose base
// has no cycle shorter than 3 draws the chord u -> b u mod n from every residue u.
std::vector<uint32_t> Visites() {
  std::vector<uint32_t> visites;
  const int32_t r = RayonCercle(kNombre);
  for (int32_t u = 1; u < kNombre; ++u) {
    const Point a = PointResidu(u, kNombre, r);
    const Point b = PointResidu(static_cast<int32_t>(int64_t{u} * kBase % kNombre), kNombre, r);
    platform::walk_line(a.x, a.y, b.x, b.y, [&](int32_t x, int32_t y) {
      visites.push_back(static_cast<uint32_t>(y * platform::kScreenWidth + x));
    });
  }
  return visites;
}

void Plancher(benchmark::State& state) {
  const std::vector<uint32_t> visites = Visites();
  std::vector<uint8_t> ecran(platform::kScreenWidth * platform::kScreenHeight, 0);
  uint8_t suivant[16];
  for (int i = 0; i < 16; ++i) suivant[i] = static_cast<uint8_t>(TabRecolore[i]);
  for (auto _ : state) {
    for (const uint32_t v : visites) ecran[v] = suivant[ecran[v] & 15];
    benchmark::DoNotOptimize(ecran.data());
    benchmark::ClobberMemory();
  }
  state.counters["visits"] = static_cast<double>(visites.size());
}

// The same chords walked along their major axis only: as many visits from the same starts,
// with no minor step.
void PlancherPas(benchmark::State& state) {
  struct Corde {
    uint32_t debut;
    int32_t pas, nombre;
  };
  std::vector<Corde> cordes;
  const int32_t r = RayonCercle(kNombre);
  int64_t total = 0;
  for (int32_t u = 1; u < kNombre; ++u) {
    const Point a = PointResidu(u, kNombre, r);
    const Point b = PointResidu(static_cast<int32_t>(int64_t{u} * kBase % kNombre), kNombre, r);
    const int32_t dx = b.x - a.x, dy = b.y - a.y;
    const bool raide = std::abs(dy) > std::abs(dx);
    const int32_t pas = raide ? (dy > 0 ? 640 : -640) : (dx > 0 ? 1 : -1);
    const int32_t nombre = (raide ? std::abs(dy) : std::abs(dx)) + 1;
    cordes.push_back({static_cast<uint32_t>(a.y * 640 + a.x), pas, nombre});
    total += nombre;
  }
  std::vector<uint8_t> ecran(platform::kScreenWidth * platform::kScreenHeight, 0);
  uint8_t suivant[16];
  for (int i = 0; i < 16; ++i) suivant[i] = static_cast<uint8_t>(TabRecolore[i]);
  for (auto _ : state) {
    for (const Corde& c : cordes) {
      uint8_t* p = ecran.data() + c.debut;
      for (int32_t i = 0; i < c.nombre; ++i, p += c.pas) *p = suivant[*p & 15];
    }
    benchmark::DoNotOptimize(ecran.data());
    benchmark::ClobberMemory();
  }
  state.counters["visits"] = static_cast<double>(total);
}

// The chords alone, by the fast line walk on the headless screen.
void Cordes(benchmark::State& state) {
  EcranMuet();
  std::vector<Point> points;
  const int32_t r = RayonCercle(kNombre);
  for (int32_t u = 0; u < kNombre; ++u) points.push_back(PointResidu(u, kNombre, r));
  for (auto _ : state) {
    for (int32_t u = 1; u < kNombre; ++u) {
      const Point a = points[static_cast<std::size_t>(u)];
      const Point b = points[static_cast<std::size_t>(int64_t{u} * kBase % kNombre)];
      platform::recolour_line(a.x, a.y, b.x, b.y, TabRecolore);
    }
    benchmark::ClobberMemory();
  }
}

BENCHMARK(Cordes)->Name("Chords/5501/3258")->Unit(benchmark::kMillisecond);
BENCHMARK(PlancherPas)->Name("Floor/5501/3258/stride")->Unit(benchmark::kMillisecond);
BENCHMARK(Plancher)->Name("Floor/5501/3258")->Unit(benchmark::kMillisecond);

}  // namespace
