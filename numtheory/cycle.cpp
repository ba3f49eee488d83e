// The remainders of k/n in base b, read off as the difference of the digits of the same
// long division in the bases r and r + n.
#include "numtheory/cycle.h"

#include <cassert>

int32_t CyclePeriode(int32_t n, int32_t b, int32_t k, int16_t* Nb_PeriodeEntiere,
                     int16_t* Nb_Periode) {
  assert(n >= 2 && n <= 5550 && k >= 1 && k <= n - 1 && b >= 0);
  int32_t r = b % n;
  if (r == 1) r = n + 1;  // its equal modulo n: the same remainders
  const int32_t s = r + n;

  int32_t x = k;
  int32_t q = 0;
  int32_t y = k;
  int32_t t = 0;
  for (int32_t i = 0; i < n; ++i) {
    x = r * (x - n * q);
    q = x / n;
    y = s * (y - n * t);
    t = y / n;
    Nb_PeriodeEntiere[i] = static_cast<int16_t>(t - q);
  }

  // Back from the last remainder to its nearest earlier occurrence; entry 0 is the floor
  // (n = 2 with an even base has no repeat).
  int32_t lng = 0;
  int32_t j = n - 1;
  const int16_t v = Nb_PeriodeEntiere[n - 1];
  do {
    --j;
    ++lng;
  } while (j > 0 && Nb_PeriodeEntiere[j] != v);

  for (j = 0; j <= lng; ++j) Nb_Periode[j] = Nb_PeriodeEntiere[n - 1 - lng + j];

  if (lng == 1 && Nb_PeriodeEntiere[n - 1] == 0) lng = 0;  // the expansion ends
  return lng;
}
