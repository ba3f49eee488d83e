#include "portrait/poster.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "numtheory/cycle.h"
#include "numtheory/orbits.h"
#include "platform/graphics.h"
#include "platform/line.h"
#include "platform/png.h"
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
void ParcourtFigure(int32_t n, int32_t b, const Parcours& figure) {
  if (b % n == 0) {
    // The base 0 shows the top of the circle; a multiple of n ends 1/n at once.
    if (figure.point_blanc) figure.point_blanc(0);
    return;
  }
  std::vector<int16_t> restes(static_cast<size_t>(n) + 1), periode(static_cast<size_t>(n) + 1);
  std::vector<char> vu(static_cast<size_t>(n), 0);
  const int64_t puissance = PuissanceMod(b, n, n);  // b^n mod n
  for (int32_t k = 1; k < n; ++k) {
    if (figure.avance && k % kPasAvance == 0) figure.avance(static_cast<double>(k) / n);
    // k's remainders k b^i mod n are on their cycle by the n-th: when that one is drawn,
    // so is the whole cycle, and the division need not be run.
    if (vu[static_cast<size_t>(static_cast<int64_t>(k) * puissance % n)]) continue;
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
  Parcours figure;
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

bool EcritAffiche(int32_t n, int32_t b, int32_t taille, const std::string& fichier,
                  const std::function<void(double)>& avance) {
  const auto part = [&](double p) {
    if (avance) avance(p);
  };
  Toile toile;
  toile.Prepare(taille, taille);
  // Drawing and writing take about as long as each other.
  DessineAffiche(n, b, taille, toile, 0, 0, [&](double p) { part(p / 2); });
  uint32_t couleurs[16];
  CouleursPortrait(n, couleurs);
  const auto ligne = static_cast<size_t>(taille);
  return platform::write_indexed_png(fichier, taille, taille, couleurs, 16,
                                     [&](int y, uint8_t* rangee) {
                                       if (y % 256 == 0) part(0.5 + 0.5 * y / taille);
                                       std::memcpy(rangee, &toile.pixels[y * ligne], ligne);
                                     });
}

PlanAtlas PlaceAtlas(int32_t vignettes, int32_t taille) {
  PlanAtlas plan{};
  plan.colonnes = 1;
  while (plan.colonnes * plan.colonnes < vignettes) ++plan.colonnes;
  plan.lignes = (vignettes + plan.colonnes - 1) / plan.colonnes;
  const int32_t ecart = taille / 16 > 4 ? taille / 16 : 4;
  plan.marge = ecart / 2;
  plan.largeur = taille + ecart;
  plan.legende_y = plan.marge + taille + 2;
  plan.hauteur = plan.legende_y + 8 + 2 + plan.marge;
  return plan;
}

namespace {

// A caption in the 8 x 8 font, colour 15, every glyph pixel set.
void Legende(Toile& toile, int32_t x, int32_t y, const std::string& texte) {
  const uint8_t* police = platform::font8x8();
  for (size_t i = 0; i < texte.size(); ++i) {
    const uint8_t* glyphe = &police[static_cast<unsigned char>(texte[i]) * 8];
    for (int32_t rang = 0; rang < 8; ++rang)
      for (int32_t col = 0; col < 8; ++col) {
        const int32_t px = x + 8 * static_cast<int32_t>(i) + col, py = y + rang;
        if ((glyphe[rang] & (0x80 >> col)) != 0 && toile.Dedans(px, py)) toile(px, py) = 15;
      }
  }
}

}  // namespace

bool EcritAtlas(const std::vector<Vignette>& vignettes, int32_t taille, const std::string& fichier,
                const std::function<void(double)>& avance) {
  if (vignettes.empty()) return false;
  const auto nombre = static_cast<int32_t>(vignettes.size());
  const PlanAtlas plan = PlaceAtlas(nombre, taille);

  // Each palette level in use gets 16 colours of its own, those of its first number.
  std::vector<int> niveaux;
  std::vector<uint32_t> couleurs;
  std::vector<uint8_t> decalage(vignettes.size());
  for (size_t i = 0; i < vignettes.size(); ++i) {
    const int niveau = NiveauPalette(vignettes[i].n);
    size_t place = 0;
    while (place < niveaux.size() && niveaux[place] != niveau) ++place;
    if (place == niveaux.size()) {
      niveaux.push_back(niveau);
      couleurs.resize(16 * niveaux.size());
      CouleursPortrait(vignettes[i].n, &couleurs[16 * place]);
    }
    decalage[i] = static_cast<uint8_t>(16 * place);
  }

  // The grid is drawn and written one row of cells at a time.
  Toile bande;
  int32_t bande_faite = -1, faites = 0;
  const auto dessine_bande = [&](int32_t rang) {
    bande.Prepare(plan.colonnes * plan.largeur, plan.hauteur);
    Toile affiche;
    for (int32_t col = 0; col < plan.colonnes; ++col) {
      const int32_t i = rang * plan.colonnes + col;
      if (i >= nombre) break;
      const Vignette& v = vignettes[static_cast<size_t>(i)];
      affiche.Prepare(taille, taille);
      DessineAffiche(v.n, v.b, taille, affiche);
      const int32_t x0 = col * plan.largeur + plan.marge;
      for (int32_t y = 0; y < taille; ++y)
        for (int32_t x = 0; x < taille; ++x)
          if (const uint8_t p = affiche(x, y); p != 0)
            bande(x0 + x, plan.marge + y) =
                static_cast<uint8_t>(p + decalage[static_cast<size_t>(i)]);
      const auto longueur = static_cast<int32_t>(v.legende.size());
      Legende(bande, x0 + (taille - 8 * longueur) / 2, plan.legende_y, v.legende);
      if (avance) avance(static_cast<double>(++faites) / nombre);
    }
    bande_faite = rang;
  };
  return platform::write_indexed_png(
      fichier, plan.colonnes * plan.largeur, plan.lignes * plan.hauteur, couleurs.data(),
      static_cast<int>(couleurs.size()), [&](int y, uint8_t* rangee) {
        const int32_t rang = y / plan.hauteur;
        if (rang != bande_faite) dessine_bande(rang);
        std::memcpy(rangee,
                    &bande.pixels[static_cast<size_t>(y % plan.hauteur) *
                                  static_cast<size_t>(bande.largeur)],
                    static_cast<size_t>(bande.largeur));
      });
}
