// Shared by the plan screen and its two analyses of a prime.
#pragma once
#include <cstdint>

#include "portrait/elements.h"

namespace plan {

// The plan's circle is the portrait's small one, whatever the number; its ticks run from
// inside it to beyond it: the base and its inverse to 237, the self-inverse residues and the
// multiples to the portrait's large radius.
constexpr int32_t RAYON_PLAN = RAYON_PETIT;
constexpr int32_t GRADUATION_DEDANS = 215;
constexpr int32_t GRADUATION_BASE = RAYON_PLAN + 17;
constexpr int32_t GRADUATION_LONGUE = RAYON_GRAND;
constexpr int32_t MULTIPLES_MAX = 10;

// A single-period base dividing n - 1, with its inverse.
struct PaireMultiple {
  int32_t Multiple;
  int32_t Inverse;
};
// The multiples found by the last full redraw of a prime, in the order found.
extern PaireMultiple TabMultiples[MULTIPLES_MAX];
extern int32_t NbMultiples;

// The last sweep of single-period bases was cut short by a waiting key.
extern bool Interrompu;

// In the current colour: a plain line across the circle at residue k of n, from radius r1
// to radius r2. Drawn in colour 0 it erases a tick.
void TraceGraduation(int32_t n, int32_t k, int32_t r1, int32_t r2);

// The figures about a prime in the right column.
void ColonneDroite(int32_t n);
// Marks every single-period base of n in li_PerUniq[1 .. n-1] and draws its radial line;
// hands each one dividing n - 1 to EtapeMultiple. Stops at once when a key is waiting.
void BalayagePerUniq(int32_t n, int16_t* li_PerUniq);
// The same sweep, the single-period bases read from one table of them.
void BalayagePerUniqRapide(int32_t n, int16_t* li_PerUniq);
// Whether the single-period bases are closed under k -> n - k, read from li_PerUniq.
void VerdictSymetrie(int32_t n, const int16_t* li_PerUniq);

// A single-period base k with k * ((n - 1) / k) = n - 1: listed and marked.
void EtapeMultiple(int32_t n, int32_t k);
// The line offering the listed multiples on the function keys.
void LigneTouchesFonction();

}  // namespace plan
