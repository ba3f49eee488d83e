/*
 * Highlights one residue over a portrait already on screen, and finds which residue a pixel picks.
 * Picking, ring and chords all go through RayonCercle and PointResidu, so they agree on where a
 * residue lies. SurlignePeriode runs the division again to trace the period, while DessineBandeau
 * writes its digits on whichever side PlaceBandeau finds clear of the point. The two colours used
 * here take their pointing values from PalettePointage.
 */
#include "portrait/pointing_drawing.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/screen/explications.h"
#include "common/screen/screen.h"
#include "common/screen/textes.h"
#include "numtheory/cycle.h"
#include "platform/screen/graphics.h"
#include "platform/screen/line.h"
#include "portrait/elements.h"

namespace {

constexpr signed char kMagentaVif = 61;  // bright magenta, in no portrait's palette
constexpr signed char kBleuNuit = 1;     // dark blue under the strip's texts

void Pixel(Point p) {
  platform::putpixel(p.x, p.y, COULEUR_POINTEE);
}

}  // namespace

void PalettePointage() {
  platform::palettetype record{};
  // Entries 0 to 12, just enough to reach COULEUR_BANDEAU; an entry of -1 leaves its colour
  // unchanged.
  record.size = 13;
  for (signed char& c : record.colors) c = -1;
  record.colors[COULEUR_POINTEE] = kMagentaVif;
  record.colors[COULEUR_BANDEAU] = kBleuNuit;
  platform::setallpalette(&record);
}

void SurlignePeriode(int32_t n, int32_t b, int32_t k) {
  // One entry more than n, because a period of P residues is read up to periode[P], which closes
  // the cycle.
  std::vector<int16_t> entiere(static_cast<std::size_t>(n) + 1),
      periode(static_cast<std::size_t>(n) + 1);
  const int32_t P = CyclePeriode(n, b, k, entiere.data(), periode.data());
  const int32_t R = RayonCercle(n);
  if (P < 2) {
    // P is 0 when the expansion ends, and residue 0 is then the point at the top.
    Pixel(PointResidu(P == 1 ? periode[0] : 0, n, R));
    return;
  }
  // The census finds the second chord of a period of length 2 already drawn.
  const int32_t cordes = P == 2 ? 1 : P;
  for (int32_t j = 1; j <= cordes; ++j) {
    const Point a = PointResidu(periode[static_cast<std::size_t>(j - 1)], n, R);
    const Point z = PointResidu(periode[static_cast<std::size_t>(j)], n, R);
    platform::walk_line(a.x, a.y, z.x, z.y, [](int32_t x, int32_t y) { Pixel({x, y}); });
  }
}

RangeesBandeau PlaceBandeau(int32_t n, int32_t r) {
  const Point p = PointResidu(r, n, RayonCercle(n));
  // The ring reaches 5 rows below its point, so a point at row 441 or lower sends the strip to the
  // top.
  bool dessous = p.y + RAYON_MARQUE >= Y_BANDEAU;
  // A label is 8 rows high: from y = 439 its last row is 446, the strip's first.
  if (n < NOMBRE_ETIQUETTES) dessous = dessous || PointEtiquette(r, n).y + 8 > Y_BANDEAU;
  if (dessous) return {0, Y_BANDEAU_HAUT};
  return {Y_BANDEAU, platform::kScreenHeight - 1};
}

void DessineBandeau(int32_t n, int32_t b, int32_t r, const Developpement& d) {
  const RangeesBandeau place = PlaceBandeau(n, r);
  // The line that parts it from the portrait is on the portrait's side.
  const int ligne = place.premiere == 0 ? place.derniere : place.premiere;
  const int y_chiffres = place.premiere == 0 ? Y_BANDEAU_HAUT_CHIFFRES : Y_BANDEAU_CHIFFRES;
  // Keeps the bottom strip's spacing of 14 rows: at the top, digits at 2 and lengths at 16.
  const int y_longueurs = y_chiffres + (Y_BANDEAU_LONGUEURS - Y_BANDEAU_CHIFFRES);
  // The background goes first, since it would cover the texts.
  for (int y = place.premiere; y <= place.derniere; ++y)
    for (int x = 0; x < platform::kScreenWidth; ++x)
      platform::putpixel(x, y, y == ligne ? COULEUR_POINTEE : COULEUR_BANDEAU);
  const TextesExplication& t = *Txt().explication;
  platform::setcolor(COULEUR_TOUCHE);
  Texte(X_GAUCHE, y_chiffres, "%s", TexteDeveloppement(n, b, r, d, LARGEUR_BANDEAU).c_str());
  platform::setcolor(COULEUR_POINTEE);
  Texte(X_GAUCHE, y_longueurs, t.longueurs, static_cast<long>(d.periode),
        static_cast<long>(d.preperiode));
  platform::setcolor(COULEUR_TEXTE);
  TexteDroite(y_longueurs, "%s", t.touches_bandeau);
}

void MarqueResidu(int32_t n, int32_t r) {
  const Point c = PointResidu(r, n, RayonCercle(n));
  // The pixels at distance RAYON_MARQUE, rounded: a ring that leaves the point itself free.
  constexpr int kR = RAYON_MARQUE;
  for (int dy = -kR; dy <= kR; ++dy) {
    for (int dx = -kR; dx <= kR; ++dx) {
      const int d2 = dx * dx + dy * dy;
      // With kR = 5 this keeps squared distances 20 to 30: (5, 0) gives 25 and stays, (3, 3) gives
      // 18 and (4, 4) gives 32, both dropped.
      if (d2 < (kR - 1) * (kR - 1) + kR - 1 || d2 > kR * kR + kR) continue;
      const int x = c.x + dx, y = c.y + dy;
      if (x >= 0 && y >= 0 && x < platform::kScreenWidth && y < platform::kScreenHeight)
        Pixel({x, y});
    }
  }
}

int32_t ResiduSous(int32_t n, int32_t x, int32_t y, int32_t portee) {
  constexpr int64_t kPortee = 4;
  const int32_t R = RayonCercle(n);
  int32_t meilleur = -1;
  int64_t distance = 0;
  for (int32_t v = 1; v < n; ++v) {
    const Point p = PointResidu(v, n, R);
    const int64_t dx = p.x - static_cast<int64_t>(x), dy = p.y - static_cast<int64_t>(y);
    const int64_t d = dx * dx + dy * dy;
    // The strict comparison leaves the smaller residue in place on a tie.
    if (meilleur < 0 || d < distance) {
      distance = d;
      meilleur = v;
    }
  }
  const int64_t cx = x - static_cast<int64_t>(CENTRE_X), cy = y - static_cast<int64_t>(CENTRE_Y);
  const double rayon = std::sqrt(static_cast<double>(cx * cx + cy * cy));
  // A reach under 4 pixels has no effect; distances stay squared, so no root is needed.
  const int64_t portee_point = std::max<int64_t>(kPortee, portee);
  if (std::abs(rayon - R) <= ANNEAU_POINTAGE || distance <= portee_point * portee_point)
    return meilleur;
  if (n < NOMBRE_ETIQUETTES) {
    for (int32_t v = 1; v < n; ++v) {
      const Point e = PointEtiquette(v, n);
      // Each digit is 8 pixels wide, so the label "12" spans 16.
      const auto largeur = static_cast<int32_t>(std::to_string(v).size()) * 8;
      if (x >= e.x && x < e.x + largeur && y >= e.y && y < e.y + 8) return v;
    }
  }
  return -1;
}
