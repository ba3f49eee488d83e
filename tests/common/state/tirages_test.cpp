/*
 * Checks the two random draws as functions of a raw value r in 0..32767, so that no seed is
 * needed; the number also depends on the global etat, which each row resets, and the base on n.
 */
#include "common/state/tirages.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "common/state/state.h"

namespace {

TEST(TiragesAleatoires, Nombre) {
  struct Cas {
    int32_t debut, longueur;
    int r;
    int32_t attendu;
  };
  // With r = 16384, half of 32768, the draw is 150 + 2350 / 2 = 1325.
  const std::vector<Cas> table = {
      {150, 2350, 0, 150},
      {150, 2350, 32767, 2499},
      {150, 2350, 16384, 1325},
      {150, 0, 32767, 150},
      {5500, 0, 9, 5500},
      // Settings that would leave the range: held in 2 .. 5500.
      {2, -100, 32767, 2},
      {6000, -500, 0, 5500},
      {2, -2147483647 - 1, 32767, 2},
  };
  for (const Cas& c : table) {
    etat = Etat{};
    etat.gl_DebutAlea = c.debut;
    etat.gl_LongueurAlea = c.longueur;
    EXPECT_EQ(NombreAleatoire(c.r), c.attendu) << c.debut << " " << c.longueur << " " << c.r;
  }
}

TEST(TiragesAleatoires, Base) {
  struct Cas {
    int32_t n;
    int r;
    int32_t attendu;
  };
  // For 1013, r = 32767 scales to 1012, and 1012 mod 1011 + 2 = 3. Below 3 there is no base from 2
  // to n - 1, and the draw gives 1.
  const std::vector<Cas> table = {
      {3, 0, 2},          {3, 32767, 2},    {4, 0, 2}, {4, 16384, 2}, {4, 32767, 3},
      {1013, 16384, 508}, {1013, 32767, 3}, {2, 5, 1}, {1, 5, 1},
  };
  for (const Cas& c : table) EXPECT_EQ(BaseAleatoire(c.r, c.n), c.attendu) << c.n << " " << c.r;
}

}  // namespace
