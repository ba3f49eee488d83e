// The fast census holds the counters' texts back in their rows and draws a row's texts
// before a chord whose segment meets the row's erasure block widened by two pixels across.
// For every number of the census, no chord lights a pixel of a block without its segment
// meeting the block so widened, and no taller block is needed: checked here for every chord
// that can come near a block, with an exact integer test of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "common/state/state.h"
#include "platform/screen/line.h"
#include "portrait/elements.h"

namespace {

struct Bloc {
  int xa, ya, xb, yb;  // inclusive
};

// The erasure blocks of the rows the fast census holds back.
std::vector<Bloc> Blocs() {
  std::vector<Bloc> blocs;
  for (const int y : {Y_NO_PER, Y_LNG_PER, Y_DER_DIV, Y_DIVID, Y_LNG_DIVID, Y_CPT_PER, Y_FIN_A})
    blocs.push_back({X_GAUCHE, y, X_GAUCHE + 8 * LARGEUR_GOMME - 1, y + 7});
  return blocs;
}

bool Dedans(const Bloc& b, int64_t x, int64_t y) {
  return x >= b.xa && x <= b.xb && y >= b.ya && y <= b.yb;
}

int64_t Orientation(int64_t ax, int64_t ay, int64_t bx, int64_t by, int64_t cx, int64_t cy) {
  const int64_t o = (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
  return (o > 0) - (o < 0);
}

// Whether the segments PQ and RS share a point (integer end points, exact).
bool Croise(const Point& p, const Point& q, int64_t rx, int64_t ry, int64_t sx, int64_t sy) {
  const auto sur = [](int64_t ax, int64_t ay, int64_t bx, int64_t by, int64_t cx, int64_t cy) {
    return std::min(ax, bx) <= cx && cx <= std::max(ax, bx) && std::min(ay, by) <= cy &&
           cy <= std::max(ay, by);
  };
  const int64_t o1 = Orientation(p.x, p.y, q.x, q.y, rx, ry);
  const int64_t o2 = Orientation(p.x, p.y, q.x, q.y, sx, sy);
  const int64_t o3 = Orientation(rx, ry, sx, sy, p.x, p.y);
  const int64_t o4 = Orientation(rx, ry, sx, sy, q.x, q.y);
  if (o1 != o2 && o3 != o4) return true;
  return (o1 == 0 && sur(p.x, p.y, q.x, q.y, rx, ry)) ||
         (o2 == 0 && sur(p.x, p.y, q.x, q.y, sx, sy)) ||
         (o3 == 0 && sur(rx, ry, sx, sy, p.x, p.y)) || (o4 == 0 && sur(rx, ry, sx, sy, q.x, q.y));
}

// Whether the segment PQ meets the block: an end inside, or a crossing of an edge.
bool Rencontre(const Bloc& b, const Point& p, const Point& q) {
  if (Dedans(b, p.x, p.y) || Dedans(b, q.x, q.y)) return true;
  return Croise(p, q, b.xa, b.ya, b.xb, b.ya) || Croise(p, q, b.xb, b.ya, b.xb, b.yb) ||
         Croise(p, q, b.xb, b.yb, b.xa, b.yb) || Croise(p, q, b.xa, b.yb, b.xa, b.ya);
}

TEST(LignesDuRecensement, TheSegmentTestOfItsOwn) {
  const Bloc b{1, 127, 104, 134};
  EXPECT_TRUE(Rencontre(b, {104, 134}, {200, 300}));
  EXPECT_TRUE(Rencontre(b, {0, 120}, {120, 140}));
  EXPECT_TRUE(Rencontre(b, {105, 126}, {103, 128}));
  EXPECT_FALSE(Rencontre(b, {105, 126}, {106, 200}));
  EXPECT_FALSE(Rencontre(b, {105, 133}, {110, 135}));
  EXPECT_FALSE(Rencontre(b, {104, 135}, {106, 133}));
}

// Whether the segment PQ passes within a pixel of one of the pixels.
bool Frole(const Point& p, const Point& q, const std::vector<Point>& pixels) {
  const int64_t dx = q.x - p.x, dy = q.y - p.y, l = dx * dx + dy * dy;
  for (const Point& c : pixels) {
    const int64_t ex = c.x - p.x, ey = c.y - p.y, t = ex * dx + ey * dy;
    if (t <= 0 || l == 0) {
      if (ex * ex + ey * ey <= 1) return true;
    } else if (t >= l) {
      if ((c.x - q.x) * (c.x - q.x) + (c.y - q.y) * (c.y - q.y) <= 1) return true;
    } else {
      const int64_t croix = ex * dy - ey * dx;
      if (croix * croix <= l) return true;
    }
  }
  return false;
}

// Whether the walk from P to Q lights one of the pixels.
bool Allume(const Point& p, const Point& q, const std::vector<Point>& pixels) {
  bool allume = false;
  platform::walk_line(p.x, p.y, q.x, q.y, [&](int32_t x, int32_t y) {
    for (const Point& c : pixels) allume = allume || (c.x == x && c.y == y);
  });
  return allume;
}

struct Bilan {
  int fautes = 0;    // chords that light a block and miss it widened
  int rasantes = 0;  // chords that light a block and miss it (counted up to one)
  std::ostringstream exemples;
};

// A chord's pixels stray less than a pixel from its segment, and its segment lies inside the
// circle through the farthest residue point: a block pixel q is within reach only when
// |q| - 1 < that radius, and then both ends of a chord through it lie within twice the half
// chord at distance |q| - 1 from the centre, plus one, of q. Every chord of every number
// that lights a block pixel meets the block widened by two pixels across, as the fast census
// tests it; some miss the block itself.
void Examine(int32_t n, Bilan& bilan) {
  std::vector<Point> proches;
  const int32_t R = RayonCercle(n);
  // A residue's point truncates each coordinate of the circle's: it strays less than
  // sqrt(2) from it.
  const double rmax = R + std::sqrt(2.0), rmin = R - std::sqrt(2.0);
  for (const Bloc& bloc : Blocs()) {
    const int cx = std::clamp(CENTRE_X, bloc.xa, bloc.xb);
    const int cy = std::clamp(CENTRE_Y, bloc.ya, bloc.yb);
    const double dmin = std::hypot(cx - CENTRE_X, cy - CENTRE_Y) - 1.0;
    if (dmin >= rmax) continue;
    // The block's pixels within reach, and the ends of the chords that can light them.
    std::vector<Point> atteints;
    for (int y = bloc.ya; y <= bloc.yb; ++y)
      for (int x = bloc.xa; x <= bloc.xb; ++x)
        if (std::hypot(x - CENTRE_X, y - CENTRE_Y) - 1.0 < rmax) atteints.push_back({x, y});
    const double dd = std::max(dmin, 0.0);
    const double portee = 2.0 * std::sqrt(rmax * rmax - dd * dd) + 1.0;
    int xa = bloc.xb, xb = bloc.xa, ya = bloc.yb, yb = bloc.ya;
    for (const Point& c : atteints) {
      xa = std::min(xa, c.x - 1), xb = std::max(xb, c.x + 1);
      ya = std::min(ya, c.y - 1), yb = std::max(yb, c.y + 1);
    }
    // The residues whose points can lie within reach: an angle around the pixels' centre
    // (two points at least r apart from the centre and an angle f apart are at least
    // 2 r sin(f / 2) apart).
    const double mx = (xa + xb) / 2.0, my = (ya + yb) / 2.0;
    const double rayon_c = std::hypot(mx - CENTRE_X, my - CENTRE_Y);
    const double d = portee + std::hypot(xb - xa, yb - ya) / 2.0;
    const double r = std::min(rmin, rayon_c);
    const double f = d >= 2.0 * r ? 4.0 : 2.0 * std::asin(d / (2.0 * r));
    const double tour = 2.0 * 3.141592653589793;
    const double centre = std::atan2(mx - CENTRE_X, CENTRE_Y - my);
    const auto premier = static_cast<int64_t>(std::floor((centre - f) * n / tour)) - 1;
    const auto dernier = static_cast<int64_t>(std::ceil((centre + f) * n / tour)) + 1;
    proches.clear();
    for (int64_t i = premier; i <= dernier && i < premier + n; ++i) {
      const auto v = static_cast<int32_t>(((i % n) + n) % n);
      const Point p = PointResidu(v, n, R);
      bool pres = false;
      for (const Point& c : atteints) pres = pres || std::hypot(p.x - c.x, p.y - c.y) <= portee;
      if (pres) proches.push_back(p);
    }
    const Bloc large{bloc.xa - 2, bloc.ya, bloc.xb + 2, bloc.yb};
    // A chord near the pixels has an end on their left and one on their right.
    std::vector<std::size_t> gauche, droite;
    for (std::size_t i = 0; i < proches.size(); ++i) {
      if (proches[i].x <= xb) gauche.push_back(i);
      if (proches[i].x >= xa) droite.push_back(i);
    }
    for (const std::size_t i : gauche) {
      for (const std::size_t j : droite) {
        const Point& a = proches[i];
        const Point& z = proches[j];
        // Once each: a pair with both ends on both sides comes twice.
        if (j < i && a.x >= xa && z.x <= xb) continue;
        if (std::max(a.y, z.y) < ya || std::min(a.y, z.y) > yb) continue;
        if (!Frole(a, z, atteints)) continue;
        // Both ways: the census walks a chord from either end.
        if (Rencontre(large, a, z)) {
          if (bilan.rasantes == 0 && !Rencontre(bloc, a, z) &&
              (Allume(a, z, atteints) || Allume(z, a, atteints)))
            ++bilan.rasantes;
          continue;
        }
        for (const auto& [p, q] : {std::pair{a, z}, std::pair{z, a}}) {
          if (!Allume(p, q, atteints)) continue;
          if (++bilan.fautes <= 10)
            bilan.exemples << " n=" << n << " (" << p.x << "," << p.y << ")-(" << q.x << "," << q.y
                           << ")";
        }
      }
    }
  }
}

// Every number of the census, spread over a few threads.
TEST(LignesDuRecensement, EveryChordIntoACounterBlockMeetsItWidenedAcross) {
  constexpr int kFils = 8;
  std::vector<Bilan> bilans(kFils);
  std::vector<std::thread> fils;
  for (int f = 0; f < kFils; ++f)
    fils.emplace_back([f, &bilans] {
      for (int32_t n = 2 + f; n <= TAILLE_TABLEAUX; n += kFils)
        Examine(n, bilans[static_cast<std::size_t>(f)]);
    });
  int fautes = 0, rasantes = 0;
  std::string exemples;
  for (int f = 0; f < kFils; ++f) {
    fils[static_cast<std::size_t>(f)].join();
    fautes += bilans[static_cast<std::size_t>(f)].fautes;
    rasantes += bilans[static_cast<std::size_t>(f)].rasantes;
    exemples += bilans[static_cast<std::size_t>(f)].exemples.str();
  }
  EXPECT_EQ(fautes, 0) << "chords that light a counter block and miss it widened:" << exemples;
  // The widening is needed: (88, 175) - (106, 130) of 63 lights (104, 134), passing outside
  // the corner.
  EXPECT_GT(rasantes, 0);
}

}  // namespace
