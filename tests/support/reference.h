// Independent computations the tests check the program against: a sieve, Euler's phi, fast
// powering, the extended Euclid algorithm and a primitive-root test, written here apart from
// the program's own number theory so that a fault there does not hide itself; and the places
// of residues on the circle, written out.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace ref {

constexpr int32_t kLimite = 6000;

// Smallest prime factor of every n in 2 .. kLimite, by sieve.
inline const std::vector<int32_t>& Crible() {
  static const std::vector<int32_t> spf = [] {
    std::vector<int32_t> t(kLimite + 1, 0);
    for (int32_t i = 2; i <= kLimite; ++i)
      if (t[i] == 0)
        for (int32_t j = i; j <= kLimite; j += i)
          if (t[j] == 0) t[j] = i;
    return t;
  }();
  return spf;
}

inline bool EstPremier(int32_t n) {
  if (n <= kLimite) return n >= 2 && Crible()[n] == n;
  for (int32_t d = 2; d * d <= n; ++d)
    if (n % d == 0) return false;
  return true;
}

// Distinct prime factors, by the sieve.
inline std::vector<int32_t> FacteursPremiers(int32_t n) {
  std::vector<int32_t> f;
  while (n > 1) {
    const int32_t p = Crible()[n];
    f.push_back(p);
    while (n % p == 0) n /= p;
  }
  return f;
}

inline int32_t Phi(int32_t n) {
  int64_t r = n;
  for (int32_t p : FacteursPremiers(n)) r = r / p * (p - 1);
  return static_cast<int32_t>(r);
}

inline int64_t PuissanceMod(int64_t b, int64_t e, int64_t n) {
  int64_t r = 1 % n;
  b %= n;
  while (e > 0) {
    if (e & 1) r = r * b % n;
    b = b * b % n;
    e >>= 1;
  }
  return r;
}

inline int64_t Pgcd64(int64_t a, int64_t b) {
  while (b != 0) {
    const int64_t t = a % b;
    a = b;
    b = t;
  }
  return a;
}

// Multiplicative order of b modulo n (gcd(b, n) = 1, n >= 2): the least divisor d of
// phi(n) with b^d = 1.
inline int32_t Ordre(int32_t n, int32_t b) {
  const int32_t f = Phi(n);
  std::vector<int32_t> hauts;
  for (int32_t d = 1; d * d <= f; ++d) {
    if (f % d != 0) continue;
    if (PuissanceMod(b, d, n) == 1) return d;
    hauts.push_back(f / d);
  }
  for (auto it = hauts.rbegin(); it != hauts.rend(); ++it)
    if (PuissanceMod(b, *it, n) == 1) return *it;
  return -1;
}

// Inverse of b modulo n by the extended Euclid algorithm; 0 when gcd(b, n) != 1.
inline int32_t Inverse(int32_t n, int32_t b) {
  int64_t r0 = n, r1 = b % n, s0 = 0, s1 = 1;
  while (r1 != 0) {
    const int64_t q = r0 / r1;
    int64_t t = r0 - q * r1;
    r0 = r1;
    r1 = t;
    t = s0 - q * s1;
    s0 = s1;
    s1 = t;
  }
  if (r0 != 1) return 0;
  return static_cast<int32_t>(((s0 % n) + n) % n);
}

// g generates the units of the prime n: g^((n-1)/q) != 1 for every prime q of n - 1.
inline bool RacinePrimitive(int32_t n, int32_t g) {
  if (g % n == 0) return false;
  for (int32_t q : FacteursPremiers(n - 1))
    if (PuissanceMod(g, (n - 1) / q, n) == 1) return false;
  return true;
}

inline std::vector<int32_t> Premiers(int32_t jusqua) {
  std::vector<int32_t> p;
  for (int32_t n = 2; n <= jusqua; ++n)
    if (EstPremier(n)) p.push_back(n);
  return p;
}

// A fixed sample of bases for n: the corners and a few spread values.
inline std::vector<int32_t> BasesEchantillon(int32_t n) {
  std::vector<int32_t> b = {0, 1, 2, 3, 10, n - 1, n, n + 1, 2 * n - 1};
  uint32_t x = static_cast<uint32_t>(n) * 2654435761u;
  for (int i = 0; i < 4; ++i) {
    x = x * 1103515245u + 12345u;
    b.push_back(static_cast<int32_t>((x >> 8) % static_cast<uint32_t>(2 * n)));
  }
  return b;
}

// The point of residue v of n at radius r: x = trunc(sin a * r + 319.0) and
// y = trunc(240.0 - cos a * r) with a = v * 2.0 / n * pi, worked out apart from the program.
// Some lie on rounding edges: 240 - 220 cos(2pi/3) falls just below 350, that of 4pi/3 above;
// sin(2pi) is just below 0, so residue 7 of 7 lies at x = 318.
struct Lieu {
  int v, n, r, x, y;
};
inline constexpr Lieu kLieux[] = {
    {0, 100, 239, 319, 1},
    {0, 12, 220, 319, 20},
    {3, 12, 220, 539, 240},
    {6, 12, 220, 319, 460},
    {9, 12, 220, 99, 240},
    {4, 12, 220, 509, 349},
    {2, 12, 220, 509, 129},
    {8, 12, 220, 128, 350},
    {1, 7, 220, 491, 102},
    {2, 7, 220, 533, 288},
    {3, 7, 220, 414, 438},
    {4, 7, 220, 223, 438},
    {5, 7, 220, 104, 288},
    {6, 7, 220, 146, 102},
    {1, 5, 220, 528, 172},
    {4, 5, 220, 109, 172},
    {4, 9, 220, 394, 446},
    // The plan: ticks from 237 or 239 in to 215, radial lines, an inner probe at 150.
    {1, 7, 150, 436, 146},
    {2, 7, 150, 465, 273},
    {4, 7, 150, 253, 375},
    {6, 7, 150, 201, 146},
    {0, 7, 215, 319, 25},
    {3, 7, 215, 412, 433},
    {5, 7, 215, 109, 287},
    {7, 7, 215, 318, 25},
    {0, 7, 237, 319, 3},
    {3, 7, 237, 421, 453},
    {5, 7, 237, 87, 292},
    {7, 7, 237, 318, 3},
    {3, 7, 239, 422, 455},
    {5, 7, 239, 85, 293},
    {5, 8, 215, 166, 392},
    {7, 8, 215, 166, 87},
    {5, 8, 237, 151, 407},
    {7, 8, 237, 151, 72},
    {5, 8, 239, 150, 408},
    {0, 10, 215, 319, 25},
    {3, 10, 215, 523, 306},
    {4, 10, 215, 445, 413},
    {7, 10, 215, 114, 306},
    {1, 10, 220, 448, 62},
    {5, 10, 220, 319, 460},
    {0, 10, 237, 319, 3},
    {3, 10, 237, 544, 313},
    {4, 10, 237, 458, 431},
    {7, 10, 237, 93, 313},
    {1, 10, 238, 458, 47},
    {2, 10, 238, 545, 166},
    {3, 10, 238, 545, 313},
    {4, 10, 238, 458, 432},
    {5, 10, 238, 319, 478},
    {6, 10, 238, 179, 432},
    {7, 10, 238, 92, 313},
    {8, 10, 238, 92, 166},
    {9, 10, 238, 179, 47},
    {1, 10, 239, 459, 46},
    {2, 10, 239, 546, 166},
    {3, 10, 239, 546, 313},
    {4, 10, 239, 459, 433},
    {5, 10, 239, 319, 479},
    {6, 10, 239, 178, 433},
    {7, 10, 239, 91, 313},
    {8, 10, 239, 91, 166},
    {9, 10, 239, 178, 46},
    {1691, 5499, 239, 542, 324},
};

struct Place {
  int x, y;
};

// The point of residue v of n at radius r, from the table; the centre, and a failure, for a
// point the table does not hold.
inline Place PointDe(int v, int n, int r) {
  for (const auto& l : kLieux)
    if (l.v == v && l.n == n && l.r == r) return {l.x, l.y};
  ADD_FAILURE() << "no point for residue " << v << " of " << n << " at radius " << r;
  return {319, 240};
}

}  // namespace ref
