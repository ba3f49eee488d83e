// Periods, orders and inverses by plain repetition: no table, no cache.
#include "numtheory/periods.h"

#include <cassert>

#include "numtheory/modulo.h"
#include "numtheory/primes.h"

#ifndef NDEBUG
namespace {

bool EstPremier(int32_t n) {
  return n >= 2 && PlusPetitDiviseur(n) == n;
}

// b is a multiple of n or prime to it: its powers come back to 1.
bool OrdreFini(int32_t n, int32_t b) {
  const int32_t r = b % n;
  return r == 0 || Pgcd(n, r < 0 ? -r : r) == 1;
}

// t is among b, b^2, ... mod n: n steps meet every power.
bool EstPuissance(int32_t n, int32_t b, int32_t t) {
  int32_t x = 1;
  for (int32_t k = 0; k < n; ++k) {
    x = (b * x) % n;
    if (x == t) return true;
  }
  return false;
}

}  // namespace
#endif

int32_t LongueurPeriode(int32_t n, int32_t b) {
  assert(n >= 1 && OrdreFini(n, b));
  if (b % n == 0) return 0;
  // Long division of 1 by n: count the steps until the remainder 1 comes back.
  int32_t r = 1;
  int32_t k = 0;
  do {
    r = (b * r) % n;
    ++k;
  } while (r != 1);
  return k;
}

int32_t BaseInverse(int32_t n, int32_t b) {
  assert(n >= 1);
  const int32_t g0 = b % n;
  if (g0 == 0 || g0 == 1) return g0;
  // r runs through g*b mod n by repeated addition.
  int32_t r = b;
  for (int32_t g = 2; g < n; ++g) {
    r = (r + b) % n;
    if (r == 1) return g;
  }
  return 0;
}

namespace {

// The residue of a start in 0 .. n-1; the key loop may pass -1 or n.
int32_t Depart(int32_t n, int32_t b) {
  return static_cast<int32_t>(Residu(b, n));
}

}  // namespace

int32_t BasePerUniq(int32_t n, int32_t b, int32_t pas) {
  assert(EstPremier(n) && (pas == 1 || pas == -1));
  int32_t g = Depart(n, b);
  while (LongueurPeriode(n, g) != n - 1) g = (g + pas + n) % n;
  return g;
}

int32_t BasePerUniqInv(int32_t n, int32_t b, int32_t pas) {
  assert(EstPremier(n) && (pas == 1 || pas == -1));
  int32_t g = Depart(n, b);
  while (!(LongueurPeriode(n, g) == n - 1 && BaseInverse(n, g) >= g)) g = (g + pas + n) % n;
  return g;
}

int32_t Graine(int32_t n) {
  assert(EstPremier(n));
  int32_t g = 2;
  while (LongueurPeriode(n, g) != n - 1) ++g;
  return g;
}

int32_t LogDiscret(int32_t n, int32_t b, int32_t t) {
  assert(n >= 2 && EstPuissance(n, b, t));
  int32_t x = 1;
  int32_t k = 0;
  do {
    x = (b * x) % n;
    ++k;
  } while (x != t);
  return k;
}
