// Which residue a pixel picks: on a point, on its label, on the ring between two points,
// inside the circle away from the ring, and a tap with its own reach.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "portrait/elements.h"
#include "portrait/pointing_drawing.h"

namespace {

constexpr double kPi = 3.141592653589793;

// The pixel at radius r and at the angle of residue v + t (t a fraction of a step) of n.
Point Pixel(int32_t n, double v, double r) {
  const double a = v * 2.0 / n * kPi;
  return {static_cast<int32_t>(std::lround(CENTRE_X + r * std::sin(a))),
          static_cast<int32_t>(std::lround(CENTRE_Y - r * std::cos(a)))};
}

int64_t Distance2(Point a, Point b) {
  const int64_t dx = a.x - b.x, dy = a.y - b.y;
  return dx * dx + dy * dy;
}

}  // namespace

TEST(ResiduSous, PointsLabelsRingAndInside) {
  for (const int32_t n : {2, 7, 13, 61, 62, 100, 1013, 5500}) {
    const int32_t R = RayonCercle(n);
    for (int32_t v = 1; v<n; v += n> 100 ? 97 : 1) {
      SCOPED_TRACE(std::to_string(v) + "/" + std::to_string(n));
      const Point p = PointResidu(v, n, R);
      // The smallest residue drawn on that very pixel (n = 5500 puts several on one).
      int32_t premier = v;
      while (premier > 1) {
        const Point q = PointResidu(premier - 1, n, R);
        if (q.x != p.x || q.y != p.y) break;
        --premier;
      }
      EXPECT_EQ(ResiduSous(n, p.x, p.y), premier);
      // Halfway to the next residue, 10 pixels out on the ring: the nearer of the two.
      const Point milieu = Pixel(n, v + 0.5, R + 10);
      const int32_t w = v + 1 < n ? v + 1 : 1;
      const int32_t trouve = ResiduSous(n, milieu.x, milieu.y);
      const Point pv = PointResidu(v, n, R), pw = PointResidu(w, n, R);
      if (n <= 100) {
        const int64_t dv = Distance2(milieu, pv), dw = Distance2(milieu, pw);
        EXPECT_EQ(trouve, dv < dw || (dv == dw && v < w) ? v : w);
      } else {
        EXPECT_GT(trouve, 0);
      }
      // Inside the circle, 20 pixels from the ring and off every point: nothing.
      const Point dedans = Pixel(n, v, R - 25);
      EXPECT_EQ(ResiduSous(n, dedans.x, dedans.y), -1);
      // The label, while labels are drawn: its middle picks its residue.
      const Point e = PointEtiquette(v, n);
      const int largeur = static_cast<int>(std::to_string(v).size()) * 8;
      const int32_t sur_etiquette = ResiduSous(n, e.x + largeur / 2, e.y + 4);
      if (n < NOMBRE_ETIQUETTES) {
        EXPECT_EQ(sur_etiquette, v);
      }
      // Beyond the ring where no label is drawn: nothing.
      const Point loin = Pixel(n, v, R + 30);
      if (n >= NOMBRE_ETIQUETTES) {
        EXPECT_EQ(ResiduSous(n, loin.x, loin.y), -1);
      }
    }
  }
}

// A tap reaches 12 CSS pixels: in screen pixels, 12 * 640 / the canvas's CSS width, whatever
// the device pixels per CSS pixel (the page passes the reach it computed).
TEST(ResiduSous, ATapReachesTwelveCssPixels) {
  const int32_t n = 100, v = 25;  // residue 25 of 100: the point (558, 240)
  const Point p = PointResidu(v, n, RayonCercle(n));
  for (const int largeur_css : {320, 360, 412, 640}) {
    const auto portee = static_cast<int32_t>(std::ceil(12.0 * 640 / largeur_css));
    SCOPED_TRACE(std::to_string(largeur_css) + " CSS pixels: " + std::to_string(portee));
    // Inward from the point: within the reach, picked; beyond the reach and the ring, not.
    EXPECT_EQ(ResiduSous(n, p.x - portee, p.y, portee), v);
    EXPECT_EQ(ResiduSous(n, p.x - portee - 2, p.y, portee), -1);
    // The mouse has no reach of its own beyond the ring.
    if (portee > ANNEAU_POINTAGE) {
      EXPECT_EQ(ResiduSous(n, p.x - portee, p.y), -1);
    }
  }
}
