// Posters: the figure of a pair alone, drawn afresh on a black square of any size, and
// atlases, the posters of a whole family side by side.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

constexpr int32_t AFFICHE_MIN = 64;
constexpr int32_t AFFICHE_MAX = 8192;
// Posters draw the figure afresh, with no array of the screen: numbers go to 100,000 and the
// first prime above it, as the keys go to 5500 and 5501.
constexpr int32_t AFFICHE_NOMBRE_MAX = 100003;
// The widest pen a poster takes.
constexpr int32_t PLUME_MAX = 64;

// The pen of a poster of side taille: max(1, floor(taille / 480 + 0.5)) pixels, so that a
// large poster keeps the screen's density of crossings, hence its colours.
int32_t PlumeAffiche(int32_t taille);

// Colour indices, row by row; what lies outside is never written and reads as 0.
struct Toile {
  int32_t largeur = 0;
  int32_t hauteur = 0;
  std::vector<uint8_t> pixels;

  void Prepare(int32_t l, int32_t h);
  bool Dedans(int32_t x, int32_t y) const { return x >= 0 && y >= 0 && x < largeur && y < hauteur; }
  uint8_t& operator()(int32_t x, int32_t y) {
    return pixels[static_cast<size_t>(y) * static_cast<size_t>(largeur) + static_cast<size_t>(x)];
  }
};

// What the figure of n in base b is made of, as the census draws it to the end: each chord
// between two residues once, and each single white point (a remainder that repeats at once,
// or residue 0 for an expansion that ends). 2 <= n <= 5550, 0 <= b. `avance` is told the
// share done now and then.
struct Parcours {
  std::function<void(int32_t u, int32_t v)> corde;
  std::function<void(int32_t v)> point_blanc;
  std::function<void(double part)> avance;
};
void ParcourtFigure(int32_t n, int32_t b, const Parcours& figure);

// The figure of n in base b on the square of side `taille` whose top-left corner is (x0, y0)
// of the canvas: centre (taille / 2, taille / 2), the portrait's radius scaled by taille / 480,
// the portrait's recolouring ladder. At 480 it is the portrait's figure moved 79 pixels left.
// A pen of w >= 2 pixels raises, at each pixel (x, y) of a chord's walk, the w pixels of its
// column from y - (w - 1) / 2 down when the chord is not steep, else those of its row from
// x - (w - 1) / 2, and makes each white point a w x w square. 2 <= n <= AFFICHE_NOMBRE_MAX.
// The orbit walk with pointer loops, or, with the literal routines and n <= 5550, the census's
// long divisions and a callback per pixel: the same pixels.
void DessineAffiche(int32_t n, int32_t b, int32_t taille, Toile& toile, int32_t x0 = 0,
                    int32_t y0 = 0, const std::function<void(double)>& avance = {},
                    int32_t plume = 1);
// The two ways, for the tests and the benchmarks: the literal one needs n <= 5550.
void DessineAfficheLitterale(int32_t n, int32_t b, int32_t taille, Toile& toile, int32_t x0,
                             int32_t y0, const std::function<void(double)>& avance, int32_t plume);
void DessineAfficheRapide(int32_t n, int32_t b, int32_t taille, Toile& toile, int32_t x0,
                          int32_t y0, const std::function<void(double)>& avance, int32_t plume);

// The 16 colours (0xRRGGBB) of the portrait of n under the thresholds of the settings.
void CouleursPortrait(int32_t n, uint32_t rgb[16]);

// The length of the period of 1/n in base b (0 when the expansion ends), for any n up to
// AFFICHE_NOMBRE_MAX. n >= 2, b >= 0.
int32_t PeriodeAffiche(int32_t n, int32_t b);

// Writes the poster of n in base b, of side taille, drawn with the pen `plume`, as a PNG
// with the portrait's colours. With `legende`, the pair and its period are written under it
// in the screen's font, scaled as the pen is (the image is then as wide as the text needs).
bool EcritAffiche(int32_t n, int32_t b, int32_t taille, const std::string& fichier,
                  const std::function<void(double)>& avance = {}, int32_t plume = 1,
                  bool legende = false);

// One picture of an atlas: the pair and the text written under it.
struct Vignette {
  int32_t n;
  int32_t b;
  std::string legende;
  bool marquee = false;  // the caption in yellow (a prime)
};
// Where the atlas puts its pictures: `colonnes` across, each in a cell of largeur x hauteur,
// its poster at (marge, marge) of the cell and its caption centred under it at legende_y.
struct PlanAtlas {
  int32_t colonnes, lignes, largeur, hauteur, marge, legende_y;
};
PlanAtlas PlaceAtlas(int32_t vignettes, int32_t taille);
// Writes the posters of side taille in a grid, each with its caption under it (8 x 8 font,
// colour 15), as a PNG; each number keeps its portrait's colours. The cells are drawn on
// every core (`fils` threads, 0 for one per core), the same bytes as on one. Needs the
// fonts of initgraph.
// A title, when given, is written over the grid in the font twice its size.
bool EcritAtlas(const std::vector<Vignette>& vignettes, int32_t taille, const std::string& fichier,
                const std::function<void(double)>& avance = {}, unsigned fils = 0,
                const std::string& titre = "");
