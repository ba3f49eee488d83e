// The plan's first full redraw of the largest numbers, and the edit mode's list of
// single-period bases, on the headless screen with no log, both ways.
#include <cstdint>
#include <string>
#include <utility>

#include "bench/ratio.h"
#include "pages/pages.h"
#include "plan/plan.h"

namespace {

bool Enregistre() {
  // 5501, the largest prime reached; 5500 and 5040, composites with many and with very many
  // divisors. Enter leaves after the first picture.
  for (const auto& [n, b] : {std::pair<int32_t, int32_t>{5501, 2}, {5500, 3}, {5040, 11}})
    DeuxVoies(
        "Plan/" + std::to_string(n) + "/" + std::to_string(b), [] { EcranMuet("Enter"); },
        [n, b] {
          int32_t nombre = n, base = b;
          AffichePlan(nombre, base);
        });
  // Primes whose lists are long to find: 5483 near the ceiling, 4621 and 2311 with few
  // single-period bases (n - 1 has many small factors), 977 with more than 450 of them.
  for (const int32_t p : {5483, 4621, 2311, 977})
    DeuxVoies(
        "EditList/" + std::to_string(p), [] { EcranMuet("Enter Enter Enter"); },
        [p] {
          int32_t nombre = p, base = 2;
          ModeEdition(nombre, base);
        });
  return true;
}

const bool enregistre = Enregistre();

}  // namespace
