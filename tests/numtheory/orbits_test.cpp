// The whole tables of the fast paths against the literal routines and brute force.
#include "numtheory/orbits.h"

#include <gtest/gtest.h>

#include <vector>

#include "numtheory/cycle.h"
#include "numtheory/periods.h"
#include "numtheory/primes.h"
#include "numtheory/residues.h"
#include "tests/support/reference.h"

namespace {

// The length of the cycle through x under x -> r*x mod n, or 0, by walking n steps.
int32_t CycleBrut(int32_t n, int32_t r, int32_t x) {
  int64_t y = x;
  // A cycle has at most n residues, so n steps settle it. Modulo 12 with r = 10, 4 returns to
  // itself after one step, while 1 goes to 10, then stays at 4 and gives 0.
  for (int32_t pas = 1; pas <= n; ++pas) {
    y = y * r % n;
    if (y == x) return pas;
  }
  return 0;
}

TEST(Orbites, PowersAgainstRepeatedProducts) {
  for (int32_t n = 1; n <= 60; ++n)
    for (int32_t b = 0; b <= 2 * n; ++b) {
      // Modulo 1 even the empty product is 0, hence 1 % n and not 1.
      int64_t attendu = 1 % n;
      for (int32_t e = 0; e <= 70; ++e) {
        ASSERT_EQ(PuissanceMod(b, e, n), attendu) << b << "^" << e << " mod " << n;
        attendu = attendu * b % n;
      }
    }
  // 5549 is -1 modulo 5550 and the exponent is odd, so the result is 5549 again.
  EXPECT_EQ(PuissanceMod(5549, 5549, 5550), ref::PuissanceMod(5549, 5549, 5550));
}

TEST(Orbites, CycleLengthsAgainstWalks) {
  std::vector<int32_t> longueur;
  for (int32_t n = 1; n <= 90; ++n)
    for (int32_t r = 0; r <= n + 1; ++r) {
      // The same vector serves for each n, so the call has to resize it. r runs up to n + 1 to
      // cover multipliers that are not reduced.
      LongueursCycles(n, r, longueur);
      ASSERT_EQ(longueur.size(), static_cast<std::size_t>(n));
      for (int32_t x = 0; x < n; ++x)
        ASSERT_EQ(longueur[static_cast<std::size_t>(x)], CycleBrut(n, r % n, x))
            << "n " << n << " r " << r << " x " << x;
    }
}

// What the census reads off the orbits is what CyclePeriode gives: the length of the cycle
// through k * r^(n-1), 0 for the cycle of 0; and the period starts there.
TEST(Orbites, PeriodOfEveryDividendFromTheOrbits) {
  std::vector<int16_t> restes(5551), periode(5552);
  std::vector<int32_t> longueur;
  auto verifie = [&](int32_t n, int32_t b) {
    const int32_t r = b % n;
    LongueursCycles(n, r, longueur);
    // After n - 1 steps any walk has left its tail, so k times this power lies on the cycle. For n
    // = 12 and b = 10 the power is 4: k = 1 starts at 4, with length 1, and k = 3 starts at 0.
    const int32_t puissance = PuissanceMod(r, n - 1, n);
    for (int32_t k = 1; k < n; ++k) {
      const auto depart = static_cast<int32_t>(int64_t{k} * puissance % n);
      const int32_t lng = longueur[static_cast<std::size_t>(depart)];
      const int32_t P = CyclePeriode(n, b, k, restes.data(), periode.data());
      // 0 is a fixed point with a cycle of length 1, but CyclePeriode returns 0 for an expansion
      // that ends. Other fixed points keep their length of 1.
      ASSERT_EQ(P, lng == 1 && depart == 0 ? 0 : lng) << n << " " << b << " " << k;
      ASSERT_EQ(periode[0], depart) << n << " " << b << " " << k;
    }
  };
  for (int32_t n = 3; n <= 70; ++n)
    for (int32_t b = 0; b <= n + 1; ++b) verifie(n, b);
  // Base 1 leaves each residue fixed, so every period has length 1.
  for (const auto& [n, b] : {std::pair{5550, 1}, {5501, 592}, {4096, 3}}) verifie(n, b);
}

TEST(Residus, SinglePeriodBasesOfPrimes) {
  std::vector<uint8_t> unique;
  std::vector<int32_t> premiers = ref::Premiers(600);
  for (int32_t p : {977, 1013, 2311, 4621, 5483, 5501}) premiers.push_back(p);
  for (int32_t p : premiers) {
    BasesPerUniqDuPremier(p, unique);
    ASSERT_EQ(unique.size(), static_cast<std::size_t>(p));
    EXPECT_EQ(unique[0], 0) << p;
    int32_t compte = 0;
    // A base is marked when its period has the full length p - 1. For p = 7 these are 3 and 5,
    // which makes a count of 2.
    for (int32_t k = 1; k < p; ++k) {
      ASSERT_EQ(unique[static_cast<std::size_t>(k)] != 0, LongueurPeriode(p, k) == p - 1)
          << p << " " << k;
      // Summing the marks themselves ties them to 1: another nonzero value would upset the count
      // compared below.
      compte += unique[static_cast<std::size_t>(k)];
    }
    if (p >= 3) {
      EXPECT_EQ(compte, NbBasesPerUniq(p)) << p;
    }
  }
}

TEST(Residus, InversesAsBaseInverse) {
  auto verifie = [](int32_t n, int32_t b) {
    ASSERT_EQ(InverseEuclide(n, b), BaseInverse(n, b)) << n << " " << b;
  };
  // Bases sharing a factor with n, 0 and bases above n are included, so both routines must also
  // agree where no inverse exists.
  for (int32_t n = 1; n <= 200; ++n)
    for (int32_t b = 0; b <= 2 * n + 1; ++b) verifie(n, b);
  for (int32_t n : {5500, 5501, 5040})
    for (int32_t b = 0; b <= n; ++b) verifie(n, b);
}

TEST(Residus, SinglePeriodBaseCountFromTheFactors) {
  for (int32_t n = 2; n <= 5551; ++n) ASSERT_EQ(NbBasesPerUniqDe(n), NbBasesPerUniq(n)) << n;
}

TEST(Residus, PurePartFromTheFactors) {
  auto verifie = [](int32_t n, const FacteursNombre& f, int32_t b) {
    ASSERT_EQ(PartiePureMoinsUnDe(f, b), PartiePureMoinsUn(n, b)) << n << " " << b;
  };
  // For n = 1 the product must stay 1, so the factor list has to be empty.
  for (int32_t n = 1; n <= 400; ++n) {
    const FacteursNombre f = Factorise(n);
    int64_t produit = 1;
    for (int32_t i = 0; i < f.compte; ++i) {
      // A number equal to its own smallest divisor is prime.
      EXPECT_EQ(PlusPetitDiviseur(f.premier[i]), f.premier[i]) << n;
      // puissance holds a value divisible by its prime, not an exponent: 12 is the product of 4
      // and 3.
      EXPECT_EQ(f.puissance[i] % f.premier[i], 0) << n;
      produit *= f.puissance[i];
    }
    EXPECT_EQ(produit, n);
    for (int32_t b = 0; b <= 2 * n; ++b) verifie(n, f, b);
  }
  // These range from five distinct primes (2310 = 2 * 3 * 5 * 7 * 11) to a single one (4096 =
  // 2^12).
  for (int32_t n : {5550, 5040, 4620, 2310, 4096}) {
    const FacteursNombre f = Factorise(n);
    for (int32_t b = 0; b <= n; ++b) verifie(n, f, b);
  }
}

}  // namespace
