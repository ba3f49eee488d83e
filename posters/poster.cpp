#include "posters/poster.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>
#include <utility>

#include "common/state/state.h"
#include "common/state/voie.h"
#include "numtheory/cycle.h"
#include "numtheory/orbits.h"
#include "platform/images/png.h"
#include "platform/screen/graphics.h"
#include "platform/screen/line.h"
#include "portrait/elements.h"
#include "portrait/pen.h"
#include "portrait/portrait.h"
#include "posters/poster_texts.h"

namespace {

// How often, in dividends, the share done is told.
constexpr int32_t kPasAvance = 64;
// How many bands of an atlas are drawn ahead of the one being written.
constexpr int32_t kBandesEnAvance = 3;

}  // namespace

Coloriage ColoriageParDefaut(int32_t n_max) {
  return n_max > TAILLE_TABLEAUX ? Coloriage::Densite : Coloriage::Ecran;
}

size_t PasDeLigne(size_t octets) {
  size_t pas = (octets + 63) / 64 * 64;
  if (pas % 512 == 0) pas += 64;
  return pas;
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

int32_t PlumeAffiche(int32_t taille) {
  const auto w = static_cast<int32_t>(std::floor(taille / 480.0 + 0.5));
  return w < 1 ? 1 : w;
}

namespace {

// The square of the poster in the canvas, and where the residues fall in it.
struct Cadre {
  int32_t n, taille, x0, y0;
  double rayon, centre;

  Cadre(int32_t nombre, int32_t cote, int32_t gauche, int32_t haut)
      : n(nombre),
        taille(cote),
        x0(gauche),
        y0(haut),
        rayon(static_cast<double>(RayonCercle(nombre)) * cote / 480.0),
        centre(cote / 2) {}

  Point point(int32_t v) const {
    const double a = AngleResidu(v, n);
    return Point{static_cast<int32_t>(std::sin(a) * rayon + centre),
                 static_cast<int32_t>(centre - std::cos(a) * rayon)};
  }
};

// What a touch of the pen does to a pixel: a rung up the ladder, or one crossing more.
struct Echelon {
  uint8_t suivant[16];
  Echelon() {
    for (int i = 0; i < 16; ++i) suivant[i] = static_cast<uint8_t>(TabRecolore[i] & 15);
  }
  void operator()(uint8_t& p) const { p = suivant[p & 15]; }
  static constexpr uint8_t kBlanc = COULEUR_POINT;
};
struct Croisement {
  void operator()(uint32_t& c) const { c += c != COMPTE_BLANC ? 1u : 0u; }
  static constexpr uint32_t kBlanc = COMPTE_BLANC;
};

// The chords and points as they are described, one call per pixel: the reference.
template <class T, class Touche>
void DessineParPixel(int32_t n, int32_t b, const Cadre& cadre, Grille<T>& toile, int32_t plume,
                     const std::function<void(double)>& avance) {
  const Touche pas_de_plus;
  const int32_t recul = (plume - 1) / 2;
  const auto dedans = [&](int32_t x, int32_t y) {
    return x >= 0 && y >= 0 && x < cadre.taille && y < cadre.taille &&
           toile.Dedans(cadre.x0 + x, cadre.y0 + y);
  };
  const auto touche = [&](int32_t x, int32_t y) {
    if (dedans(x, y)) pas_de_plus(toile(cadre.x0 + x, cadre.y0 + y));
  };
  Parcours figure;
  figure.corde = [&](int32_t u, int32_t v) {
    const Point a = cadre.point(u), c = cadre.point(v);
    // As the line walker decides it: steep when the y extent is the larger.
    const bool raide =
        std::abs(static_cast<int16_t>(c.y - a.y)) > std::abs(static_cast<int16_t>(c.x - a.x));
    platform::walk_line(a.x, a.y, c.x, c.y, [&](int32_t x, int32_t y) {
      for (int32_t i = 0; i < plume; ++i) {
        if (raide)
          touche(x - recul + i, y);
        else
          touche(x, y - recul + i);
      }
    });
  };
  figure.point_blanc = [&](int32_t v) {
    const Point p = cadre.point(v);
    for (int32_t j = 0; j < plume; ++j)
      for (int32_t i = 0; i < plume; ++i)
        if (dedans(p.x - recul + i, p.y - recul + j))
          toile(cadre.x0 + p.x - recul + i, cadre.y0 + p.y - recul + j) = Touche::kBlanc;
  };
  figure.avance = avance;
  ParcourtFigure(n, b, figure);
}

// The fast drawing: the canvas's cells through a pointer, in the rows [haut, bas) of the
// canvas only (a band), each chord walked from the first of its steps that reaches the band
// to the last.
template <class T, class Touche>
class Pinceau {
 public:
  Pinceau(const Cadre& cadre, Grille<T>& toile, int32_t plume, int32_t haut, int32_t bas)
      : pas_(static_cast<std::ptrdiff_t>(toile.pas)), plume_(plume), recul_((plume - 1) / 2) {
    // The part of the square that lies in the canvas and the band.
    gauche_ = std::max(0, -cadre.x0);
    haut_ = std::max({0, -cadre.y0, haut - cadre.y0});
    droite_ = std::min(cadre.taille, toile.largeur - cadre.x0);
    bas_ = std::min({cadre.taille, toile.hauteur - cadre.y0, bas - cadre.y0});
    origine_ = toile.pixels.data() + static_cast<std::ptrdiff_t>(cadre.y0) * pas_ + cadre.x0;
  }

  void Corde(Point a, Point c) const {
    const int32_t ddx = static_cast<int16_t>(c.x - a.x), ddy = static_cast<int16_t>(c.y - a.y);
    const int32_t dx = std::abs(ddx), dy = std::abs(ddy);
    const bool raide = dy > dx;
    // The pen's reach across the walk, on each side.
    const int32_t avant = recul_, apres = plume_ - 1 - recul_;
    const int32_t ex = raide ? avant : 0, fx = raide ? apres : 0;
    const int32_t ey = raide ? 0 : avant, fy = raide ? 0 : apres;
    const int32_t ymin = std::min(a.y, c.y) - ey, ymax = std::max(a.y, c.y) + fy;
    // Wholly above or below the band: nothing of it here.
    if (ymax < haut_ || ymin >= bas_) return;
    if (std::min(a.x, c.x) - ex < gauche_ || std::max(a.x, c.x) + fx >= droite_ || ymin < haut_ ||
        ymax >= bas_) {
      CordeBordee(a, c, raide);
      return;
    }
    const int32_t sx = ddx > 0 ? 1 : -1, sy = ddy > 0 ? 1 : -1;
    const int32_t grand = raide ? dy : dx, petit = raide ? dx : dy;
    const std::ptrdiff_t pas_u = raide ? sy * pas_ : sx;
    const std::ptrdiff_t pas_v = raide ? sx : sy * pas_;
    const std::ptrdiff_t pas_uv = pas_u + pas_v;
    T* p = origine_ + static_cast<std::ptrdiff_t>(a.y) * pas_ + a.x;
    int32_t e = 2 * petit - grand;
    if (plume_ == 1) {
      // walk_line's steps with the minor step chosen without a jump.
      for (int32_t i = 0; i < grand; ++i) {
        touche_(*p);
        const bool mineur = e > 0;
        p += mineur ? pas_uv : pas_u;
        e += 2 * petit - (mineur ? 2 * grand : 0);
      }
      touche_(*p);
      return;
    }
    // Across the walk: along the row of a steep chord, down the column of another.
    const std::ptrdiff_t travers = raide ? 1 : pas_;
    const std::ptrdiff_t debut = -static_cast<std::ptrdiff_t>(recul_) * travers;
    for (int32_t i = 0; i <= grand; ++i) {
      T* q = p + debut;
      for (int32_t j = 0; j < plume_; ++j, q += travers) touche_(*q);
      if (i == grand) break;
      const bool mineur = e > 0;
      p += mineur ? pas_uv : pas_u;
      e += 2 * petit - (mineur ? 2 * grand : 0);
    }
  }

  void PointBlanc(Point p) const {
    for (int32_t j = 0; j < plume_; ++j)
      for (int32_t i = 0; i < plume_; ++i) {
        const int32_t x = p.x - recul_ + i, y = p.y - recul_ + j;
        if (Dedans(x, y)) origine_[static_cast<std::ptrdiff_t>(y) * pas_ + x] = Touche::kBlanc;
      }
  }

 private:
  bool Dedans(int32_t x, int32_t y) const {
    return x >= gauche_ && x < droite_ && y >= haut_ && y < bas_;
  }

  // A chord whose pen reaches past the canvas or the band: the pen clipped at each step,
  // from the first step whose pen reaches the band's rows to the last. After i of its D major steps
  // a walk has made floor((2 d i + D - 1) / 2D) of its minor ones.
  void CordeBordee(Point a, Point c, bool raide) const {
    const int32_t ddx = static_cast<int16_t>(c.x - a.x), ddy = static_cast<int16_t>(c.y - a.y);
    const int32_t sx = ddx > 0 ? 1 : -1, sy = ddy > 0 ? 1 : -1;
    const int64_t grand = raide ? std::abs(ddy) : std::abs(ddx);
    const int64_t petit = raide ? std::abs(ddx) : std::abs(ddy);
    const auto mineurs = [&](int64_t i) {
      return grand == 0 ? int64_t{0} : (2 * petit * i + grand - 1) / (2 * grand);
    };
    int64_t i0 = 0, i1 = grand;
    if (raide) {
      // Row a.y + sy i must lie in [haut_, bas_).
      const int64_t lo = sy > 0 ? haut_ - a.y : a.y - (bas_ - 1);
      const int64_t hi = sy > 0 ? bas_ - 1 - a.y : a.y - haut_;
      i0 = std::max(i0, lo);
      i1 = std::min(i1, hi);
    } else {
      // The pen's rows, from a.y + sy m - recul_ on, must meet [haut_, bas_): m in [mlo, mhi].
      const int32_t apres = plume_ - 1 - recul_;
      const int64_t bas_atteint = haut_ - apres, haut_atteint = bas_ - 1 + recul_;
      const int64_t mlo = sy > 0 ? bas_atteint - a.y : a.y - haut_atteint;
      const int64_t mhi = sy > 0 ? haut_atteint - a.y : a.y - bas_atteint;
      // The first step with at least mlo minor steps, the last with at most mhi.
      int64_t g = 0, d = grand + 1;
      while (g < d) {
        const int64_t m = (g + d) / 2;
        if (mineurs(m) >= mlo)
          d = m;
        else
          g = m + 1;
      }
      i0 = g;
      g = -1;
      d = grand;
      while (g < d) {
        const int64_t m = (g + d + 1) / 2;
        if (mineurs(m) <= mhi)
          g = m;
        else
          d = m - 1;
      }
      i1 = g;
    }
    if (i0 > i1) return;
    const int64_t m = mineurs(i0);
    int64_t e = 2 * petit - grand + 2 * petit * i0 - 2 * grand * m;
    const int32_t su = raide ? sy : sx, sv = raide ? sx : sy;
    int32_t u = static_cast<int32_t>((raide ? a.y : a.x) + su * i0);
    int32_t v = static_cast<int32_t>((raide ? a.x : a.y) + sv * m);
    // The pen lies across the walk, along its minor axis v; the major coordinate u must lie
    // in [ulo, uhi), the pen's cells in [vlo, vhi).
    const int32_t ulo = raide ? haut_ : gauche_, uhi = raide ? bas_ : droite_;
    const int32_t vlo = raide ? gauche_ : haut_, vhi = raide ? droite_ : bas_;
    const std::ptrdiff_t pas_u = raide ? sy * pas_ : sx, pas_v = raide ? sx : sy * pas_;
    const std::ptrdiff_t travers = raide ? 1 : pas_;
    std::ptrdiff_t ici = raide ? static_cast<std::ptrdiff_t>(u) * pas_ + v
                               : static_cast<std::ptrdiff_t>(v) * pas_ + u;
    for (int64_t i = i0; i <= i1; ++i) {
      if (u >= ulo && u < uhi) {
        const int32_t j0 = std::max(0, vlo - (v - recul_));
        const int32_t j1 = std::min(plume_, vhi - (v - recul_));
        std::ptrdiff_t q = ici + static_cast<std::ptrdiff_t>(j0 - recul_) * travers;
        for (int32_t j = j0; j < j1; ++j, q += travers) touche_(origine_[q]);
      }
      const bool mineur = e > 0;
      v += mineur ? sv : 0;
      ici += mineur ? pas_u + pas_v : pas_u;
      e += 2 * petit - (mineur ? 2 * grand : 0);
      u += su;
    }
  }

  std::ptrdiff_t pas_;
  int32_t plume_, recul_;
  int32_t gauche_ = 0, haut_ = 0, droite_ = 0, bas_ = 0;
  T* origine_ = nullptr;
  Touche touche_;
};

// How often, in dividends, the orbit walk tells the share done.
constexpr int32_t kPasAvanceOrbites = 4096;

// The figure from one walk of the orbits of x -> r x mod n, in 64 bits: k's remainders reach
// their cycle by the (n - 1)-th, k r^(n-1) mod n, where the census starts drawing it. The
// cycles come in the order of the first dividend that runs into each, as ParcourtFigure
// gives them.
template <class CordeOp, class PointOp>
void MarcheOrbites(int32_t n, int32_t b, CordeOp&& corde, PointOp&& point_blanc,
                   const std::function<void(double)>& avance) {
  if (b % n == 0) {
    point_blanc(0);
    return;
  }
  const int64_t r = b % n;
  const int64_t puissance = PuissanceMod(static_cast<int32_t>(r), n - 1, n);
  std::vector<uint8_t> vu(static_cast<size_t>(n), 0);
  // The share done: the dividends tried, or the residues drawn when a long cycle comes first.
  int32_t marques = 0, prochaine = kPasAvanceOrbites;
  const auto marque = [&](int32_t v) {
    vu[static_cast<size_t>(v)] = 1;
    if (++marques == prochaine) {
      prochaine += kPasAvanceOrbites;
      if (avance) avance(static_cast<double>(marques) / n);
    }
  };
  for (int32_t k = 1; k < n; ++k) {
    if (avance && k % kPasAvanceOrbites == 0 && k > marques) avance(static_cast<double>(k) / n);
    const auto depart = static_cast<int32_t>(k * puissance % n);
    if (vu[static_cast<size_t>(depart)] != 0) continue;
    if (depart == 0) {
      // The first expansion that ends: every cycle is met by then.
      point_blanc(0);
      break;
    }
    marque(depart);
    const auto second = static_cast<int32_t>(r * depart % n);
    if (second == depart) {
      point_blanc(depart);
      continue;
    }
    marque(second);
    corde(depart, second);
    const auto troisieme = static_cast<int32_t>(r * second % n);
    // A cycle of two is one chord walked both ways: it is drawn once.
    if (troisieme == depart) continue;
    int32_t u = second, v = troisieme;
    for (;;) {
      corde(u, v);
      if (v == depart) break;
      marque(v);
      u = v;
      v = static_cast<int32_t>(r * v % n);
    }
  }
  if (avance) avance(1.0);
}

// The threads for `taches` pieces of work: `fils`, 0 for one per core, never more than the
// pieces; one in the page.
unsigned FilsUtiles(unsigned fils, int32_t taches) {
#ifdef __EMSCRIPTEN__
  fils = 1;
#else
  if (fils == 0) fils = std::max(1u, std::thread::hardware_concurrency());
#endif
  return std::max(1u, std::min(fils, static_cast<unsigned>(taches)));
}

// Rows of a band: about a megabyte of cells, so that a band stays in the caches while its
// chords cross it.
int32_t LignesParBande(size_t octets_par_ligne) {
  return static_cast<int32_t>(std::max<size_t>(8, (size_t{1} << 20) / octets_par_ligne));
}

// The figure's chords and points as the orbit walk gives them, then drawn band by band on
// `fils` threads: each band gets every chord in the same order, so its cells come out as
// one walk of the whole figure leaves them. The walk tells the first tenth of the share
// done, the bands the rest.
template <class T, class Touche>
void DessineParOrbites(int32_t n, int32_t b, const Cadre& cadre, Grille<T>& toile, int32_t plume,
                       const std::function<void(double)>& avance, unsigned fils,
                       int32_t lignes_bande) {
  std::vector<std::pair<Point, Point>> cordes;
  std::vector<Point> blancs;
  // The chords of a cycle follow each other, each from where the last one ended, and the
  // last one back to the first residue: each residue's point is worked out once.
  int32_t fin = -1, premier = -1;
  Point point_fin{0, 0}, point_premier{0, 0};
  MarcheOrbites(
      n, b,
      [&](int32_t u, int32_t v) {
        Point a = point_fin;
        if (u != fin) {
          a = cadre.point(u);
          premier = u;
          point_premier = a;
        }
        const Point c = v == premier ? point_premier : cadre.point(v);
        fin = v;
        point_fin = c;
        cordes.emplace_back(a, c);
      },
      [&](int32_t v) { blancs.push_back(cadre.point(v)); },
      [&](double p) {
        if (avance) avance(p / 10);
      });

  // The bands cover the rows of the canvas that the square may reach.
  const int32_t haut = std::max(0, cadre.y0),
                bas = std::min(toile.hauteur, cadre.y0 + cadre.taille);
  if (bas <= haut) return;
  const int32_t lignes = lignes_bande > 0 ? lignes_bande : LignesParBande(toile.pas * sizeof(T));
  const int32_t nombre = (bas - haut + lignes - 1) / lignes;
  fils = FilsUtiles(fils, nombre);
  std::atomic<int32_t> suivante{0};
  std::mutex verrou;
  int32_t faites = 0;
  std::exception_ptr erreur;
  const auto travaille = [&] {
    try {
      for (int32_t i = suivante++; i < nombre; i = suivante++) {
        const int32_t y0 = haut + i * lignes;
        const Pinceau<T, Touche> pinceau(cadre, toile, plume, y0, std::min(bas, y0 + lignes));
        for (const auto& [a, c] : cordes) pinceau.Corde(a, c);
        for (const Point& p : blancs) pinceau.PointBlanc(p);
        const std::lock_guard<std::mutex> garde(verrou);
        ++faites;
        if (avance) avance(0.1 + 0.9 * faites / nombre);
      }
    } catch (...) {
      const std::lock_guard<std::mutex> garde(verrou);
      if (!erreur) erreur = std::current_exception();
      suivante = nombre;
    }
  };
  {
    std::vector<std::thread> ouvriers;
    // Declared after them, it joins them however this block is left.
    struct Joints {
      std::vector<std::thread>& fils;
      ~Joints() {
        for (std::thread& t : fils) t.join();
      }
    } joints{ouvriers};
    try {
      for (unsigned t = 1; t < fils; ++t) ouvriers.emplace_back(travaille);
    } catch (const std::system_error&) {
      // Fewer threads: the bands are shared among those that started.
    }
    travaille();
  }
  if (erreur) std::rethrow_exception(erreur);
}

}  // namespace

void DessineAfficheLitterale(int32_t n, int32_t b, int32_t taille, Toile& toile, int32_t x0,
                             int32_t y0, const std::function<void(double)>& avance, int32_t plume) {
  DessineParPixel<uint8_t, Echelon>(n, b, Cadre(n, taille, x0, y0), toile, plume, avance);
}

void DessineAfficheRapide(int32_t n, int32_t b, int32_t taille, Toile& toile, int32_t x0,
                          int32_t y0, const std::function<void(double)>& avance, int32_t plume,
                          unsigned fils, int32_t lignes_bande) {
  DessineParOrbites<uint8_t, Echelon>(n, b, Cadre(n, taille, x0, y0), toile, plume, avance, fils,
                                      lignes_bande);
}

void DessineAffiche(int32_t n, int32_t b, int32_t taille, Toile& toile, int32_t x0, int32_t y0,
                    const std::function<void(double)>& avance, int32_t plume, unsigned fils) {
  // Past the work arrays there is no long division to follow: the orbits alone.
  if (VoieLitterale() && n <= TAILLE_TABLEAUX)
    DessineAfficheLitterale(n, b, taille, toile, x0, y0, avance, plume);
  else
    DessineAfficheRapide(n, b, taille, toile, x0, y0, avance, plume, fils);
}

void DessineDensiteLitterale(int32_t n, int32_t b, int32_t taille, ToileComptes& comptes,
                             int32_t x0, int32_t y0, int32_t plume) {
  DessineParPixel<uint32_t, Croisement>(n, b, Cadre(n, taille, x0, y0), comptes, plume, {});
}

void DessineDensiteRapide(int32_t n, int32_t b, int32_t taille, ToileComptes& comptes, int32_t x0,
                          int32_t y0, const std::function<void(double)>& avance, int32_t plume,
                          unsigned fils, int32_t lignes_bande) {
  DessineParOrbites<uint32_t, Croisement>(n, b, Cadre(n, taille, x0, y0), comptes, plume, avance,
                                          fils, lignes_bande);
}

void DessineDensite(int32_t n, int32_t b, int32_t taille, ToileComptes& comptes, int32_t x0,
                    int32_t y0, const std::function<void(double)>& avance, int32_t plume,
                    unsigned fils) {
  if (VoieLitterale() && n <= TAILLE_TABLEAUX)
    DessineDensiteLitterale(n, b, taille, comptes, x0, y0, plume);
  else
    DessineDensiteRapide(n, b, taille, comptes, x0, y0, avance, plume, fils);
}

void CouleursPortrait(int32_t n, uint32_t rgb[16]) {
  // As Portrait loads them: colour 0 black, 1 to 14 from the row, 15 left bright white.
  const int16_t* ligne = TabPalettes[NiveauPalette(n)];
  rgb[0] = platform::six_bit_to_rgb(0);
  for (int c = 1; c < 15; ++c) rgb[c] = platform::six_bit_to_rgb(ligne[c - 1]);
  rgb[15] = platform::six_bit_to_rgb(63);
}

namespace {

// A text in the 8 x 8 font, each glyph pixel an echelle x echelle block of the colour.
void TexteAgrandi(Toile& toile, int32_t x, int32_t y, const std::string& texte, int32_t echelle,
                  uint8_t couleur) {
  const uint8_t* police = platform::font8x8();
  for (size_t i = 0; i < texte.size(); ++i) {
    const uint8_t* glyphe = &police[static_cast<unsigned char>(texte[i]) * 8];
    for (int32_t rang = 0; rang < 8 * echelle; ++rang)
      for (int32_t col = 0; col < 8 * echelle; ++col) {
        const int32_t px = x + 8 * echelle * static_cast<int32_t>(i) + col, py = y + rang;
        if ((glyphe[rang / echelle] & (0x80 >> (col / echelle))) != 0 && toile.Dedans(px, py))
          toile(px, py) = couleur;
      }
  }
}

// A line of text centred on a band of its own: blank around it, half a line above and below.
void BandeDeTexte(Toile& bande, int32_t largeur, const std::string& texte, int32_t echelle,
                  uint8_t couleur) {
  bande.Prepare(largeur, 16 * echelle);
  const auto longueur = static_cast<int32_t>(texte.size()) * 8 * echelle;
  TexteAgrandi(bande, (largeur - longueur) / 2, 4 * echelle, texte, echelle, couleur);
}

}  // namespace

int32_t PeriodeAffiche(int32_t n, int32_t b) {
  const int64_t r = b % n;
  if (r == 0) return 0;
  // 1's remainders are on their cycle by the (n - 1)-th.
  const int64_t depart = PuissanceMod(static_cast<int32_t>(r), n - 1, n);
  if (depart == 0) return 0;
  int32_t longueur = 1;
  for (int64_t x = r * depart % n; x != depart; x = r * x % n) ++longueur;
  return longueur;
}

bool EcritAffiche(int32_t n, int32_t b, int32_t taille, const std::string& fichier,
                  const std::function<void(double)>& avance, int32_t plume, bool legende,
                  Coloriage coloriage) {
  const auto part = [&](double p) {
    if (avance) avance(p);
  };
  const bool densite = coloriage == Coloriage::Densite;
  // One canvas only: the indices of the ladder, or the counts, turned into indices a row at
  // a time as the image is written.
  Toile toile;
  ToileComptes comptes;
  // Drawing and writing take about as long as each other.
  const auto moitie = [&](double p) { part(p / 2); };
  if (densite) {
    comptes.Prepare(taille, taille);
    DessineDensite(n, b, taille, comptes, 0, 0, moitie, plume, 0);
  } else {
    toile.Prepare(taille, taille);
    DessineAffiche(n, b, taille, toile, 0, 0, moitie, plume, 0);
  }
  uint32_t couleurs[256] = {};
  if (densite)
    CouleursDensite(couleurs);
  else
    CouleursPortrait(n, couleurs);
  const uint8_t blanc = densite ? DENSITE_BLANC : Echelon::kBlanc;
  // The caption, in the font as the screen's is to a figure of 480.
  Toile bande;
  int32_t largeur = taille;
  if (legende) {
    std::string texte = TexteLegendeAffiche(n, b, PeriodeAffiche(n, b));
    if (densite) texte += TexteColoriageDensite();
    const int32_t echelle = PlumeAffiche(taille);
    largeur = std::max(taille, (static_cast<int32_t>(texte.size()) + 2) * 8 * echelle);
    BandeDeTexte(bande, largeur, texte, echelle, blanc);
  }
  const std::unique_ptr<EchelleDensite> echelle =
      densite ? std::make_unique<EchelleDensite>(comptes.pixels) : nullptr;
  const auto ligne = static_cast<size_t>(taille);
  const auto marge = static_cast<size_t>((largeur - taille) / 2);
  const bool ecrit = platform::write_indexed_png(
      fichier, largeur, taille + bande.hauteur, couleurs, densite ? 256 : 16,
      [&](int y, uint8_t* rangee) {
        if (y % 256 == 0) part(0.5 + 0.5 * std::min(y, taille) / taille);
        if (y >= taille) {
          std::memcpy(rangee, bande.Ligne(y - taille), static_cast<size_t>(largeur));
          return;
        }
        if (marge > 0) std::memset(rangee, 0, static_cast<size_t>(largeur));
        if (densite)
          echelle->Ligne(comptes.Ligne(y), taille, rangee + marge);
        else
          std::memcpy(rangee + marge, toile.Ligne(y), ligne);
      });
  if (ecrit) part(1.0);
  return ecrit;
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

bool EcritAtlas(const std::vector<Vignette>& vignettes, int32_t taille, const std::string& fichier,
                const std::function<void(double)>& avance, unsigned fils, const std::string& titre,
                Coloriage coloriage) {
  if (vignettes.empty()) return false;
  const auto nombre = static_cast<int32_t>(vignettes.size());
  const PlanAtlas plan = PlaceAtlas(nombre, taille);
  const bool densite = coloriage == Coloriage::Densite;

  // Each palette level in use gets 16 colours of its own, those of its first number; by
  // density every cell takes the density colours.
  std::vector<int> niveaux;
  std::vector<uint32_t> couleurs;
  std::vector<uint8_t> decalage(vignettes.size());
  if (densite) {
    couleurs.resize(256);
    CouleursDensite(couleurs.data());
  }
  for (size_t i = 0; i < vignettes.size() && !densite; ++i) {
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
  // One more colour, past the portraits', for the marked captions.
  const uint8_t blanc = densite ? DENSITE_BLANC : Echelon::kBlanc;
  uint8_t jaune = densite ? DENSITE_JAUNE : blanc;
  for (const Vignette& v : vignettes)
    if (v.marquee && !densite) {
      jaune = static_cast<uint8_t>(couleurs.size());
      couleurs.push_back(0xFFFF55);
      break;
    }

  // The grid is written one row of cells (a band) at a time. Its cells are drawn ahead on
  // every core, a few bands at most, each thread drawing whole cells into their own places
  // of their band, which no other cell touches; on one core, each band when it is needed.
  fils = FilsUtiles(fils, nombre);
  const int32_t largeur_bande = plan.colonnes * plan.largeur;
  // A thread's canvas of one cell: its indices, or its counts.
  struct Cellule {
    Toile affiche;
    ToileComptes comptes;
  };
  const auto dessine_cellule = [&](int32_t i, Toile& bande, Cellule& cellule) {
    const int32_t col = i % plan.colonnes;
    const Vignette& v = vignettes[static_cast<size_t>(i)];
    Toile& affiche = cellule.affiche;
    affiche.Prepare(taille, taille);
    if (densite) {
      cellule.comptes.Prepare(taille, taille);
      DessineDensite(v.n, v.b, taille, cellule.comptes);
      const EchelleDensite echelle(cellule.comptes.pixels);
      for (int32_t y = 0; y < taille; ++y)
        echelle.Ligne(cellule.comptes.Ligne(y), taille, &affiche(0, y));
    } else {
      DessineAffiche(v.n, v.b, taille, affiche);
    }
    const int32_t x0 = col * plan.largeur + plan.marge;
    const auto d = decalage[static_cast<size_t>(i)];
    for (int32_t y = 0; y < taille; ++y) {
      const uint8_t* source = affiche.Ligne(y);
      uint8_t* cible = &bande(x0, plan.marge + y);
      for (int32_t x = 0; x < taille; ++x)
        if (source[x] != 0) cible[x] = static_cast<uint8_t>(source[x] + d);
    }
    const auto longueur = static_cast<int32_t>(v.legende.size());
    TexteAgrandi(bande, x0 + (taille - 8 * longueur) / 2, plan.legende_y, v.legende, 1,
                 v.marquee ? jaune : blanc);
  };
  const auto cellules_de = [&](int32_t rang) {
    return std::min(plan.colonnes, nombre - rang * plan.colonnes);
  };

  const int32_t fenetre = fils > 1 ? std::min(plan.lignes, kBandesEnAvance) : 1;
  std::vector<Toile> bandes(static_cast<size_t>(fenetre));
  for (Toile& bande : bandes) bande.Prepare(largeur_bande, plan.hauteur);
  std::vector<int32_t> restantes(static_cast<size_t>(plan.lignes));
  for (int32_t rang = 0; rang < plan.lignes; ++rang)
    restantes[static_cast<size_t>(rang)] = cellules_de(rang);
  std::mutex verrou;
  std::condition_variable signal;
  int32_t suivante = 0, ecrite = -1;  // the next cell to draw; the last band written
  bool arret = false, manque = false;
  const auto bande_de = [&](int32_t rang) -> Toile& {
    return bandes[static_cast<size_t>(rang % fenetre)];
  };

  const auto travaille = [&] {
    Cellule affiche;
    for (;;) {
      int32_t i = 0;
      {
        std::unique_lock<std::mutex> garde(verrou);
        signal.wait(garde, [&] {
          return arret || suivante >= nombre || suivante / plan.colonnes <= ecrite + fenetre;
        });
        if (arret || suivante >= nombre) return;
        i = suivante++;
      }
      try {
        dessine_cellule(i, bande_de(i / plan.colonnes), affiche);
      } catch (const std::bad_alloc&) {
        const std::lock_guard<std::mutex> garde(verrou);
        manque = arret = true;
        signal.notify_all();
        return;
      }
      const std::lock_guard<std::mutex> garde(verrou);
      if (--restantes[static_cast<size_t>(i / plan.colonnes)] == 0) signal.notify_all();
    }
  };
  // The guard stands before the first thread starts: a thread that cannot start leaves the
  // others joined, not destroyed running.
  std::vector<std::thread> ouvriers;
  struct Fin {
    std::vector<std::thread>& ouvriers;
    std::mutex& verrou;
    std::condition_variable& signal;
    bool& arret;
    ~Fin() {
      {
        const std::lock_guard<std::mutex> garde(verrou);
        arret = true;
      }
      signal.notify_all();
      for (std::thread& t : ouvriers) t.join();
    }
  } fin{ouvriers, verrou, signal, arret};
  if (fils > 1) {
    ouvriers.reserve(fils);
    for (unsigned t = 0; t < fils; ++t) ouvriers.emplace_back(travaille);
  }

  // The band the writer holds.
  int32_t tenue = -1, faites = 0;
  const auto prend_bande = [&](int32_t rang) {
    if (fils <= 1) {
      Toile& bande = bande_de(rang);
      if (tenue >= 0) bande.Prepare(largeur_bande, plan.hauteur);
      Cellule affiche;
      for (int32_t c = 0; c < cellules_de(rang); ++c)
        dessine_cellule(rang * plan.colonnes + c, bande, affiche);
    } else {
      if (tenue >= 0) {
        // Its place goes to the band `fenetre` further on, blank again before any cell of it.
        if (tenue + fenetre < plan.lignes) bande_de(tenue).Prepare(largeur_bande, plan.hauteur);
        const std::lock_guard<std::mutex> garde(verrou);
        ecrite = tenue;
        signal.notify_all();
      }
      std::unique_lock<std::mutex> garde(verrou);
      signal.wait(garde, [&] { return manque || restantes[static_cast<size_t>(rang)] == 0; });
      if (manque) throw std::bad_alloc();
    }
    faites += cellules_de(rang);
    if (avance) avance(static_cast<double>(faites) / nombre);
    tenue = rang;
  };
  // The title's band over the grid, as wide as both need.
  Toile bande_titre;
  int32_t largeur = largeur_bande;
  if (!titre.empty()) {
    const std::string texte = titre + (densite ? TexteColoriageDensite() : std::string());
    largeur = std::max(largeur, (static_cast<int32_t>(texte.size()) + 2) * 16);
    BandeDeTexte(bande_titre, largeur, texte, 2, blanc);
  }
  const int32_t haut = bande_titre.hauteur;
  return platform::write_indexed_png(
      fichier, largeur, haut + plan.lignes * plan.hauteur, couleurs.data(),
      static_cast<int>(couleurs.size()), [&](int ligne, uint8_t* rangee) {
        if (ligne < haut) {
          std::memcpy(rangee, bande_titre.Ligne(ligne), static_cast<size_t>(largeur));
          return;
        }
        if (largeur > largeur_bande) std::memset(rangee, 0, static_cast<size_t>(largeur));
        const int y = ligne - haut;
        const int32_t rang = y / plan.hauteur;
        if (rang != tenue) prend_bande(rang);
        std::memcpy(rangee, bande_de(rang).Ligne(y % plan.hauteur),
                    static_cast<size_t>(largeur_bande));
      });
}
