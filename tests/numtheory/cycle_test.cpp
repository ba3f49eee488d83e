/*
 * Checks CyclePeriode against hand-worked cases and against separate arithmetic. A call fills one
 * buffer with the n successive remainders of k/n in base b and a second with one full period plus
 * its repeated first remainder, then returns the period length, or 0 when the expansion ends.
 * Verifie compares the three results with Restes and PeriodeAttendue, and the sweeps run it over
 * small numbers in full and large ones by sample.
 */
#include "numtheory/cycle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/support/reference.h"

namespace {

// The largest n tried below, so n remainders can fill the buffer exactly.
constexpr size_t kTaille = 5550;

// No remainder is negative, so an entry still at -7 was not written.
struct Tableaux {
  std::vector<int16_t> entiere = std::vector<int16_t>(kTaille, -7);
  std::vector<int16_t> periode = std::vector<int16_t>(kTaille, -7);
  int32_t Appel(int32_t n, int32_t b, int32_t k) {
    return CyclePeriode(n, b, k, entiere.data(), periode.data());
  }
};

TEST(Cycle, Corners) {
  const struct {
    int32_t n, b, k, p;
    // The expected copy is the tail of restes: for 7, 2, 3 the period is 3, so it holds the last
    // four remainders, 3 6 5 3.
    std::vector<int16_t> restes, periode;
  } cas[] = {
      {7, 3, 1, 6, {1, 3, 2, 6, 4, 5, 1}, {1, 3, 2, 6, 4, 5, 1}},
      {7, 2, 3, 3, {3, 6, 5, 3, 6, 5, 3}, {3, 6, 5, 3}},
      {12, 10, 1, 1, {1, 10, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4}, {4, 4}},
      {12, 10, 3, 0, {3, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0}},
      {5, 1, 3, 1, {3, 3, 3, 3, 3}, {3, 3}},
      {5, 11, 2, 1, {2, 2, 2, 2, 2}, {2, 2}},
      {5, 10, 4, 0, {4, 0, 0, 0, 0}, {0, 0}},
      {5, 0, 4, 0, {4, 0, 0, 0, 0}, {0, 0}},
      {3, 2, 1, 2, {1, 2, 1}, {1, 2, 1}},
      {2, 1, 1, 1, {1, 1}, {1, 1}},
      // No repeat among two remainders: the search stops at entry 0 and the expansion ends.
      {2, 0, 1, 0, {1, 0}, {1, 0}},
      {2, 4, 1, 0, {1, 0}, {1, 0}},
  };
  for (const auto& c : cas) {
    // Fresh buffers for each case; leftovers from an earlier one would spoil the -7 check past the
    // copy.
    Tableaux t;
    EXPECT_EQ(t.Appel(c.n, c.b, c.k), c.p) << c.n << "," << c.b << "," << c.k;
    EXPECT_EQ(std::vector<int16_t>(t.entiere.begin(), t.entiere.begin() + c.n), c.restes)
        << c.n << "," << c.b << "," << c.k;
    const auto fin = t.periode.begin() + static_cast<long>(c.periode.size());
    EXPECT_EQ(std::vector<int16_t>(t.periode.begin(), fin), c.periode)
        << c.n << "," << c.b << "," << c.k;
    EXPECT_EQ(*fin, -7) << "written past the copy";
  }
}

// Period of k/n in base b from the reduced denominator: the order of b modulo its part
// foreign to b, 0 when that part is 1.
int32_t PeriodeAttendue(int32_t n, int32_t b, int32_t k) {
  // For 1/12 in base 10, 12 loses 2 twice and leaves 3, and 10 has order 1 modulo 3. For 3/12, 4
  // shrinks to 1: period 0.
  int64_t m = n / ref::Pgcd64(n, k);
  for (int64_t d = ref::Pgcd64(m, b); d != 1 && m != 1; d = ref::Pgcd64(m, b)) m /= d;
  if (m == 1) return 0;
  return ref::Ordre(static_cast<int32_t>(m), static_cast<int32_t>(b % m));
}

// Remainders k*b^i mod n by repeated multiplication, spot-checked by fast powering.
std::vector<int16_t> Restes(int32_t n, int32_t b, int32_t k) {
  std::vector<int16_t> r(static_cast<size_t>(n));
  int64_t x = k;
  for (size_t i = 0; i < r.size(); ++i, x = x * b % n) r[i] = static_cast<int16_t>(x);
  // The stride grows with n, so at most eight remainders are spot-checked.
  for (int32_t i = 0; i < n; i += 1 + n / 8)
    EXPECT_EQ(r[static_cast<size_t>(i)], ref::PuissanceMod(b, i, n) * k % n);
  return r;
}

// The buffers may hold results of earlier calls, so only the entries this call must write are
// compared.
void Verifie(Tableaux& t, int32_t n, int32_t b, int32_t k) {
  const int32_t p = t.Appel(n, b, k);
  const std::vector<int16_t> r = Restes(n, b, k);
  ASSERT_TRUE(std::equal(r.begin(), r.end(), t.entiere.begin()))
      << "remainders of " << n << "," << b << "," << k;
  ASSERT_EQ(p, PeriodeAttendue(n, b, k)) << n << "," << b << "," << k;
  // An ending expansion still copies its last two remainders, both 0.
  const int32_t lng = p == 0 ? 1 : p;
  // The last remainder lies on the cycle, so going back lng entries from it meets the same value.
  ASSERT_TRUE(std::equal(r.end() - lng - 1, r.end(), t.periode.begin()))
      << "copy of " << n << "," << b << "," << k;
  if (p == 0) {
    ASSERT_EQ(r.back(), 0);
  }
}

TEST(Cycle, EveryPairOfSmallNumbers) {
  Tableaux t;
  for (int32_t n = 3; n <= 48; ++n)
    for (int32_t b = 0; b < 2 * n; ++b)
      for (int32_t k = 1; k < n; ++k) Verifie(t, n, b, k);
  for (int32_t n = 49; n < 200; ++n)
    for (int32_t b = 0; b < 2 * n; ++b)
      for (int32_t k : {1, n - 1}) Verifie(t, n, b, k);
}

TEST(Cycle, PrimesAndLargeNumbersWithSampledBases) {
  Tableaux t;
  std::vector<int32_t> nombres = ref::Premiers(5501);
  for (int32_t n : {5500, 5040, 4096, 3125, 5548, 5549, 5550}) nombres.push_back(n);
  for (int32_t n : nombres) {
    // For 2, the dividend n / 3 would be 0.
    if (n < 3) continue;
    for (int32_t b : ref::BasesEchantillon(n))
      for (int32_t k : {1, n / 3}) Verifie(t, n, b, k);
  }
}

}  // namespace
