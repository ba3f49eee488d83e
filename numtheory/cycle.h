// The remainders of the long division of k by n in base b, and one copy of their period.
#pragma once
#include <cstdint>

// Fills Nb_PeriodeEntiere[0 .. n-1] with the remainders and Nb_Periode[0 .. P] with one
// period followed by its first value; returns P, 0 when the expansion ends.
// Needs both arrays to hold at least n + 1 entries, 2 <= n <= 5550, 1 <= k <= n - 1 and
// 0 <= b (asserted in debug builds).
int32_t CyclePeriode(int32_t n, int32_t b, int32_t k, int16_t* Nb_PeriodeEntiere,
                     int16_t* Nb_Periode);
