// What a portrait tells the page: the facts of the pair and an expansion, only to a page that
// listens.
#include "common/state/faits.h"

#include <gtest/gtest.h>

#include <string>

#include "numtheory/periods.h"
#include "platform/channel/channel.h"
#include "tests/support/headless.h"

namespace {

class Faits : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    platform::channel::set_said({});
  }
  void TearDown() override {
    platform::channel::listen(false);
    HeadlessTest::TearDown();
  }
};

TEST_F(Faits, LesValeursDitesALaPage) {
  platform::channel::listen(true);
  struct Cas {
    int32_t n, b, inv;
    std::string json;
  };
  // TotPer: n without the prime factors it shares with b, minus 1. 91 shares none with 10;
  // 12 without 2 is 3; 8 without 2 is 1.
  const Cas cas[] = {
      {91, 10, 82,
       "{\"expansion\":\"1/91 = 0,(010989)\",\"expansion_period\":6,\"expansion_preperiod\":0,"
       "\"factors\":\"7x13\",\"inverse\":82,\"periodic_residues\":90,\"prime\":0}"},
      {1013, 0, 0, "{\"factors\":\"2^2x11x23\",\"inverse\":0,\"prime\":1}"},
      {12, 10, 0,
       "{\"expansion\":\"1/12 = 0,08(3)\",\"expansion_period\":1,\"expansion_preperiod\":2,"
       "\"factors\":\"2^2x3\",\"inverse\":0,\"periodic_residues\":2,\"prime\":0}"},
      {8, 10, 0,
       "{\"expansion\":\"1/8 = 0,125\",\"expansion_period\":0,\"expansion_preperiod\":3,"
       "\"factors\":\"2^3\",\"inverse\":0,\"periodic_residues\":0,\"prime\":0}"},
  };
  for (const Cas& c : cas) {
    platform::channel::set_said({});
    DitFaits(c.n, c.b, c.inv);
    EXPECT_EQ(platform::channel::said_json(), c.json) << c.n << "/" << c.b;
  }
  platform::channel::set_said({});
  DitRecensement(15, 6, false);
  EXPECT_EQ(platform::channel::said_json(),
            "{\"census\":\"interrupted\",\"period\":6,\"periods\":15}");
}

// The plan says its pair at each redraw: a base moved to 0 or off a prime leaves nothing of
// the last one behind.
TEST_F(Faits, LePlanDitSaPaireSansRestes) {
  platform::channel::listen(true);
  struct Cas {
    int32_t n, b;
    std::string json;
  };
  // 1/13 in base 2: 2 has order 12 modulo 13, and 2^12 div 13 = 315 = 000100111011 in binary.
  const Cas cas[] = {
      {13, 2,
       "{\"base\":2,\"expansion\":\"1/13 = 0,(000100111011)\",\"expansion_period\":12,"
       "\"expansion_preperiod\":0,\"factors\":\"2^2x3\",\"inverse\":7,\"number\":13,\"plan\":1,"
       "\"prime\":1,\"seed\":2,\"single_period\":1}"},
      // 3 has order 3 modulo 13, and 3^3 - 1 = 26 = 2 x 13: 1/13 = 0,(002) in base 3.
      {13, 3,
       "{\"base\":3,\"expansion\":\"1/13 = 0,(002)\",\"expansion_period\":3,"
       "\"expansion_preperiod\":0,\"factors\":\"2^2x3\",\"inverse\":9,\"number\":13,\"plan\":1,"
       "\"prime\":1,\"seed\":2,\"single_period\":0}"},
      {13, 0,
       "{\"base\":0,\"factors\":\"2^2x3\",\"inverse\":0,\"number\":13,\"plan\":1,\"prime\":1,"
       "\"seed\":2}"},
      // 5 x 5 = 25 = 2 x 12 + 1: 1/12 = 0,(02) in base 5, 5 its own inverse; 5 is prime to 12,
      // so all 11 non-zero residues lie on a period.
      {12, 5,
       "{\"base\":5,\"expansion\":\"1/12 = 0,(02)\",\"expansion_period\":2,"
       "\"expansion_preperiod\":0,\"factors\":\"2^2x3\",\"inverse\":5,\"number\":12,"
       "\"periodic_residues\":11,\"plan\":1,\"prime\":0}"},
  };
  platform::channel::set_said({});
  for (const Cas& c : cas) {
    DitFaitsPlan(c.n, c.b, BaseInverse(c.n, c.b));
    EXPECT_EQ(platform::channel::said_json(), c.json) << c.n << "/" << c.b;
  }
}

// TotPer against the long divisions: the residues k whose remainders come back to k, that is
// whose expansion of k/n is periodic from the first digit. A prime says none.
TEST_F(Faits, LesRestesSurUnePeriode) {
  platform::channel::listen(true);
  for (int32_t n = 2; n <= 40; ++n) {
    for (int32_t b = 0; b <= n + 1; ++b) {
      platform::channel::set_said({});
      DitFaits(n, b, BaseInverse(n, b));
      int32_t periodiques = 0;
      bool premier = true;
      for (int32_t k = 2; k < n; ++k) premier = premier && n % k != 0;
      for (int32_t k = 1; k < n; ++k) {
        int32_t reste = k;
        for (int32_t pas = 0; pas < n; ++pas) {
          reste = reste * b % n;
          if (reste == k) {
            ++periodiques;
            break;
          }
        }
      }
      const auto& dit = platform::channel::said();
      const auto trouve = dit.find("periodic_residues");
      if (premier) {
        EXPECT_EQ(trouve, dit.end()) << n << "/" << b;
      } else {
        ASSERT_NE(trouve, dit.end()) << n << "/" << b;
        EXPECT_EQ(trouve->second, std::to_string(periodiques)) << n << "/" << b;
      }
    }
  }
}

// The plan's verdict as a value; the plan's own tests check which one it finds.
TEST_F(Faits, LeVerdictDeSymetrie) {
  platform::channel::listen(true);
  const struct {
    bool symetrique, antisymetrique;
    const char* dit;
  } cas[] = {{true, false, "symmetric"},
             {false, true, "antisymmetric"},
             {true, true, "both"},
             {false, false, "asymmetric"}};
  for (const auto& c : cas) {
    platform::channel::set_said({});
    DitSymetrie(c.symetrique, c.antisymetrique);
    EXPECT_EQ(platform::channel::said_json(), std::string("{\"symmetry\":\"") + c.dit + "\"}");
  }
}

TEST_F(Faits, RienSansPageQuiEcoute) {
  platform::channel::listen(false);
  DitFaits(91, 10, 82);
  DitRecensement(15, 6, true);
  DitDeveloppement(91, 10, 3, DeveloppeFraction(91, 10, 3));
  DitFaitsPlan(13, 2, 7);
  DitSymetrie(true, false);
  EXPECT_EQ(platform::channel::said_json(), "{}");
}

}  // namespace
