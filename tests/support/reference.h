// Independent computations the tests check the program against: a sieve, Euler's phi, fast
// powering, the extended Euclid algorithm and a primitive-root test. Written here apart from
// the program's own number theory, so a fault there does not hide itself.
#pragma once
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

}  // namespace ref
