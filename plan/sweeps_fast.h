// The plan's sweeps over every residue by the fast path: the same ticks, lines, entries of
// li_PerUniq and key tests as the literal sweeps, from whole tables of the residues.
#pragma once
#include <cstdint>

namespace plan {

// As BalayagePerUniq: the single-period bases from one table of them.
void BalayagePerUniqRapide(int32_t n, int16_t* li_PerUniq);

// As the two sweeps of the composite picture: the self-inverse residues (k * k mod n = 1)
// and each residue's share of periods (from the factors of n).
void BalayagesComposeeRapides(int32_t n);

}  // namespace plan
