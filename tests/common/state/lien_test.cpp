// The page's link of a pair: written and read back, and the page's request taken once.
#include "common/state/lien.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/channel/channel.h"

namespace {

// A link is two or three bare decimal numbers: no sign, space or empty part gets through. The rows
// hold both ends of the ranges, n in 2..5550 and b in 0..5549. A residue goes up to 5549 whatever
// n is, as 61,2,5549 shows, and reads as 0 when left out.
TEST(Lien, SeulesLesPairesQueLesTouchesAtteignent) {
  struct Cas {
    const char* texte;
    bool paire;
    int32_t n, b, r;
  };
  const Cas cas[] = {
      {"1013,170", true, 1013, 170, 0},
      {"2,0", true, 2, 0, 0},
      {"5550,5549", true, 5550, 5549, 0},
      {"0061,02", true, 61, 2, 0},
      {"61,2,3", true, 61, 2, 3},
      {"61,2,5549", true, 61, 2, 5549},
      {"61,2,5550", false, 0, 0, 0},
      {"61,2,", false, 0, 0, 0},
      {"61,2,3,4", false, 0, 0, 0},
      {"1,0", false, 0, 0, 0},
      {"5551,3", false, 0, 0, 0},
      {"12,5550", false, 0, 0, 0},
      {"-5,2", false, 0, 0, 0},
      {"61,-2", false, 0, 0, 0},
      {"61", false, 0, 0, 0},
      {"61,", false, 0, 0, 0},
      {",2", false, 0, 0, 0},
      {" 61,2", false, 0, 0, 0},
      {"61 ,2", false, 0, 0, 0},
      {"+61,2", false, 0, 0, 0},
      {"99999999999,2", false, 0, 0, 0},
      {"", false, 0, 0, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.texte);
    // No accepted text gives -1, so a refused text that wrote even one of the three outputs would
    // show here.
    int32_t n = -1, b = -1, r = -1;
    EXPECT_EQ(LitLien(c.texte, n, b, r), c.paire);
    EXPECT_EQ(n, c.paire ? c.n : -1);
    EXPECT_EQ(b, c.paire ? c.b : -1);
    EXPECT_EQ(r, c.paire ? c.r : -1);
    if (c.paire) {
      // The link is written from the numbers, not from the text read: "0061,02" comes back as
      // "61,2", and "61,2,3" loses its residue.
      EXPECT_EQ(TexteLien(n, b), std::to_string(c.n) + "," + std::to_string(c.b));
    }
  }
}

TEST(Lien, LaDemandeDeLaPageEstPriseUneFois) {
  int32_t n = 0, b = 0;
  platform::channel::request("61,2");
  platform::channel::request("5512,4133");  // the newer one replaces it
  EXPECT_TRUE(PrendPaireDemandee(n, b));
  EXPECT_EQ(n, 5512);
  EXPECT_EQ(b, 4133);
  EXPECT_FALSE(PrendPaireDemandee(n, b));
  // The pair just taken had no third number, so there is no residue to take.
  EXPECT_EQ(PrendResiduDemande(), 0);
  platform::channel::request("61,2,7");
  EXPECT_TRUE(PrendPaireDemandee(n, b));
  // The residue is taken by a call of its own after the pair, and also only once: the next call
  // gives 0.
  EXPECT_EQ(PrendResiduDemande(), 7);
  EXPECT_EQ(PrendResiduDemande(), 0);
  // A request that names no pair is taken, and gives none.
  platform::channel::request("abc");
  EXPECT_FALSE(PrendPaireDemandee(n, b));
  EXPECT_FALSE(platform::channel::request_pending());
}

TEST(Lien, LePortraitDitSaPaire) {
  platform::channel::set_said({});
  DitPaire(61, 2);
  EXPECT_EQ(platform::channel::said_json(), "{\"base\":2,\"link\":\"61,2\",\"number\":61}");
}

}  // namespace
