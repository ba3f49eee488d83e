// What a portrait tells the page: the facts of the pair and an expansion, only to a page that
// listens.
#include "common/state/faits.h"

#include <gtest/gtest.h>

#include <string>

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
  const Cas cas[] = {
      {91, 10, 82,
       "{\"expansion\":\"1/91 = 0,(010989)\",\"expansion_period\":6,\"expansion_preperiod\":0,"
       "\"factors\":\"7x13\",\"inverse\":82,\"prime\":0}"},
      {1013, 0, 0, "{\"factors\":\"2^2x11x23\",\"inverse\":0,\"prime\":1}"},
      {12, 10, 0,
       "{\"expansion\":\"1/12 = 0,08(3)\",\"expansion_period\":1,\"expansion_preperiod\":2,"
       "\"factors\":\"2^2x3\",\"inverse\":0,\"prime\":0}"},
      {8, 10, 0,
       "{\"expansion\":\"1/8 = 0,125\",\"expansion_period\":0,\"expansion_preperiod\":3,"
       "\"factors\":\"2^3\",\"inverse\":0,\"prime\":0}"},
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

TEST_F(Faits, RienSansPageQuiEcoute) {
  platform::channel::listen(false);
  DitFaits(91, 10, 82);
  DitRecensement(15, 6, true);
  DitDeveloppement(91, 10, 3, DeveloppeFraction(91, 10, 3));
  EXPECT_EQ(platform::channel::said_json(), "{}");
}

}  // namespace
