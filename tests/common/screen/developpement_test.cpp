// The strip's line of digits: its forms and its cut at the end of the row.
#include <gtest/gtest.h>

#include <string>

#include "common/screen/explications.h"
#include "numtheory/expansion.h"

namespace {

std::string Ligne(int32_t n, int32_t b, int32_t r, std::size_t largeur = 79) {
  return TexteDeveloppement(n, b, r, DeveloppeFraction(n, b, r), largeur);
}

}  // namespace

TEST(TexteDeveloppement, Forms) {
  EXPECT_EQ(Ligne(7, 10, 1), "1/7 = 0,(142857)");
  EXPECT_EQ(Ligne(12, 10, 1), "1/12 = 0,08(3)");
  EXPECT_EQ(Ligne(8, 10, 1), "1/8 = 0,125");
  EXPECT_EQ(Ligne(7, 10, 0), "0/7 = 0");
  EXPECT_EQ(Ligne(255, 16, 1), "1/255 = 0,(01)");
  EXPECT_EQ(Ligne(37, 36, 1), "1/37 = 0,(0Z)");
  EXPECT_EQ(Ligne(41, 37, 2), "2/41 = 0,(1 29 28 32 18)");
}

TEST(TexteDeveloppement, ALongPeriodIsCutAfterItsLastWholeDigit) {
  for (const std::size_t largeur : {79u, 30u, 17u}) {
    const std::string l = Ligne(1013, 170, 1, largeur);
    SCOPED_TRACE(l);
    EXPECT_LE(l.size(), largeur);
    EXPECT_EQ(l.substr(l.size() - 4), "...)");
    // No number is cut in two: what stands before "...)" is a whole digit of the period.
    const std::string entier = Ligne(1013, 170, 1, 100000);
    const std::string tete = l.substr(0, l.size() - 4);
    EXPECT_EQ(entier.compare(0, tete.size(), tete), 0);
    EXPECT_TRUE(entier[tete.size()] == ' ');
  }
  EXPECT_EQ(Ligne(7, 10, 1, 14), "1/7 = 0,(1...)");
  EXPECT_EQ(Ligne(7, 10, 1, 13), "1/7 = 0,(...)");
  // Cut before the period opens.
  EXPECT_EQ(Ligne(12, 10, 1, 12), "1/12 = 0,...");
  EXPECT_EQ(Ligne(12, 10, 1, 13), "1/12 = 0,0...");
  EXPECT_EQ(Ligne(12, 10, 1, 14), "1/12 = 0,08(3)");
}
