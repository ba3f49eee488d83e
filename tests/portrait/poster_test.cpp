// Posters: the figure alone at any size, the same pixels as the portrait's at 480, and the
// atlas that puts many of them side by side.
#include "portrait/poster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "common/state.h"
#include "numtheory/periods.h"
#include "platform/graphics.h"
#include "platform/png.h"
#include "portrait/portrait.h"
#include "tests/support/headless.h"
#include "tests/support/run.h"

namespace {

// The census's arrays that the portrait works in.
Recensement& rec = gl_Recensement;

using Affiche = HeadlessTest;

// The screen the portrait would leave if it drew only its figure, every dividend drawn.
void FigureSeule(int32_t n, int32_t b) {
  platform::clearviewport();
  rec.NbDeja = 0;
  rec.NoPer = 0;
  if (b == 0) {
    const Point haut = PointResidu(0, n, RayonCercle(n));
    platform::putpixel(haut.x, haut.y, 15);
    return;
  }
  for (int32_t k = 1; k < n; ++k) DessinePeriode(rec, n, b, k);
}

TEST_F(Affiche, At480IsTheFigureMoved79PixelsLeft) {
  const std::pair<int32_t, int32_t> paires[] = {
      {7, 3},    {7, 2},   {5, 4},    {12, 10},  {8, 2},    {2, 1},       {2, 0},  {61, 10},
      {62, 3},   {100, 3}, {50, 1},   {7, 7},    {7, 10},   {45, 6},      {97, 0}, {1013, 170},
      {1000, 7}, {360, 5}, {5501, 2}, {5, 5549}, {2048, 3}, {1024, 1023},
  };
  for (auto [n, b] : paires) {
    SCOPED_TRACE(testing::Message() << n << " " << b);
    FigureSeule(n, b);
    Toile toile;
    toile.Prepare(480, 480);
    DessineAffiche(n, b, 480, toile);
    const uint8_t* ecran = platform::screen_pixels();
    int differences = 0, allumes = 0;
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x) {
        const int attendu = ecran[y * 640 + x];
        const bool dedans = x >= 79 && x < 79 + 480;
        const int obtenu = dedans ? toile(x - 79, y) : 0;
        differences += attendu != obtenu;
        allumes += attendu != 0;
      }
    EXPECT_EQ(differences, 0);
    EXPECT_GT(allumes, 0);
  }
}

// Every base of a few numbers, and the multiples of n the keys reach.
TEST_F(Affiche, At480MatchesTheFigureInEveryBase) {
  for (int32_t n : {2, 3, 60, 61, 62, 97, 128, 210}) {
    for (int32_t b = 0; b <= n + 1; ++b) {
      FigureSeule(n, b);
      Toile toile;
      toile.Prepare(480, 480);
      DessineAffiche(n, b, 480, toile);
      const uint8_t* ecran = platform::screen_pixels();
      int differences = 0;
      for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 480; ++x) differences += ecran[y * 640 + x + 79] != toile(x, y);
      ASSERT_EQ(differences, 0) << n << " " << b;
    }
  }
}

TEST(ParcourtFigure, GivesEachCycleOnceAndTheWhitePoints) {
  struct Cas {
    int32_t n, b;
    std::vector<std::pair<int32_t, int32_t>> cordes;
    std::vector<int32_t> points;
  };
  const Cas cas[] = {
      {7, 3, {{1, 3}, {3, 2}, {2, 6}, {6, 4}, {4, 5}, {5, 1}}, {}},
      {7, 2, {{1, 2}, {2, 4}, {4, 1}, {3, 6}, {6, 5}, {5, 3}}, {}},
      {5, 4, {{1, 4}, {2, 3}}, {}},
      {12, 10, {}, {4, 8, 0}},
      {8, 2, {}, {0}},
      {7, 0, {}, {0}},
      {7, 14, {}, {0}},
      {4, 1, {}, {1, 2, 3}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << c.n << " " << c.b);
    std::vector<std::pair<int32_t, int32_t>> cordes;
    std::vector<int32_t> points;
    Parcours figure;
    figure.corde = [&](int32_t u, int32_t v) { cordes.emplace_back(u, v); };
    figure.point_blanc = [&](int32_t v) { points.push_back(v); };
    ParcourtFigure(c.n, c.b, figure);
    EXPECT_EQ(cordes, c.cordes);
    EXPECT_EQ(points, c.points);
  }
}

// A single-period prime at 4096: one closed polygon through every non-zero residue, each
// vertex a pixel of its own where two chords meet, and the figure symmetric about the
// vertical axis (the residues v and n - v), up to the rounding of the points.
TEST(AfficheGrande, KeepsTheStructureOfASinglePeriodPrime) {
  const int32_t n = 101, b = 2, S = 4096;
  ASSERT_EQ(LongueurPeriode(n, b), n - 1);
  Toile toile;
  toile.Prepare(S, S);
  DessineAffiche(n, b, S, toile);

  const double R = 239.0 * S / 480.0;
  std::vector<std::pair<int32_t, int32_t>> sommets;
  for (int32_t v = 1; v < n; ++v) {
    const double a = AngleResidu(v, n);
    const int32_t x = static_cast<int32_t>(std::sin(a) * R + S / 2);
    const int32_t y = static_cast<int32_t>(S / 2 - std::cos(a) * R);
    EXPECT_GE(toile(x, y), 3) << v;  // touched by two chords at least
    sommets.emplace_back(x, y);
  }
  std::sort(sommets.begin(), sommets.end());
  EXPECT_EQ(std::unique(sommets.begin(), sommets.end()), sommets.end());

  int allumes = 0, sans_miroir = 0, hors_cercle = 0;
  for (int32_t y = 0; y < S; ++y)
    for (int32_t x = 0; x < S; ++x) {
      if (toile(x, y) == 0) continue;
      ++allumes;
      const double dx = x - S / 2, dy = y - S / 2;
      if (std::sqrt(dx * dx + dy * dy) > R + 1.5) ++hors_cercle;
      const int32_t m = S - x;  // the mirror of x about the centre's column S / 2
      bool trouve = false;
      for (int32_t d = -2; d <= 2 && !trouve; ++d)
        trouve = m + d >= 0 && m + d < S && toile(m + d, y) != 0;
      if (!trouve) ++sans_miroir;
    }
  EXPECT_GT(allumes, 50 * S);
  EXPECT_EQ(hors_cercle, 0);
  EXPECT_EQ(sans_miroir, 0);
  // The top of the circle (residue 0) lies on no period: it stays black.
  EXPECT_EQ(toile(S / 2, static_cast<int32_t>(S / 2 - R)), 0);
}

TEST_F(Affiche, HasThePortraitsColours) {
  for (int32_t n : {7, 2499, 2500, 3200, 5000, 5550}) {
    SCOPED_TRACE(n);
    Portrait(n, 1);
    uint32_t couleurs[16];
    CouleursPortrait(n, couleurs);
    for (int c = 0; c < 16; ++c) EXPECT_EQ(couleurs[c], platform::palette_rgb(c)) << c;
  }
}

TEST(PlaceAtlas, MakesANearlySquareGridWithRoomForTheCaptions) {
  struct Cas {
    int32_t vignettes, taille, colonnes, lignes, largeur, hauteur;
  };
  const Cas cas[] = {
      {1, 64, 1, 1, 68, 80},     {7, 64, 3, 3, 68, 80},         {9, 100, 3, 3, 106, 118},
      {10, 128, 4, 3, 136, 148}, {1000, 480, 32, 32, 510, 522},
  };
  for (const auto& c : cas) {
    const PlanAtlas p = PlaceAtlas(c.vignettes, c.taille);
    EXPECT_EQ(p.colonnes, c.colonnes) << c.vignettes;
    EXPECT_EQ(p.lignes, c.lignes) << c.vignettes;
    EXPECT_EQ(p.largeur, c.largeur) << c.vignettes;
    EXPECT_EQ(p.hauteur, c.hauteur) << c.vignettes;
    EXPECT_EQ(p.legende_y, p.marge + c.taille + 2);
  }
}

class Atlas : public HeadlessTest {
 protected:
  std::string dossier_ = make_temp_dir();
};

// Each cell holds its poster and, under it, its caption in the screen's font.
TEST_F(Atlas, PutsEachPosterInItsCellWithItsCaption) {
  const int32_t taille = 64;
  const std::vector<Vignette> vignettes = {{7, 0, "0"}, {7, 1, "1"}, {7, 2, "2"}, {7, 3, "3"},
                                           {7, 4, "4"}, {7, 5, "5"}, {7, 6, "6"}};
  const std::string fichier = dossier_ + "/atlas.png";
  ASSERT_TRUE(EcritAtlas(vignettes, taille, fichier));
  std::string pixels;
  int w = 0, h = 0;
  std::vector<uint32_t> couleurs;
  ASSERT_TRUE(platform::read_indexed_png(fichier, pixels, w, h, couleurs));
  const PlanAtlas plan = PlaceAtlas(7, taille);
  ASSERT_EQ(w, plan.colonnes * plan.largeur);
  ASSERT_EQ(h, plan.lignes * plan.hauteur);
  ASSERT_EQ(couleurs.size(), 16u);
  const auto at = [&](int x, int y) { return static_cast<uint8_t>(pixels[y * w + x]); };

  const uint8_t* police = platform::font8x8();
  for (size_t i = 0; i < vignettes.size(); ++i) {
    SCOPED_TRACE(i);
    const int x0 = static_cast<int>(i % 3) * plan.largeur,
              y0 = static_cast<int>(i / 3) * plan.hauteur;
    Toile seule;
    seule.Prepare(taille, taille);
    DessineAffiche(7, vignettes[i].b, taille, seule);
    int differences = 0;
    for (int y = 0; y < taille; ++y)
      for (int x = 0; x < taille; ++x)
        differences += at(x0 + plan.marge + x, y0 + plan.marge + y) != seule(x, y);
    EXPECT_EQ(differences, 0);
    // The caption: one glyph centred under the poster, in colour 15.
    const int gx = x0 + plan.marge + (taille - 8) / 2, gy = y0 + plan.legende_y;
    const uint8_t* glyphe = &police[static_cast<unsigned char>('0' + i) * 8];
    for (int r = 0; r < 8; ++r)
      for (int c = 0; c < 8; ++c)
        EXPECT_EQ(at(gx + c, gy + r), (glyphe[r] & (0x80 >> c)) != 0 ? 15 : 0) << r << "," << c;
  }
  // The two cells past the last poster stay black.
  for (int y = 2 * plan.hauteur; y < h; ++y)
    for (int x = plan.largeur; x < w; ++x) ASSERT_EQ(at(x, y), 0);
}

// Numbers on both sides of a palette threshold keep their own colours: 16 for each level.
TEST_F(Atlas, GivesEachPaletteLevelItsOwnColours) {
  const std::vector<Vignette> vignettes = {{2499, 2, "2499"}, {2500, 3, "2500"}};
  const std::string fichier = dossier_ + "/niveaux.png";
  ASSERT_TRUE(EcritAtlas(vignettes, 64, fichier));
  std::string pixels;
  int w = 0, h = 0;
  std::vector<uint32_t> couleurs;
  ASSERT_TRUE(platform::read_indexed_png(fichier, pixels, w, h, couleurs));
  ASSERT_EQ(couleurs.size(), 32u);
  uint32_t attendu[16];
  CouleursPortrait(2499, attendu);
  for (int c = 0; c < 16; ++c) EXPECT_EQ(couleurs[static_cast<size_t>(c)], attendu[c]);
  CouleursPortrait(2500, attendu);
  for (int c = 0; c < 16; ++c) EXPECT_EQ(couleurs[static_cast<size_t>(16 + c)], attendu[c]);
  const PlanAtlas plan = PlaceAtlas(2, 64);
  Toile seule;
  seule.Prepare(64, 64);
  DessineAffiche(2500, 3, 64, seule);
  int differences = 0;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      const auto p =
          static_cast<uint8_t>(pixels[(plan.marge + y) * w + plan.largeur + plan.marge + x]);
      differences += p != (seule(x, y) == 0 ? 0 : seule(x, y) + 16);
    }
  EXPECT_EQ(differences, 0);
}

}  // namespace
