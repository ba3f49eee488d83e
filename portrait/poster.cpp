#include "portrait/poster.h"

#include <cmath>

#include "numtheory/cycle.h"
#include "platform/graphics.h"
#include "platform/line.h"
#include "portrait/elements.h"
#include "portrait/pen.h"
#include "portrait/portrait.h"

namespace {

// How often, in dividends, the share done is told.
constexpr int32_t kPasAvance = 64;

}  // namespace

void Toile::Prepare(int32_t l, int32_t h) {
  largeur = l;
  hauteur = h;
  pixels.assign(static_cast<size_t>(l) * static_cast<size_t>(h), 0);
}

// The remainders of a division run into a cycle, and the cycles of one pair never share a
// residue: a cycle is either drawn whole or not at all, which is what the chord list of
// DessinePeriode amounts to when no key cuts the census short.
void ParcourtFigure(int32_t n, int32_t b, const Figure& figure) {
  if (b % n == 0) {
    // The base 0 shows the top of the circle; a multiple of n ends 1/n at once.
    if (figure.point_blanc) figure.point_blanc(0);
    return;
  }
  std::vector<int16_t> restes(static_cast<size_t>(n) + 1), periode(static_cast<size_t>(n) + 1);
  std::vector<char> vu(static_cast<size_t>(n), 0);
  for (int32_t k = 1; k < n; ++k) {
    if (figure.avance && k % kPasAvance == 0) figure.avance(static_cast<double>(k) / n);
    if (vu[static_cast<size_t>(k)]) continue;  // k lies on a cycle already drawn
    const int32_t P = CyclePeriode(n, b, k, restes.data(), periode.data());
    if (P == 0) {
      // The first expansion that ends is that of k = TotPer + 1: every cycle is met by then.
      if (figure.point_blanc) figure.point_blanc(0);
      break;
    }
    const auto premier = static_cast<size_t>(periode[0]);
    if (premier >= vu.size() || vu[premier]) continue;
    for (int32_t j = 0; j < P; ++j) {
      const auto v = static_cast<size_t>(periode[static_cast<size_t>(j)]);
      if (v < vu.size()) vu[v] = 1;
    }
    if (P == 1) {
      if (figure.point_blanc) figure.point_blanc(periode[0]);
    } else if (figure.corde) {
      // A cycle of two is one chord walked both ways: it is drawn once.
      const int32_t cordes = P == 2 ? 1 : P;
      for (int32_t j = 1; j <= cordes; ++j)
        figure.corde(periode[static_cast<size_t>(j - 1)], periode[static_cast<size_t>(j)]);
    }
  }
  if (figure.avance) figure.avance(1.0);
}

void DessineAffiche(int32_t n, int32_t b, int32_t taille, Toile& toile, int32_t x0, int32_t y0,
                    const std::function<void(double)>& avance) {
  const double rayon = static_cast<double>(RayonCercle(n)) * taille / 480.0;
  const double centre = taille / 2;
  const auto point = [&](int32_t v) {
    const double a = AngleResidu(v, n);
    return Point{static_cast<int32_t>(std::sin(a) * rayon + centre),
                 static_cast<int32_t>(centre - std::cos(a) * rayon)};
  };
  const auto touche = [&](int32_t x, int32_t y) {
    if (x < 0 || y < 0 || x >= taille || y >= taille || !toile.Dedans(x0 + x, y0 + y)) return;
    uint8_t& p = toile(x0 + x, y0 + y);
    p = static_cast<uint8_t>(TabRecolore[p & 15]);
  };
  Figure figure;
  figure.corde = [&](int32_t u, int32_t v) {
    const Point a = point(u), c = point(v);
    platform::walk_line(a.x, a.y, c.x, c.y, touche);
  };
  figure.point_blanc = [&](int32_t v) {
    const Point p = point(v);
    if (p.x >= 0 && p.y >= 0 && p.x < taille && p.y < taille && toile.Dedans(x0 + p.x, y0 + p.y))
      toile(x0 + p.x, y0 + p.y) = 15;
  };
  figure.avance = avance;
  ParcourtFigure(n, b, figure);
}

void CouleursPortrait(int32_t n, uint32_t rgb[16]) {
  // As Portrait loads them: colour 0 black, 1 to 14 from the row, 15 left bright white.
  const int16_t* ligne = TabPalettes[NiveauPalette(n)];
  rgb[0] = platform::six_bit_to_rgb(0);
  for (int c = 1; c < 15; ++c) rgb[c] = platform::six_bit_to_rgb(ligne[c - 1]);
  rgb[15] = platform::six_bit_to_rgb(63);
}
