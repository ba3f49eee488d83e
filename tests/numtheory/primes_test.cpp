/*
 * Checks the table of primes and the routines for smallest divisor, nearest prime, gcd, count of
 * single-period bases, part of a number foreign to a base, and factor text. Each routine gets a
 * short table of corner values, and most of the sweeps then compare it with the ref:: helpers
 * across the range up to about 5500. The factor text is instead parsed back and multiplied out, so
 * that its format and its value are tested together.
 */
#include "numtheory/primes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/support/reference.h"

namespace {

TEST(Premiers, TableHoldsTheFirstPrimesThenZeros) {
  // The 191 primes up to 1153 fill the first slots, and the nine slots left of the 200 must hold
  // 0.
  const auto p = ref::Premiers(1153);
  ASSERT_EQ(p.size(), 191u);
  for (size_t i = 0; i < 191; ++i) EXPECT_EQ(gl_Premiers[i], p[i]) << "slot " << i;
  for (size_t i = 191; i < 200; ++i) EXPECT_EQ(gl_Premiers[i], 0) << "slot " << i;
}

TEST(Premiers, PlusPetitDiviseurCorners) {
  const struct {
    // 1 is returned as it is and 0 counts as even. The last case multiplies the two largest primes
    // of the table, so the search has to go almost to its end.
    int32_t n, attendu;
  } cas[] = {{2, 2},       {3, 3},    {4, 2},       {9, 3}, {25, 5}, {49, 7},
             {5483, 5483}, {5500, 2}, {5501, 5501}, {1, 1}, {0, 2},  {1151 * 1153, 1151}};
  for (const auto& c : cas) EXPECT_EQ(PlusPetitDiviseur(c.n), c.attendu) << "n=" << c.n;
}

TEST(Premiers, PlusPetitDiviseurAgreesWithSieve) {
  for (int32_t n = 2; n <= 5510; ++n) ASSERT_EQ(PlusPetitDiviseur(n), ref::Crible()[n]) << n;
}

TEST(Premiers, PremierSuivantCorners) {
  const struct {
    // Going up is bounded: 5499 still climbs to 5501, but from 5500 on the answer is the largest
    // prime not above the start, so 5500 gives 5483 and 5504 gives 5503. Going down stops at 2,
    // even from 0.
    int32_t a, pas, attendu;
  } cas[] = {{2, -1, 2},       {0, -1, 2},       {3, -1, 3},       {4, +1, 5},
             {4, -1, 3},       {5484, +1, 5501}, {5499, +1, 5501}, {5500, +1, 5483},
             {5501, +1, 5501}, {5502, +1, 5501}, {5502, -1, 5501}, {5504, +1, 5503}};
  for (const auto& c : cas)
    EXPECT_EQ(PremierSuivant(c.a, c.pas), c.attendu) << "a=" << c.a << " pas=" << c.pas;
}

TEST(Premiers, PremierSuivantAgreesWithSieveFromEveryStart) {
  for (int32_t a = 0; a <= 5510; ++a) {
    int32_t bas = a;  // largest prime not above a, 2 at least
    while (bas > 2 && !ref::EstPremier(bas)) --bas;
    if (bas < 2) bas = 2;
    ASSERT_EQ(PremierSuivant(a, -1), bas) << "a=" << a;
    // Starts 0 and 1 are checked downwards only.
    if (a < 2) continue;
    int32_t haut = a;
    while (!ref::EstPremier(haut)) ++haut;
    ASSERT_EQ(PremierSuivant(a, +1), a >= 5500 ? bas : haut) << "a=" << a;
  }
}

TEST(Premiers, Pgcd) {
  const struct {
    // A second argument of -3 hands back the first one, just as 0 does. The sweep below keeps to
    // values from 0 to 150.
    int32_t a, b, attendu;
  } cas[] = {{12, 18, 6}, {7, 0, 7}, {5, -3, 5}, {0, 9, 9}, {0, 0, 0}, {1, 5500, 1}};
  for (const auto& c : cas) EXPECT_EQ(Pgcd(c.a, c.b), c.attendu) << c.a << "," << c.b;
  for (int32_t a = 0; a <= 150; ++a)
    for (int32_t b = 0; b <= 150; ++b) ASSERT_EQ(Pgcd(a, b), ref::Pgcd64(a, b)) << a << "," << b;
}

TEST(Premiers, NbBasesPerUniqCorners) {
  // The count is phi(n - 1), so 11 gives phi(10) = 4, and the composite 4 gives phi(3) = 2 without
  // being refused. For 2 the answer is 0 although phi(1) is 1, which is why the sweep starts at 3.
  const struct { int32_t n, attendu; } cas[] = {{2, 0}, {3, 1}, {4, 2}, {7, 2}, {11, 4}, {13, 4}};
  for (const auto& c : cas) EXPECT_EQ(NbBasesPerUniq(c.n), c.attendu) << "n=" << c.n;
}

TEST(Premiers, NbBasesPerUniqIsPhiOfPredecessor) {
  for (int32_t n = 3; n <= 5501; ++n) ASSERT_EQ(NbBasesPerUniq(n), ref::Phi(n - 1)) << n;
}

TEST(Premiers, PartiePureMoinsUnCorners) {
  const struct {
    // Primes shared with the base are removed with all their powers, then 1 is subtracted: 5500 =
    // 2^2x5^3x11 with base 10 leaves 11, hence 10. Every prime divides a base of 0, so 7 is
    // reduced to 1 and gives 0.
    int32_t n, b, attendu;
  } cas[] = {{12, 10, 2}, {7, 3, 6}, {9, 6, 0}, {7, 0, 0}, {1, 10, 0}, {5500, 10, 10}};
  for (const auto& c : cas) EXPECT_EQ(PartiePureMoinsUn(c.n, c.b), c.attendu) << c.n << "," << c.b;
}

TEST(Premiers, PartiePureMoinsUnKeepsThePrimesForeignToTheBase) {
  for (int32_t b : {1, 2, 3, 6, 10, 12, 30, 210, 1013, 5500}) {
    for (int32_t n = 1; n <= 5501; ++n) {
      int32_t g = n;
      for (int32_t p : ref::FacteursPremiers(n))
        if (b % p == 0)
          while (g % p == 0) g /= p;
      ASSERT_EQ(PartiePureMoinsUn(n, b), g - 1) << n << "," << b;
    }
  }
}

TEST(Premiers, TexteFacteursCorners) {
  const struct {
    int32_t n;
    const char* attendu;
  } cas[] = {{2, "2"},           {12, "2^2x3"},  {30, "2x3x5"},        {1, "1"},      {4, "2^2"},
             {360, "2^3x3^2x5"}, {5501, "5501"}, {5500, "2^2x5^3x11"}, {4096, "2^12"}};
  for (const auto& c : cas) EXPECT_EQ(TexteFacteurs(c.n), c.attendu) << "n=" << c.n;
  // A result kept in a string must read the same after a later call.
  const std::string premier = TexteFacteurs(360);
  EXPECT_EQ(TexteFacteurs(7), "7");
  EXPECT_EQ(premier, "2^3x3^2x5");
}

// Read back: increasing primes whose powers multiply to n.
TEST(Premiers, TexteFacteursReadsBackAsTheNumber) {
  for (int32_t n = 2; n <= 5501; ++n) {
    const std::string t = TexteFacteurs(n);
    // Points into t, which must stay unchanged while it is parsed.
    const char* c = t.c_str();
    // 64 bits leave room for a product that goes wrong. For 360 it runs 8, 72, 360.
    int64_t produit = 1;
    long prec = 0;
    while (true) {
      char* fin;
      const long p = std::strtol(c, &fin, 10);
      // strtol leaves fin at c when it finds no digit, so an empty factor, such as one after a
      // trailing x, fails here.
      ASSERT_NE(fin, c) << t;
      ASSERT_TRUE(ref::EstPremier(static_cast<int32_t>(p))) << t;
      // Strictly increasing primes also rule out the same prime written twice.
      ASSERT_GT(p, prec) << t;
      prec = p;
      long e = 1;
      c = fin;
      if (*c == '^') {
        e = std::strtol(c + 1, &fin, 10);
        // An exponent of 1 must be left out, so a written one is at least 2.
        ASSERT_GE(e, 2) << t;
        c = fin;
      }
      for (long i = 0; i < e; ++i) produit *= p;
      if (*c == '\0') break;
      ASSERT_EQ(*c, 'x') << t;
      ++c;
    }
    ASSERT_EQ(produit, n) << t;
  }
}

}  // namespace
