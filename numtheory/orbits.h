// The orbits of the residues of n under multiplication by r: every residue runs, perhaps
// after a tail, into one cycle. One walk gives every residue's cycle, so that the period of
// each fraction k/n costs a look-up instead of a long division. Debug builds assert the
// preconditions.
#pragma once
#include <cstdint>
#include <vector>

// b^e mod n by squaring. n >= 1, b >= 0, e >= 0.
int32_t PuissanceMod(int32_t b, int32_t e, int32_t n);

// longueur[x], for every residue x in 0 .. n-1, is the length of the cycle through x under
// x -> r*x mod n, or 0 when x lies on a tail (the orbit of x never comes back to it).
// n >= 1, r >= 0; longueur is resized to n.
void LongueursCycles(int32_t n, int32_t r, std::vector<int32_t>& longueur);
