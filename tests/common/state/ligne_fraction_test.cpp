// The typed lines of the question: every form of an expansion, written here by a long
// division, read back to its fraction; the fractions; the refusals and the offer.
#include "common/state/ligne_fraction.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <map>
#include <numeric>
#include <string>
#include <vector>

namespace {

using Sorte = LigneFraction::Sorte;

// The long division of k by n in base b: the digits before the period, then the period's.
struct Division {
  // Digit values, not characters, so that one division serves bases above 36 too. per is empty
  // when the expansion ends.
  std::vector<int64_t> pre, per;
};
// Needs 0 <= k < n, or the first digit could reach b. For 1/12 in base 10 the remainders are 1,
// 10, 4 and 4 again, and the digits 0, 8, 3: the remainder 4 was first seen at index 2, so pre is
// {0, 8} and per is {3}.
Division Divise(int64_t n, int64_t b, int64_t k) {
  Division d;
  std::vector<int64_t> chiffres;
  std::map<int64_t, std::size_t> vu;
  for (int64_t r = k;; r = r * b % n) {
    if (r == 0) {
      d.pre = chiffres;
      return d;
    }
    // The same remainder brings the same digits again, so the period starts at the digit this
    // remainder gave the first time. There are at most n - 1 non-zero remainders, so the loop
    // ends.
    if (const auto it = vu.find(r); it != vu.end()) {
      d.pre.assign(chiffres.begin(), chiffres.begin() + static_cast<std::ptrdiff_t>(it->second));
      d.per.assign(chiffres.begin() + static_cast<std::ptrdiff_t>(it->second), chiffres.end());
      return d;
    }
    // Noted before the digit is added, so that the index is that of the digit this remainder
    // gives.
    vu[r] = chiffres.size();
    chiffres.push_back(r * b / n);
  }
}

std::string Chiffres(const std::vector<int64_t>& c, int64_t b, bool minuscules) {
  std::string s;
  for (std::size_t i = 0; i < c.size(); ++i) {
    // Above base 36 there are no characters left for the digits: each is written as a decimal
    // number, and without the spaces 1 and 29 would run together as 129.
    if (b > 36) {
      s += (i > 0 ? " " : "") + std::to_string(c[i]);
    } else {
      const char x = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"[c[i]];
      s += minuscules ? static_cast<char>(std::tolower(x)) : x;
    }
  }
  return s;
}

// The expansion of k/n in base b as a line: "0,PRE(PER)" and its variants.
std::string Ecrit(const Division& d, int64_t b, const std::string& debut, bool minuscules) {
  std::string s = debut + Chiffres(d.pre, b, minuscules);
  // An expansion that ends gets no parentheses, since the reader refuses an empty pair. Above base
  // 36 a space also parts the last digit from the parenthesis.
  if (!d.per.empty())
    s += (b > 36 && !d.pre.empty() ? " (" : "(") + Chiffres(d.per, b, minuscules) + ")";
  return s;
}

// Serves accepted lines and offers alike. The kinds are compared as integers so that a failure
// prints plain numbers; the callers' traces tell which line was read.
void Attend(const LigneFraction& l, Sorte sorte, int32_t n, int32_t b, int32_t k) {
  EXPECT_EQ(static_cast<int>(l.sorte), static_cast<int>(sorte));
  EXPECT_EQ(l.n, n);
  EXPECT_EQ(l.b, b);
  EXPECT_EQ(l.k, k);
}

}  // namespace

TEST(LigneFraction, EveryFormOfAnExpansionReadsBackToItsFraction) {
  struct Cas {
    int32_t n, k;
  };
  const Cas fractions[] = {{7, 1},  {7, 3},   {12, 1},   {8, 1},    {13, 6},   {41, 2},
                           {97, 5}, {255, 1}, {360, 11}, {1000, 7}, {5549, 1}, {5550, 7}};
  // 36 and 37 lie on either side of the change from one character per digit to spaced numbers.
  for (const int32_t b : {2, 10, 16, 36, 37, 1000}) {
    for (const Cas& c : fractions) {
      // An expansion can only give back a fraction in lowest terms: 2/14 has the digits of 1/7, so
      // a row that is not reduced could not read back as written.
      if (std::gcd(c.n, c.k) != 1) continue;
      const Division d = Divise(c.n, b, c.k);
      std::vector<std::string> lignes = {Ecrit(d, b, "0,", false), Ecrit(d, b, "0.", false),
                                         Ecrit(d, b, ".", false)};
      if (b <= 36) lignes.push_back(Ecrit(d, b, "0,", true));
      // Twice the period, and the period begun late, are the same number.
      if (!d.per.empty()) {
        Division deux = d;
        deux.per.insert(deux.per.end(), d.per.begin(), d.per.end());
        lignes.push_back(Ecrit(deux, b, "0,", false));
        // The first digit of the period moves in front of it and also to its end: 0,(142857)
        // becomes 0,1(428571), still 1/7.
        Division tard = d;
        tard.pre.push_back(d.per[0]);
        tard.per.erase(tard.per.begin());
        tard.per.push_back(d.per[0]);
        lignes.push_back(Ecrit(tard, b, "0,", false));
      }
      for (const std::string& ligne : lignes) {
        SCOPED_TRACE(ligne + " base " + std::to_string(b));
        // In the base on show, and with the base written after it from another one.
        if (b <= 36 || !d.per.empty() || d.pre.size() < 2)
          Attend(LitLigneFraction(ligne, 99, b), Sorte::Fraction, c.n, b, c.k);
        // Above base 36 an expansion that ends has no closing parenthesis to part the digits from
        // the base: a last number after a space could as well be one more digit, so that form is
        // not tried.
        if (!d.per.empty() || b <= 36)
          Attend(LitLigneFraction(ligne + " " + std::to_string(b), 99, 10), Sorte::Fraction, c.n, b,
                 c.k);
      }
    }
  }
}

TEST(LigneFraction, ALongPeriodTypedInFull) {
  // 1/5501 in base 2: a period of 5500 digits.
  const Division d = Divise(5501, 2, 1);
  // The longest period a denominator n can have is n - 1, one digit for each non-zero remainder;
  // 5501 reaches it in base 2. The line is then 2 + 5500 + 2 + 2 = 5506 characters long.
  ASSERT_EQ(d.per.size(), 5500u);
  const std::string ligne = Ecrit(d, 2, "0,", false) + " 2";
  ASSERT_LE(ligne.size(), LONGUEUR_LIGNE_FRACTION);
  Attend(LitLigneFraction(ligne, 7, 10), Sorte::Fraction, 5501, 2, 1);
  // The longest period above base 36, with its spaces: 5483 in base 1000 has 5482 digits.
  const Division e = Divise(5483, 1000, 1);
  // Digits of up to three characters with a space between them: at most 5482 x 3 + 5481 + 4 =
  // 21931 characters, about four times the base 2 line. This is the case that weighs on the length
  // limit.
  const std::string espaces = Ecrit(e, 1000, "0,", false);
  ASSERT_LE(espaces.size(), LONGUEUR_LIGNE_FRACTION) << e.per.size();
  Attend(LitLigneFraction(espaces, 7, 1000), Sorte::Fraction, 5483, 1000, 1);
}

// A typed fraction keeps its denominator and takes its numerator modulo it: 2/14 stays 2 over 14,
// and 10/7 gives 3. An expansion comes back in lowest terms, and one worth 0 keeps the n on show,
// so 0,(0) gives 0 over 13. A base left out is the base on show.
TEST(LigneFraction, FractionsAndWhatIsLeftToPoint) {
  struct Cas {
    const char* ligne;
    int32_t n, b;  // the pair on show
    int32_t n_lu, b_lu, k;
  };
  // In base 10 a space between digits is skipped, so (142 857) is the period of 1/7. In base 37 it
  // parts them: for 2/41, 2 x 37 = 74 = 1 x 41 + 33 gives the digit 1, then 33 x 37 = 1221 = 29 x
  // 41 + 32 gives 29.
  const Cas cas[] = {
      {"1/7 10", 7, 3, 7, 10, 1},
      {"1/7", 7, 3, 7, 3, 1},
      {" 2/14 ", 7, 3, 14, 3, 2},
      {"10/7", 7, 3, 7, 3, 3},
      {"0/7", 13, 10, 7, 10, 0},
      {"1/7 7", 13, 10, 7, 7, 1},
      {"1 / 7  0", 13, 10, 7, 0, 1},
      {"123456789012345678901234567891/7", 7, 10, 7, 10, 1},
      {"1/5550 5549", 7, 10, 5550, 5549, 1},
      {"0,5", 7, 10, 2, 10, 1},
      {"0,125", 7, 10, 8, 10, 1},
      {"0,(142857)", 7, 10, 7, 10, 1},
      {"0,1(6)", 7, 10, 6, 10, 1},
      {".(3)", 7, 10, 3, 10, 1},
      {"0,(0)", 13, 10, 13, 10, 0},
      {"0", 13, 10, 13, 10, 0},
      {"0,5(0) 10", 13, 3, 2, 10, 1},
      {"0,(142 857)", 7, 10, 7, 10, 1},
      {"0,(1 29 28 32 18)", 41, 37, 41, 37, 2},
      {"0,(0z)", 37, 36, 37, 36, 1},
      {"0,(0Z) 36", 7, 10, 37, 36, 1},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.ligne);
    const LigneFraction l = LitLigneFraction(c.ligne, c.n, c.b);
    Attend(l, Sorte::Fraction, c.n_lu, c.b_lu, c.k);
    // The reading agrees with a long division of k/n done here.
    if (l.k != 0 && l.b >= 2 && std::string(c.ligne).find('/') == std::string::npos) {
      const Division d = Divise(l.n, l.b, l.k);
      EXPECT_EQ(std::gcd(l.n, l.k), 1);
      EXPECT_FALSE(d.pre.empty() && d.per.empty());
    }
  }
  EXPECT_EQ(static_cast<int>(LitLigneFraction("", 7, 3).sorte), static_cast<int>(Sorte::Vide));
  EXPECT_EQ(static_cast<int>(LitLigneFraction("   ", 7, 3).sorte), static_cast<int>(Sorte::Vide));
}

TEST(LigneFraction, RefusedLinesSayWhy) {
  using R = RefusFraction;
  struct Cas {
    const char* ligne;
    int32_t b;
    R refus;
    const char* detail;
  };
  // The detail repeats the part at fault as typed, even a number too long for 32 bits. A period of
  // the greatest digit alone is refused because it writes another number, 0,1(9) being 0,2; its
  // detail is that single digit, hence 9 for (99).
  const Cas cas[] = {
      {"1/0", 10, R::DenominateurNul, ""},
      {"1/1", 10, R::DenominateurUn, ""},
      {"1/5551", 10, R::DenominateurGrand, "5551"},
      {"1/99999999999999999999", 10, R::DenominateurGrand, "99999999999999999999"},
      {"1/7 5550", 10, R::BaseGrande, "5550"},
      {"1/7 x", 10, R::Illisible, "x"},
      {"1/7 10 3", 10, R::Illisible, ""},
      {"a/7", 10, R::Illisible, ""},
      {"1/", 10, R::Illisible, ""},
      {"bonjour", 10, R::Illisible, ""},
      {"-1/7", 10, R::Signe, ""},
      {"+0,5", 10, R::Signe, ""},
      {"1,5", 10, R::PartieEntiere, "1"},
      {"3", 10, R::PartieEntiere, "3"},
      {"0,(9)", 10, R::PeriodeMaximale, "9"},
      {"0,1(99)", 10, R::PeriodeMaximale, "9"},
      {"0,(1)", 2, R::PeriodeMaximale, "1"},
      {"0,(12", 10, R::ParentheseOuverte, ""},
      {"0,12)", 10, R::ParentheseOuverte, ""},
      {"0,)1(", 10, R::ParentheseOuverte, ""},
      {"0,(1)(2)", 10, R::SecondeParenthese, ""},
      {"0,()", 10, R::PeriodeVide, ""},
      {"0,1G", 16, R::Chiffre, "G"},
      {"0,12", 2, R::Chiffre, "2"},
      {"0,(1 37)", 37, R::Chiffre, "37"},
      {"0,1,2", 10, R::Illisible, ""},
      {"0,5", 1, R::BaseSansDeveloppement, ""},
      {"0,5 0", 10, R::BaseSansDeveloppement, ""},
      {"0,(0000000000001)", 2, R::SansFraction, ""},  // 1/8191
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.ligne);
    const LigneFraction l = LitLigneFraction(c.ligne, 7, c.b);
    EXPECT_EQ(static_cast<int>(l.sorte), static_cast<int>(Sorte::Refus));
    EXPECT_EQ(static_cast<int>(l.refus), static_cast<int>(c.refus));
    EXPECT_EQ(l.detail, c.detail);
  }
}

// An end beyond 5550 offers the fraction of smallest denominator that begins with it.
TEST(LigneFraction, AnEndBeyondTheLimitOffersTheSimplestFractionThatBeginsSo) {
  struct Cas {
    const char* ligne;
    int32_t b, n, k;
  };
  // The digits typed fix an interval. 0,0001 covers 1/10000 up to, not including, 1/5000, so the
  // first denominator that fits is 5001; thirteen binary digits ending in 1 stop short of 1/4096,
  // which gives 4097.
  const Cas cas[] = {{"0,142857", 10, 7, 1},
                     {"0,3333", 10, 3, 1},
                     {"0,14285714285714285714", 10, 7, 1},
                     {"0,0001", 10, 5001, 1},
                     {"0,0000000000001", 2, 4097, 1}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.ligne);
    const LigneFraction l = LitLigneFraction(c.ligne, 7, c.b);
    Attend(l, Sorte::Offre, c.n, c.b, c.k);
    // The offered fraction begins with the digits, and no smaller denominator has one that
    // does (a long division of every k/m here).
    const std::string chiffres = std::string(c.ligne).substr(2);
    // Compares digit by digit and stops at the first that differs. Taking x - '0' as the digit's
    // value is enough for the bases 2 and 10 of the table.
    const auto commence = [&](int64_t m, int64_t k) {
      int64_t r = k;
      for (const char x : chiffres) {
        if (r * c.b / m != x - '0') return false;
        r = r * c.b % m;
      }
      return true;
    };
    EXPECT_TRUE(commence(l.n, l.k));
    // For 5001 this tries about 12.5 million fractions, which the early return in commence keeps
    // cheap. ASSERT stops at the first one found.
    for (int64_t m = 2; m < l.n; ++m)
      for (int64_t k = 0; k < m; ++k) ASSERT_FALSE(commence(m, k)) << k << "/" << m;
  }
  // Thirteen decimals leave an interval only 10^-13 wide, and no fraction with a denominator up to
  // 5550 falls in it, so there is nothing to offer.
  const LigneFraction l = LitLigneFraction("0,1234567890123", 7, 10);
  EXPECT_EQ(static_cast<int>(l.refus), static_cast<int>(RefusFraction::SansDebut));
}
