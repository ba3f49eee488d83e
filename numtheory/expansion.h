// The digits of one fraction r/n in base b, and the periods of a pair in the order its census
// meets them: what the pointing at a residue shows.
#pragma once
#include <cstdint>
#include <vector>

// The long division of r by n in base b: the digits of the pre-period, then one period.
struct Developpement {
  std::vector<int32_t> chiffres;  // preperiode digits, then periode digits
  int32_t preperiode = 0;
  int32_t periode = 0;  // 0 when the expansion ends (its remainders reach 0)
  int32_t entree = 0;   // the first remainder of the period (0 when it ends)
};

// Needs 2 <= n <= 5550, 0 <= r < n and 1 <= b < 2^31 / n.
Developpement DeveloppeFraction(int32_t n, int32_t b, int32_t r);

// The periods of n in base b as the census meets them: for each, the first dividend that
// reached it (the one DerDiv shows), and for each residue the period it lies on.
struct PeriodesDuPortrait {
  std::vector<int32_t> dividendes;  // in the census's order
  std::vector<int32_t> periode_de;  // per residue: the index in dividendes, -1 off a period
};

// Needs 2 <= n <= 5550 and b mod n != 0. Stops, as the census does, at the first dividend
// whose expansion ends.
PeriodesDuPortrait PeriodesRecensees(int32_t n, int32_t b);
