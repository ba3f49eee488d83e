/*
 * Checks the period, inverse, single-period search, seed and discrete logarithm routines in two
 * ways. Small tables pin corner cases such as n = 1, n = 2 and bases at or beyond n, then sweeps
 * over primes up to 5501 compare each routine with an answer worked out from the ref:: helpers.
 * The local helpers add the conventions those answers need, such as 0 for a multiple of n, and the
 * circular searches are replayed by trying one residue after another.
 */
#include "numtheory/periods.h"

#include <gtest/gtest.h>

#include "tests/support/reference.h"

namespace {

// The period by the order: 0 for a multiple of n, else the least divisor of phi(n).
int32_t PeriodeAttendue(int32_t n, int32_t b) {
  if (b % n == 0) return 0;
  if (n == 1) return 0;
  return ref::Ordre(n, b % n);
}

// Residues 0 and 1 are their own answers, so only the others go to ref::Inverse. For n = 7, b = 14
// gives 0 and b = 8 gives 1.
int32_t InverseAttendu(int32_t n, int32_t b) {
  const int32_t g = b % n;
  if (g == 0 || g == 1) return g;
  return ref::Inverse(n, b);
}

// First g from the start, stepping by pas around the circle, accepted by ok.
template <typename Ok>
int32_t PremierAccepte(int32_t n, int32_t depart, int32_t pas, Ok ok) {
  // C++ keeps the sign of the dividend in %, so n is added before a second reduction: for n = 7 a
  // start of -1 becomes 6. The step below needs the same treatment when pas is -1.
  int32_t g = ((depart % n) + n) % n;
  // The bound allows n + 1 tries, so every residue is seen whatever the start.
  for (int32_t i = 0; i <= n; ++i, g = ((g + pas) % n + n) % n)
    if (ok(g)) return g;
  // No residue equals -1, so a search without a match cannot be mistaken for a base.
  return -1;
}

// Single period: 1 for n = 2, else a primitive root.
bool PerUniq(int32_t n, int32_t g) {
  return n == 2 ? g % 2 == 1 : ref::RacinePrimitive(n, g);
}

TEST(Periodes, LongueurPeriodeCorners) {
  const struct {
    // The base is reduced first: 8 modulo 7 is 1, of period 1, and 14 is 0, of period 0. For 41
    // the period is 5 because 10^5 - 1 = 99999 = 41 x 2439.
    int32_t n, b, attendu;
  } cas[] = {{7, 10, 6}, {13, 10, 6}, {41, 10, 5}, {3, 10, 1},   {21, 10, 6}, {7, 14, 0},
             {7, 8, 1},  {1, 5, 0},   {2, 3, 1},   {5501, 0, 0}, {2, 1, 1}};
  for (const auto& c : cas) EXPECT_EQ(LongueurPeriode(c.n, c.b), c.attendu) << c.n << "," << c.b;
}

TEST(Periodes, LongueurPeriodeIsTheOrder) {
  // Bases run to 2n - 1 to cover unreduced values. Those that share a factor with n without being
  // a multiple of it are left out, since no power of them ever returns to 1.
  for (int32_t n = 2; n < 200; ++n)
    for (int32_t b = 0; b < 2 * n; ++b)
      if (b % n == 0 || ref::Pgcd64(n, b) == 1) {
        ASSERT_EQ(LongueurPeriode(n, b), PeriodeAttendue(n, b)) << n << "," << b;
      }
  for (int32_t n : ref::Premiers(5501))
    for (int32_t b : ref::BasesEchantillon(n))
      ASSERT_EQ(LongueurPeriode(n, b), PeriodeAttendue(n, b)) << n << "," << b;
}

TEST(Periodes, BaseInverseCorners) {
  const struct {
    // A base without an inverse gives 0, as 4 does modulo 10. For 5500, 3 x 3667 = 11001 = 2 x
    // 5500 + 1.
    int32_t n, b, attendu;
  } cas[] = {{7, 3, 5},  {7, 5, 3}, {10, 3, 7}, {10, 4, 0},      {7, 8, 1},
             {7, 14, 0}, {1, 4, 0}, {2, 3, 1},  {5500, 3, 3667}, {5501, 5500, 5500}};
  for (const auto& c : cas) EXPECT_EQ(BaseInverse(c.n, c.b), c.attendu) << c.n << "," << c.b;
}

TEST(Periodes, BaseInverseAgreesWithExtendedEuclid) {
  for (int32_t n = 1; n < 200; ++n)
    for (int32_t b = 0; b < 2 * n; ++b)
      ASSERT_EQ(BaseInverse(n, b), InverseAttendu(n, b)) << n << "," << b;
  for (int32_t n : ref::Premiers(5501))
    for (int32_t b : ref::BasesEchantillon(n))
      ASSERT_EQ(BaseInverse(n, b), InverseAttendu(n, b)) << n << "," << b;
  // These moduli are composite, so the sampled bases can include some that have no inverse.
  for (int32_t n : {5500, 5040, 4096, 5549})
    for (int32_t b : ref::BasesEchantillon(n))
      ASSERT_EQ(BaseInverse(n, b), InverseAttendu(n, b)) << n << "," << b;
}

TEST(Periodes, BasePerUniqCorners) {
  const struct {
    // The primitive roots of 7 are 3 and 5: from 4 the search finds 5 going up and 3 going down,
    // and from 6 going up it wraps through 0 to reach 3.
    int32_t n, b, pas, attendu;
  } cas[] = {{7, 4, +1, 5},  {7, 4, -1, 3}, {7, 6, +1, 3},  {11, 3, +1, 6},
             {11, 3, -1, 2}, {2, 0, +1, 1}, {7, -1, -1, 5}, {7, 7, +1, 3}};
  for (const auto& c : cas)
    EXPECT_EQ(BasePerUniq(c.n, c.b, c.pas), c.attendu) << c.n << "," << c.b << "," << c.pas;
}

TEST(Periodes, BasePerUniqInvCorners) {
  const struct {
    // A base is also refused when its inverse is smaller than itself. From 4 modulo 7, 5 is passed
    // over because its inverse is 3, and the search wraps round to 3, whose inverse is 5.
    int32_t n, b, pas, attendu;
  } cas[] = {{7, 4, +1, 3}, {11, 3, +1, 7}, {11, 9, +1, 2}, {13, 3, +1, 6}, {7, 2, -1, 3}};
  for (const auto& c : cas)
    EXPECT_EQ(BasePerUniqInv(c.n, c.b, c.pas), c.attendu) << c.n << "," << c.b << "," << c.pas;
}

TEST(Periodes, SinglePeriodSearchesAgreeWithPrimitiveRootTest) {
  for (int32_t n : ref::Premiers(5501)) {
    const int32_t departs[] = {n / 3, n - 1, -1};
    for (int32_t b : departs) {
      for (int32_t pas : {+1, -1}) {
        if (b == -1 && pas == +1) continue;
        ASSERT_EQ(BasePerUniq(n, b, pas),
                  PremierAccepte(n, b, pas, [n](int32_t g) { return PerUniq(n, g); }))
            << n << "," << b << "," << pas;
      }
    }
    const int32_t b = n / 2;
    // Each prime is searched in one direction only, chosen by its residue modulo 4: 13 goes up
    // from 6, 7 goes down from 3.
    const int32_t pas = n % 4 == 1 ? +1 : -1;
    ASSERT_EQ(BasePerUniqInv(n, b, pas),
              PremierAccepte(n, b, pas,
                             [n](int32_t g) { return PerUniq(n, g) && InverseAttendu(n, g) >= g; }))
        << n << "," << b << "," << pas;
  }
}

TEST(Periodes, GraineCorners) {
  // The seed is sought from 2 upwards, hence 3 for n = 2, where 2 is a multiple of n. For 7, 2 has
  // order 3 only, so 3 is the first that fits.
  const struct { int32_t n, attendu; } cas[] = {{2, 3}, {3, 2}, {5, 2}, {7, 3}, {23, 5}, {41, 6}};
  for (const auto& c : cas) EXPECT_EQ(Graine(c.n), c.attendu) << "n=" << c.n;
}

TEST(Periodes, GraineIsTheSmallestPrimitiveRoot) {
  for (int32_t n : ref::Premiers(5501)) {
    int32_t g = 2;
    while (!PerUniq(n, g)) ++g;
    ASSERT_EQ(Graine(n), g) << n;
  }
}

TEST(Periodes, LogDiscretCorners) {
  const struct {
    // Exponents count from 1, so target 1 gives the full order rather than 0: 6 for base 3 modulo
    // 7, but 3 for base 2.
    int32_t n, b, t, attendu;
  } cas[] = {{7, 3, 3, 1}, {7, 3, 2, 2}, {7, 3, 1, 6}, {7, 2, 4, 2}, {7, 2, 1, 3}};
  for (const auto& c : cas)
    EXPECT_EQ(LogDiscret(c.n, c.b, c.t), c.attendu) << c.n << "," << c.b << "," << c.t;
}

// With the seed as base every target has one logarithm in 1 .. n-1.
TEST(Periodes, LogDiscretInvertsFastPowering) {
  for (int32_t n : ref::Premiers(5501)) {
    // Modulo 2 the target 2 is zero, which no power of an odd base reaches.
    if (n == 2) continue;
    int32_t g = 2;
    while (!ref::RacinePrimitive(n, g)) ++g;
    for (int32_t t : {1, 2, n - 1, n / 2 + 1, (n * 7) / 11 + 1}) {
      const int32_t k = LogDiscret(n, g, t);
      // The bounds matter because adding n - 1 to an exponent leaves the power unchanged; the last
      // check alone would accept such a value.
      ASSERT_GE(k, 1) << n << "," << t;
      ASSERT_LE(k, n - 1) << n << "," << t;
      ASSERT_EQ(ref::PuissanceMod(g, k, n), t) << n << "," << t;
    }
  }
}

}  // namespace
