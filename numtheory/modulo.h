// The residue of a whole number modulo n, whatever its sign.
#pragma once
#include <cstdint>

// x mod n in 0 .. n - 1, for n >= 1. Formed in 64 bits, so that a base plus or minus a
// step never overflows on the way.
constexpr int64_t Residu(int64_t x, int64_t n) {
  const int64_t r = x % n;
  return r < 0 ? r + n : r;
}
