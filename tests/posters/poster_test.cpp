// Posters: the figure alone at any size, the same pixels as the portrait's at 480, and the
// atlas that puts many of them side by side.
#include "posters/poster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "common/screen/textes.h"
#include "common/state/state.h"
#include "numtheory/periods.h"
#include "platform/images/png.h"
#include "platform/screen/graphics.h"
#include "portrait/portrait.h"
#include "posters/poster_texts.h"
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

// The lit pixels of a square canvas of side S: how many, how many lie past radius `rayon`
// from its centre, and how many have no lit pixel within `marge` columns of their mirror
// about the centre's column S / 2.
struct Lumieres {
  int allumes = 0, hors_cercle = 0, sans_miroir = 0;
};
Lumieres CompteLumieres(Toile& toile, int32_t S, double rayon, int32_t marge) {
  Lumieres l;
  for (int32_t y = 0; y < S; ++y)
    for (int32_t x = 0; x < S; ++x) {
      if (toile(x, y) == 0) continue;
      ++l.allumes;
      const double dx = x - S / 2, dy = y - S / 2;
      if (std::sqrt(dx * dx + dy * dy) > rayon) ++l.hors_cercle;
      const int32_t m = S - x;
      bool trouve = false;
      for (int32_t d = -marge; d <= marge && !trouve; ++d)
        trouve = m + d >= 0 && m + d < S && toile(m + d, y) != 0;
      if (!trouve) ++l.sans_miroir;
    }
  return l;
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

  const Lumieres l = CompteLumieres(toile, S, R + 1.5, 2);
  EXPECT_GT(l.allumes, 50 * S);
  EXPECT_EQ(l.hors_cercle, 0);
  EXPECT_EQ(l.sans_miroir, 0);
  // The top of the circle (residue 0) lies on no period: it stays black.
  EXPECT_EQ(toile(S / 2, static_cast<int32_t>(S / 2 - R)), 0);
}

// Past the work arrays, with products past 32 bits: a single-period prime (2 is a primitive
// root of 50021) still gives one polygon, symmetric about the vertical axis, in the circle.
TEST(AfficheGrande, BeyondTheArraysASinglePeriodPrimeIsSymmetric) {
  const int32_t n = 50021, b = 2, S = 1024;
  Toile toile;
  toile.Prepare(S, S);
  DessineAffiche(n, b, S, toile, 0, 0, {}, PlumeAffiche(S));
  const double R = 239.0 * S / 480.0;
  const Lumieres l = CompteLumieres(toile, S, R + 2.5, 3);
  EXPECT_GT(l.allumes, S * S / 2);
  EXPECT_EQ(l.hors_cercle, 0);
  EXPECT_EQ(l.sans_miroir, 0);
  // One cycle through every residue but 0: a base that is not single-period leaves the
  // figure of another shape, here 50021 in base 4 (half the residues, the squares).
  Toile carres;
  carres.Prepare(S, S);
  DessineAffiche(n, 4, S, carres, 0, 0, {}, PlumeAffiche(S));
  EXPECT_NE(carres.pixels, toile.pixels);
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

// The orbit walk with its pointer loops against the long divisions with a pixel callback:
// the same bytes at every pen, inside the canvas and across its edges.
TEST(AfficheRapide, SameBytesAsTheLiteralWay) {
  const std::pair<int32_t, int32_t> paires[] = {
      {7, 3},    {12, 10},     {4, 1},       {2, 1},    {97, 0},   {97, 97},  {97, 195},
      {360, 5},  {1013, 3},    {1013, 170},  {999, 10}, {5500, 1}, {5501, 2}, {5498, 2},
      {5000, 7}, {5550, 5549}, {1024, 1023}, {63, 2},   {2048, 3}, {4, 3},
  };
  const struct {
    int32_t taille, plume, largeur, hauteur, x0, y0;
  } formes[] = {
      {64, 1, 64, 64, 0, 0},    {480, 1, 480, 480, 0, 0},   {719, 1, 719, 719, 0, 0},
      {720, 2, 720, 720, 0, 0}, {500, 3, 500, 500, 0, 0},   {300, 4, 300, 300, 0, 0},
      {256, 7, 256, 256, 0, 0}, {256, 1, 300, 200, -10, 5}, {256, 3, 200, 300, 20, -7},
  };
  for (auto [n, b] : paires)
    for (const auto& f : formes) {
      SCOPED_TRACE(testing::Message() << n << " " << b << " at " << f.taille << " pen " << f.plume
                                      << " in " << f.largeur << "x" << f.hauteur);
      Toile litterale, rapide;
      litterale.Prepare(f.largeur, f.hauteur);
      rapide.Prepare(f.largeur, f.hauteur);
      DessineAfficheLitterale(n, b, f.taille, litterale, f.x0, f.y0, {}, f.plume);
      DessineAfficheRapide(n, b, f.taille, rapide, f.x0, f.y0, {}, f.plume);
      ASSERT_EQ(rapide.pixels, litterale.pixels);
      if (f.x0 != 0 || f.y0 != 0) continue;  // the square partly outside: maybe all of it
      ASSERT_GT(std::count_if(rapide.pixels.begin(), rapide.pixels.end(),
                              [](uint8_t p) { return p != 0; }),
                0);
    }
}

// The pen w across a chord: one horizontal chord of 4 in base 3 (1 -> 3 -> 1) raises w
// pixels in each of its columns once, and the point of residue 2 is a w x w white square.
TEST(AfficheRapide, PenRaisesEachColumnOnceAndSquaresThePoints) {
  for (int32_t w : {1, 2, 3, 4}) {
    SCOPED_TRACE(w);
    Toile toile;
    toile.Prepare(480, 480);
    DessineAffiche(4, 3, 480, toile, 0, 0, {}, w);
    const Point a = {static_cast<int32_t>(std::sin(AngleResidu(1, 4)) * 220.0 + 240),
                     static_cast<int32_t>(240 - std::cos(AngleResidu(1, 4)) * 220.0)};
    const Point c = {static_cast<int32_t>(std::sin(AngleResidu(3, 4)) * 220.0 + 240),
                     static_cast<int32_t>(240 - std::cos(AngleResidu(3, 4)) * 220.0)};
    const int32_t colonnes = a.x - c.x + 1;
    int deux = 0, blancs = 0, autres = 0;
    for (uint8_t p : toile.pixels) {
      deux += p == 2;
      blancs += p == 15;
      autres += p != 0 && p != 2 && p != 15;
    }
    EXPECT_EQ(deux, w * colonnes);
    EXPECT_EQ(blancs, w * w);
    EXPECT_EQ(autres, 0);
  }
  EXPECT_EQ(PlumeAffiche(64), 1);
  EXPECT_EQ(PlumeAffiche(719), 1);
  EXPECT_EQ(PlumeAffiche(720), 2);
  EXPECT_EQ(PlumeAffiche(1920), 4);
  EXPECT_EQ(PlumeAffiche(4096), 9);
  EXPECT_EQ(PlumeAffiche(8192), 17);
}

// The share of each colour among the lit pixels, in points.
std::vector<double> Parts(const Toile& toile) {
  std::vector<double> parts(16, 0.0);
  double allumes = 0;
  for (uint8_t p : toile.pixels)
    if (p != 0) {
      parts[p] += 1;
      allumes += 1;
    }
  for (double& p : parts) p = allumes > 0 ? 100.0 * p / allumes : 0.0;
  return parts;
}

// With the default pen a large poster keeps the screen's colours; with fine lines it would
// not (checked on the first pair, so the test says something).
TEST(AfficheGrande, DefaultPenKeepsTheColourShares) {
  const std::pair<int32_t, int32_t> paires[] = {
      {61, 2},     {200, 3},   {360, 7},  {777, 10}, {999, 10}, {1013, 3},
      {1013, 170}, {1500, 11}, {2048, 3}, {3001, 7}, {4000, 9}, {4000, 1999},
  };
  bool fines_ecartees = false;
  for (auto [n, b] : paires) {
    SCOPED_TRACE(testing::Message() << n << " " << b);
    Toile ecran, grande, fine;
    ecran.Prepare(480, 480);
    grande.Prepare(1920, 1920);
    fine.Prepare(1920, 1920);
    DessineAffiche(n, b, 480, ecran);
    DessineAffiche(n, b, 1920, grande, 0, 0, {}, PlumeAffiche(1920));
    DessineAffiche(n, b, 1920, fine, 0, 0, {}, 1);
    const std::vector<double> attendues = Parts(ecran), obtenues = Parts(grande),
                              fines = Parts(fine);
    for (int c = 0; c < 16; ++c) {
      EXPECT_NEAR(obtenues[c], attendues[c], 3.0) << "colour " << c;
      if (std::abs(fines[c] - attendues[c]) > 3.0) fines_ecartees = true;
    }
  }
  EXPECT_TRUE(fines_ecartees);
}

// The atlas's cells drawn on many threads: the same file as on one.
TEST_F(Atlas, SameBytesOnEveryCore) {
  std::vector<Vignette> vignettes;
  for (int32_t n = 300; n < 337; ++n) vignettes.push_back({n, 2, std::to_string(n)});
  const std::string un = dossier_ + "/un.png", tous = dossier_ + "/tous.png";
  ASSERT_TRUE(EcritAtlas(vignettes, 64, un, {}, 1));
  ASSERT_TRUE(EcritAtlas(vignettes, 64, tous, {}, 5));
  EXPECT_EQ(read_file(tous), read_file(un));
}

TEST(PeriodeAffiche, IsThePeriodOfOneOverN) {
  for (int32_t n : {2, 7, 12, 97, 1013, 5500, 5501})
    for (int32_t b = 0; b < 2 * n + 2; b += (n > 100 ? 37 : 1)) {
      SCOPED_TRACE(testing::Message() << n << " " << b);
      if (std::gcd(n, b) == 1 || b % n == 0) {
        EXPECT_EQ(PeriodeAffiche(n, b), LongueurPeriode(n, b));
      }
    }
  EXPECT_EQ(PeriodeAffiche(12, 10), 1);  // 1/12 = 0.08333...
  EXPECT_EQ(PeriodeAffiche(8, 2), 0);    // an expansion that ends
  EXPECT_EQ(PeriodeAffiche(100003, 2), 100002);
  EXPECT_EQ(TexteLegendeAffiche(1013, 170, 1012), "1013 / 170   p\x82riode 1012");
  EXPECT_EQ(TexteTitreAtlasGamme(10, 20, 3), "Nombres 10 \x85 20, base 3   (premiers en jaune)");
  ChoisitLangue(Langue::Anglais);
  EXPECT_EQ(TexteLegendeAffiche(1013, 170, 1012), "1013 / 170   period 1012");
  EXPECT_EQ(TexteTitreAtlas(31), "Number 31, bases 0 to 30");
  ChoisitLangue(Langue::Francais);
}

// The caption under the poster, in the font scaled as the pen is; a small poster widens
// its image to hold the text, the figure centred over it.
TEST_F(Affiche, CaptionIsWrittenUnderThePoster) {
  const std::string dossier = make_temp_dir();
  const struct {
    int32_t taille, largeur, hauteur, echelle;
  } cas[] = {{480, 480, 496, 1}, {64, 27 * 8, 80, 1}, {1200, 1200, 1248, 3}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.taille);
    const std::string fichier = dossier + "/p.png";
    ASSERT_TRUE(EcritAffiche(1013, 170, c.taille, fichier, {}, 1, true));
    std::string pixels;
    int w = 0, h = 0;
    std::vector<uint32_t> couleurs;
    ASSERT_TRUE(platform::read_indexed_png(fichier, pixels, w, h, couleurs));
    EXPECT_EQ(w, c.largeur);
    EXPECT_EQ(h, c.hauteur);
    // The text's glyphs, from the left of its centred place, each pixel a block.
    const std::string texte = TexteLegendeAffiche(1013, 170, 1012);
    const int32_t k = c.echelle, x0 = (w - static_cast<int32_t>(texte.size()) * 8 * k) / 2;
    const uint8_t* police = platform::font8x8();
    int differences = 0;
    for (int32_t y = 0; y < 16 * k; ++y)
      for (int32_t x = 0; x < w; ++x) {
        const int32_t i = (x - x0) / (8 * k), ry = y / k - 4, rx = ((x - x0) / k) % 8;
        bool allume = false;
        if (x >= x0 && i < static_cast<int32_t>(texte.size()) && ry >= 0 && ry < 8)
          allume = (police[static_cast<unsigned char>(texte[static_cast<size_t>(i)]) * 8 + ry] &
                    (0x80 >> rx)) != 0;
        differences += static_cast<uint8_t>(pixels[static_cast<size_t>((c.taille + y) * w + x)]) !=
                       (allume ? 15 : 0);
      }
    EXPECT_EQ(differences, 0);
    // The figure above it, centred.
    Toile seule;
    seule.Prepare(c.taille, c.taille);
    DessineAffiche(1013, 170, c.taille, seule);
    int ecarts = 0;
    for (int32_t y = 0; y < c.taille; ++y)
      for (int32_t x = 0; x < c.taille; ++x)
        ecarts += static_cast<uint8_t>(
                      pixels[static_cast<size_t>(y * w + x + (w - c.taille) / 2)]) != seule(x, y);
    EXPECT_EQ(ecarts, 0);
  }
}

// A title over the grid, twice the font's size, and the marked captions in a colour of
// their own, past the portraits' colours.
TEST_F(Atlas, TitleAndMarkedCaptions) {
  const std::vector<Vignette> vignettes = {{7, 3, "7", true}, {8, 3, "8", false}};
  const std::string fichier = dossier_ + "/titre.png";
  const std::string titre = "Nombres 7 " + std::string("\x85") + " 8, base 3";
  ASSERT_TRUE(EcritAtlas(vignettes, 64, fichier, {}, 1, titre));
  std::string pixels;
  int w = 0, h = 0;
  std::vector<uint32_t> couleurs;
  ASSERT_TRUE(platform::read_indexed_png(fichier, pixels, w, h, couleurs));
  const PlanAtlas plan = PlaceAtlas(2, 64);
  EXPECT_EQ(w, std::max(plan.colonnes * plan.largeur, (static_cast<int>(titre.size()) + 2) * 16));
  EXPECT_EQ(h, 32 + plan.lignes * plan.hauteur);
  ASSERT_EQ(couleurs.size(), 17u);
  EXPECT_EQ(couleurs[16], 0xFFFF55u);
  const auto compte = [&](int x0, int y0, int x1, int y1, int c) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += static_cast<uint8_t>(pixels[y * w + x]) == c;
    return n;
  };
  EXPECT_GT(compte(0, 8, w, 24, 15), 100);  // the title
  const int ly = 32 + plan.legende_y;
  EXPECT_GT(compte(0, ly, plan.largeur, ly + 8, 16), 5);  // 7, a prime, in yellow
  EXPECT_EQ(compte(0, ly, plan.largeur, ly + 8, 15), 0);
  EXPECT_GT(compte(plan.largeur, ly, 2 * plan.largeur, ly + 8, 15), 5);  // 8 in white
  EXPECT_EQ(compte(plan.largeur, ly, 2 * plan.largeur, ly + 8, 16), 0);
}

}  // namespace
