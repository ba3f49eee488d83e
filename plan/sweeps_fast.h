// The composite picture's sweeps by the fast path: the same ticks, lines and key tests as
// the literal sweeps, from whole tables of the residues. The prime's fast sweep shares the
// literal one's loop (plan_internal.h).
#pragma once
#include <cstdint>

namespace plan {

// As the two sweeps of the composite picture: the self-inverse residues (k * k mod n = 1)
// and each residue's share of periods (from the factors of n).
void BalayagesComposeeRapides(int32_t n);

}  // namespace plan
