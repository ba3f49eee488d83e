#include "portrait/pointing_drawing.h"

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
  record.size = 13;
  for (signed char& c : record.colors) c = -1;
  record.colors[COULEUR_POINTEE] = kMagentaVif;
  record.colors[COULEUR_BANDEAU] = kBleuNuit;
  platform::setallpalette(&record);
}

void SurlignePeriode(int32_t n, int32_t b, int32_t k) {
  std::vector<int16_t> entiere(static_cast<std::size_t>(n) + 1),
      periode(static_cast<std::size_t>(n) + 1);
  const int32_t P = CyclePeriode(n, b, k, entiere.data(), periode.data());
  const int32_t R = RayonCercle(n);
  if (P < 2) {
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

void DessineBandeau(int32_t n, int32_t b, int32_t r, const Developpement& d) {
  for (int y = Y_BANDEAU; y < platform::kScreenHeight; ++y)
    for (int x = 0; x < platform::kScreenWidth; ++x)
      platform::putpixel(x, y, y == Y_BANDEAU ? COULEUR_POINTEE : COULEUR_BANDEAU);
  const TextesExplication& t = *Txt().explication;
  platform::setcolor(COULEUR_TOUCHE);
  Texte(X_GAUCHE, Y_BANDEAU_CHIFFRES, "%s",
        TexteDeveloppement(n, b, r, d, LARGEUR_BANDEAU).c_str());
  platform::setcolor(COULEUR_POINTEE);
  Texte(X_GAUCHE, Y_BANDEAU_LONGUEURS, t.longueurs, static_cast<long>(d.periode),
        static_cast<long>(d.preperiode));
  platform::setcolor(COULEUR_TEXTE);
  TexteDroite(Y_BANDEAU_LONGUEURS, "%s", t.touches_bandeau);
}

int32_t ResiduSous(int32_t n, int32_t x, int32_t y) {
  constexpr int64_t kPortee = 4;
  const int32_t R = RayonCercle(n);
  int32_t meilleur = -1;
  int64_t distance = kPortee * kPortee + 1;
  for (int32_t v = 1; v < n; ++v) {
    const Point p = PointResidu(v, n, R);
    const int64_t dx = p.x - static_cast<int64_t>(x), dy = p.y - static_cast<int64_t>(y);
    const int64_t d = dx * dx + dy * dy;
    if (d < distance) {
      distance = d;
      meilleur = v;
    }
  }
  return meilleur;
}
