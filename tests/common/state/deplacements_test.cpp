// The moves of the pair shared by the two key loops: what they give back to the plan, and
// bases far outside 0 .. n - 1.
#include "common/state/deplacements.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <tuple>

#include "common/screen/screen.h"
#include "common/screen/touches.h"
#include "numtheory/primes.h"
#include "tests/support/headless.h"

namespace {

// + and - tell whether the number followed, and beep exactly then.
TEST(Deplacements, PlusEtMoinsDisentSiLeNombreABouge) {
  const struct {
    bool plus;
    int32_t n, b, n_apres, b_apres;
  } table[] = {
      {true, 1012, 1011, 1013, 0}, {true, 5500, 5499, 5500, 0}, {true, 7, 3, 7, 4},
      {false, 1013, 1, 1012, 0},   {false, 2, 1, 2, 0},         {false, 7, 0, 7, 6},
  };
  for (const auto& c : table) {
    Session session;
    int32_t n = c.n;
    int32_t b = c.b;
    const bool bouge = c.plus ? BasePlusUn(n, b) : BaseMoinsUn(n, b);
    SCOPED_TRACE(std::to_string(c.n) + (c.plus ? " + " : " - ") + std::to_string(c.b));
    EXPECT_EQ(n, c.n_apres);
    EXPECT_EQ(b, c.b_apres);
    EXPECT_EQ(bouge, n != c.n);
    EXPECT_EQ(session.Journal("bell").size(), bouge ? 1u : 0u);
  }
}

// Alt+Right and Alt+Left report a change of number only when n was not already prime.
TEST(Deplacements, PremierEtBaseDitSiLeNombreABouge) {
  int32_t n = 13;
  int32_t b = 2;
  EXPECT_FALSE(PremierEtBasePerUniq(n, b, 1));
  EXPECT_EQ(n, 13);
  EXPECT_EQ(b, 6);
  n = 14;
  b = 0;
  EXPECT_TRUE(PremierEtBasePerUniq(n, b, -1));
  EXPECT_EQ(n, 13);
  EXPECT_EQ(b, 11);
}

// A base anywhere in 32 bits moves as its residue does, with no overflow on the way.
TEST(Deplacements, BasesExtremesCommeLeurResidu) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  const int32_t n = 1013;
  for (const int32_t extreme : {kMax, kMin}) {
    const int32_t residu = (extreme % n + n) % n;
    for (const int32_t sens : {1, -1}) {
      SCOPED_TRACE(std::to_string(extreme) + " sens " + std::to_string(sens));
      int32_t n1 = n, b1 = extreme, n2 = n, b2 = residu;
      PremierEtBasePerUniq(n1, b1, sens);
      PremierEtBasePerUniq(n2, b2, sens);
      EXPECT_EQ(b1, b2);
      // The prime jump lands on another number: the base counts by its residue there.
      n1 = n, b1 = extreme;
      SautPremiers(n1, b1, 1, sens);
      n2 = n, b2 = (extreme % n1 + n1) % n1;
      SautPremiers(n2, b2, 1, sens);
      EXPECT_EQ(n1, n2);
      EXPECT_EQ(b1, b2);
      // The plain steps keep the sign of the dividend, so only their residues agree.
      b1 = extreme;
      b2 = residu;
      BaseRapide(n, b1, sens);
      BaseRapide(n, b2, sens);
      EXPECT_EQ((b1 % n + n) % n, b2);
    }
  }
}

// Each shared key does what its move does, and says whether the number may have changed.
TEST(Deplacements, UneToucheUnMouvement) {
  using D = Deplacement;
  const struct {
    int16_t touche;
    D attendu;
    int32_t n, b, n_apres, b_apres;
  } table[] = {
      {TOUCHE_DROITE, D::Base, 7, 6, 7, 0},
      {TOUCHE_GAUCHE, D::Base, 7, 0, 7, 6},
      {TOUCHE_CTRL_DROITE, D::Base, 1013, 170, 1013, 201},
      {TOUCHE_CTRL_GAUCHE, D::Base, 1013, 170, 1013, 139},
      {'+', D::Base, 7, 3, 7, 4},
      {'+', D::Nombre, 7, 6, 8, 0},
      {'-', D::Nombre, 8, 1, 7, 0},
      {TOUCHE_HAUT, D::Nombre, 7, 3, 8, 3},
      {TOUCHE_HAUT, D::Nombre, NOMBRE_MAX, 3, NOMBRE_MAX, 3},
      {TOUCHE_BAS, D::Nombre, 2, 1, 2, 1},
      {TOUCHE_ALT_HAUT, D::Nombre, 7, 3, 11, 3},
      {TOUCHE_ALT_BAS, D::Nombre, 7, 3, 5, 3},
      {TOUCHE_ALT_DROITE, D::Base, 7, 3, 7, 5},
      {TOUCHE_ALT_DROITE, D::Nombre, 8, 3, 11, 6},
      {TOUCHE_ALT_GAUCHE, D::Base, 7, 5, 7, 3},
      {'x', D::Aucun, 7, 3, 7, 3},
      {TOUCHE_FIN, D::Aucun, 7, 3, 7, 3},
  };
  for (const auto& c : table) {
    Session session;
    SCOPED_TRACE(std::to_string(c.touche) + " on (" + std::to_string(c.n) + ", " +
                 std::to_string(c.b) + ")");
    int32_t n = c.n, b = c.b;
    EXPECT_EQ(Deplace(c.touche, n, b), c.attendu);
    EXPECT_EQ(n, c.n_apres);
    EXPECT_EQ(b, c.b_apres);
  }
  // The prime jumps as SautPremiers makes them.
  for (const auto& [touche, fois, sens] : {std::tuple{TOUCHE_PGUP, 50, 1},
                                           {TOUCHE_PGDN, 50, -1},
                                           {TOUCHE_CTRL_HAUT, 10, 1},
                                           {TOUCHE_CTRL_BAS, 10, -1}}) {
    Session session;
    int32_t n1 = 1013, b1 = 170, n2 = 1013, b2 = 170;
    EXPECT_EQ(Deplace(touche, n1, b1), Deplacement::Nombre);
    SautPremiers(n2, b2, fois, sens);
    EXPECT_EQ(n1, n2) << touche;
    EXPECT_EQ(b1, b2) << touche;
  }
}

}  // namespace
