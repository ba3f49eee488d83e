// Pointing at a residue of a portrait: the strip's digits against a long division done here,
// the highlighted pixels against the chords of the period, the screen put back, the order of
// Tab, the mouse's nearest point, and pointer events that leave every other screen alone.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "numtheory/cycle.h"
#include "platform/screen/graphics.h"
#include "platform/screen/line.h"
#include "portrait/elements.h"
#include "portrait/pointing_drawing.h"
#include "tests/support/fixtures.h"
#include "tests/support/journal.h"
#include "tests/support/run.h"
#include "tests/support/voies.h"

namespace {

constexpr int kYBandeau = 446;
constexpr int kYTexteHaut = 2;  // the strip's first text when the strip is at the top

using Ecran = EcranVu;

// A run from the pair, and the screen it ends on.
std::pair<Partie, Ecran> Essai(Paire depart, const std::string& touches) {
  Partie p = Lance(depart, touches);
  return {std::move(p), EcranFinal()};
}

// The strip's lines, in drawing order.
std::vector<std::string> Bandeaux(const RunResult& run) {
  std::vector<std::string> lignes;
  TexteJournal t;
  for (const auto& l : run.log)
    if (lit_texte(l, t) && t.x == 1 && (t.y == kYBandeau + 5 || t.y == kYTexteHaut))
      lignes.push_back(t.texte);
  return lignes;
}

// The long division of r by n in base b, done here: digits, pre-period, period.
struct Division {
  std::vector<long> chiffres;
  long pre = 0, per = 0;
};
Division Divise(long n, long b, long r) {
  Division d;
  std::map<long, long> vu;
  for (long reste = r;; reste = reste * b % n) {
    if (reste == 0) {
      d.pre = static_cast<long>(d.chiffres.size());
      return d;
    }
    if (const auto it = vu.find(reste); it != vu.end()) {
      d.pre = it->second;
      d.per = static_cast<long>(d.chiffres.size()) - d.pre;
      return d;
    }
    vu[reste] = static_cast<long>(d.chiffres.size());
    d.chiffres.push_back(reste * b / n);
  }
}

std::string Chiffre(long c, long b) {
  if (b <= 36) return std::string(1, "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"[c]);
  return std::to_string(c);
}

// The digits the strip writes, read back: letters, or decimal numbers one space apart.
std::vector<long> ChiffresLus(const std::string& ligne, long b, bool& coupe) {
  std::vector<long> lus;
  const std::size_t virgule = ligne.find(',');
  coupe = ligne.size() >= 4 && ligne.compare(ligne.size() - 4, 4, "...)") == 0;
  std::string corps = virgule == std::string::npos ? "" : ligne.substr(virgule + 1);
  if (coupe) corps.resize(corps.size() - 4);
  std::string nombre;
  const auto fin_nombre = [&] {
    if (!nombre.empty()) lus.push_back(std::stol(nombre));
    nombre.clear();
  };
  for (char c : corps) {
    if (c == '(' || c == ')' || c == ' ') {
      fin_nombre();
    } else if (b > 36) {
      nombre += c;
    } else {
      lus.push_back(c <= '9' ? c - '0' : c - 'A' + 10);
    }
  }
  fin_nombre();
  return lus;
}

struct Cas {
  long n, b, r;
};

TEST(Pointage, TheStripsDigitsAreThoseOfTheLongDivision) {
  const Cas cas[] = {
      {7, 10, 1},      {7, 10, 3},    {12, 10, 1},   {12, 10, 2},      {41, 37, 2},
      {1013, 2, 5},    {1013, 16, 1}, {1000, 36, 7}, {5483, 37, 100},  {5483, 1234, 17},
      {4096, 1000, 3}, {360, 16, 11}, {97, 36, 96},  {1013, 170, 435}, {5500, 10, 1},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::to_string(c.r) + "/" + std::to_string(c.n) + " base " + std::to_string(c.b));
    const Partie p = Lance({c.n, c.b}, "point:" + std::to_string(c.r));
    const auto lignes = Bandeaux(p.run);
    ASSERT_EQ(lignes.size(), 1u);
    const std::string& ligne = lignes[0];
    const Division d = Divise(c.n, c.b, c.r);
    EXPECT_LE(ligne.size(), 79u);
    const std::string tete = std::to_string(c.r) + "/" + std::to_string(c.n) + " = 0,";
    EXPECT_EQ(ligne.substr(0, tete.size()), tete);
    // The form: the pre-period's digits, then the period in brackets.
    std::string entier = tete;
    for (long i = 0; i < static_cast<long>(d.chiffres.size()); ++i) {
      if (i == d.pre)
        entier += "(";
      else if (i > 0 && c.b > 36)
        entier += " ";
      entier += Chiffre(d.chiffres[static_cast<std::size_t>(i)], c.b);
    }
    if (d.per > 0) entier += ")";
    bool coupe = false;
    const std::vector<long> lus = ChiffresLus(ligne, c.b, coupe);
    if (entier.size() <= 79) {
      EXPECT_FALSE(coupe);
      EXPECT_EQ(ligne, entier);
    } else {
      EXPECT_TRUE(coupe) << ligne;
      EXPECT_EQ(entier.compare(0, ligne.size() - 4, ligne, 0, ligne.size() - 4), 0) << ligne;
    }
    ASSERT_LE(lus.size(), d.chiffres.size());
    for (std::size_t i = 0; i < lus.size(); ++i) EXPECT_EQ(lus[i], d.chiffres[i]) << i;
    // The lengths line, and r on a period exactly when it is a multiple of the part of n
    // made of b's primes.
    long n1 = 1, reste = c.n;
    for (long g = std::gcd(reste, c.b); g > 1; g = std::gcd(reste, c.b)) {
      reste /= g;
      n1 *= g;
    }
    EXPECT_EQ(d.pre == 0, c.r % n1 == 0);
    EXPECT_TRUE(Dessine(
        p.run, "période " + std::to_string(d.per) + ", prépériode " + std::to_string(d.pre)));
  }
}

// The chords of the period of the census's dividend k, drawn by the test from the remainders.
std::set<std::pair<int, int>> Cordes(int32_t n, int32_t b, int32_t k) {
  std::vector<int16_t> entiere(static_cast<std::size_t>(n) + 1),
      per(static_cast<std::size_t>(n) + 1);
  const int32_t P = CyclePeriode(n, b, k, entiere.data(), per.data());
  std::set<std::pair<int, int>> pixels;
  const int32_t R = RayonCercle(n);
  if (P < 2) {
    const Point q = PointResidu(P == 1 ? per[0] : 0, n, R);
    pixels.insert({q.x, q.y});
    return pixels;
  }
  for (int32_t j = 1; j <= (P == 2 ? 1 : P); ++j) {
    const Point a = PointResidu(per[static_cast<std::size_t>(j - 1)], n, R);
    const Point z = PointResidu(per[static_cast<std::size_t>(j)], n, R);
    platform::walk_line(a.x, a.y, z.x, z.y, [&](int32_t x, int32_t y) { pixels.insert({x, y}); });
  }
  return pixels;
}

struct CasCordes {
  int32_t n, b;
  std::string touches;
  int32_t dividende;  // the census's first dividend of the period shown
};

TEST(Pointage, HighlightsExactlyTheChordsAndPutsTheScreenBack) {
  // The last four have periods of two, drawn as one chord: the walk back would light other
  // pixels.
  const CasCordes cas[] = {
      {7, 2, "Tab Tab", 3},     {7, 3, "Tab", 1},
      {12, 10, "point:2", 2},   {5, 4, "Tab", 1},
      {91, 10, "Shift+Tab", 0}, {1013, 170, "Tab", 1},
      {360, 16, "point:11", 0}, {1000, 7, "Tab Tab Tab", 0},
      {15, 11, "point:1", 0},   {15, 11, "Tab Tab Tab", 0},
      {35, 6, "Tab", 1},        {1013, 1012, "point:2", 0},
  };
  for (const CasCordes& c : cas) {
    SCOPED_TRACE(std::to_string(c.n) + " " + std::to_string(c.b) + " " + c.touches);
    const Ecran avant = Essai({c.n, c.b}, "Enter").second;
    const auto [pointe, ecran] = Essai({c.n, c.b}, "Enter " + c.touches);
    // The residue pointed at, read from the strip; its period's census dividend is the Tab
    // target itself or, for point:, found by the test's walk.
    const auto lignes = Bandeaux(pointe.run);
    ASSERT_FALSE(lignes.empty());
    const int32_t r = std::stoi(lignes.back());
    int32_t k = c.dividende != 0 ? c.dividende : r;
    if (c.dividende == 0) {
      // The first dividend whose remainders reach the same period as r.
      std::vector<int16_t> e(static_cast<std::size_t>(c.n) + 1),
          q(static_cast<std::size_t>(c.n) + 1);
      CyclePeriode(c.n, c.b, r, e.data(), q.data());
      const int16_t cible = q[0];
      for (int32_t j = 1; j < c.n; ++j) {
        CyclePeriode(c.n, c.b, j, e.data(), q.data());
        bool trouve = false;
        for (int32_t i = 0; i < c.n && !trouve; ++i)
          trouve = e[static_cast<std::size_t>(i)] == cible;
        if (trouve) {
          k = j;
          break;
        }
      }
    }
    auto cordes = Cordes(c.n, c.b, k);
    // The ring around the pointed residue's point: the pixels about 5 away from it.
    const Point centre = PointResidu(r, c.n, RayonCercle(c.n));
    for (int dy = -6; dy <= 6; ++dy)
      for (int dx = -6; dx <= 6; ++dx)
        if (const int d2 = dx * dx + dy * dy; d2 >= 20 && d2 <= 30)
          cordes.insert({centre.x + dx, centre.y + dy});
    const RangeesBandeau bandeau = PlaceBandeau(c.n, r);
    int differents = 0;
    for (int y = 0; y < platform::kScreenHeight; ++y) {
      if (y >= bandeau.premiere && y <= bandeau.derniere) continue;
      for (int x = 0; x < platform::kScreenWidth; ++x) {
        const std::size_t i = static_cast<std::size_t>(y * platform::kScreenWidth + x);
        if (cordes.count({x, y}) != 0) {
          EXPECT_EQ(ecran.pixels[i], 11) << x << "," << y;
        } else if (ecran.pixels[i] != avant.pixels[i]) {
          ++differents;
        }
      }
    }
    EXPECT_EQ(differents, 0);
    EXPECT_EQ(ecran.palette[11], 61);
    // Esc ends the pointing only: the screen and the palette are the portrait's again, and
    // the program runs on to the end of the script without drawing again.
    const auto [fini, apres] = Essai({c.n, c.b}, "Enter " + c.touches + " Esc");
    EXPECT_EQ(fini.run.status, 0);
    EXPECT_EQ(Portraits(fini.run).size(), 2u);
    EXPECT_EQ(PixelDifferent(apres.pixels, avant.pixels), "");
    EXPECT_EQ(apres.palette, avant.palette);
  }
}

// A census cut short by Tab stays cut short: pointing and Esc leave the screen a key the
// loop ignores leaves, with no "Fin" and no second bell.
TEST(Pointage, AnInterruptedPortraitStaysAsItIs) {
  const auto [ignore, coupe] = Essai({5482, 3}, "Up now:Home");
  const auto [pointe, apres] = Essai({5482, 3}, "Up now:Tab Esc");
  EXPECT_EQ(Bandeaux(pointe.run).size(), 1u);
  EXPECT_EQ(Portraits(pointe.run).size(), 2u);
  EXPECT_EQ(Compte(pointe.run, "bell"), Compte(ignore.run, "bell"));
  EXPECT_EQ(Compte(ignore.run, "text 1 239 14 Fin"), 1);  // the first portrait only
  EXPECT_EQ(Compte(pointe.run, "text 1 239 14 Fin"), 1);
  EXPECT_EQ(PixelDifferent(apres.pixels, coupe.pixels), "");
  EXPECT_EQ(apres.palette, coupe.palette);
}

// Tab walks the periods in the census's order, from the dividends its DerDiv lines show;
// Shift+Tab from nothing starts from the last.
TEST(Pointage, TabFollowsTheCensusAndWraps) {
  const Paire paires[] = {{7, 2}, {91, 10}, {1000, 7}, {360, 16}, {12, 10}, {15, 11}};
  for (const Paire& paire : paires) {
    SCOPED_TRACE(std::to_string(paire.first) + " " + std::to_string(paire.second));
    const Partie plain = Lance(paire, "Enter");
    std::vector<int> derdiv;
    TexteJournal t;
    for (const auto& l : plain.run.log)
      if (lit_texte(l, t) && t.x == 1 && t.y == 99 && t.texte.rfind("DerDiv:", 0) == 0)
        derdiv.push_back(std::stoi(t.texte.substr(7)));
    ASSERT_FALSE(derdiv.empty());
    std::string touches;
    for (std::size_t i = 0; i <= derdiv.size(); ++i) touches += " Tab";
    touches += " Shift+Tab Shift+Tab";
    const auto lignes = Bandeaux(Lance(paire, touches).run);
    ASSERT_EQ(lignes.size(), derdiv.size() + 3);
    std::vector<int> vus;
    for (const auto& l : lignes) vus.push_back(std::stoi(l));
    std::vector<int> attendu = derdiv;
    attendu.push_back(derdiv[0]);
    attendu.push_back(derdiv.back());
    attendu.push_back(derdiv.size() > 1 ? derdiv[derdiv.size() - 2] : derdiv[0]);
    EXPECT_EQ(vus, attendu);
    // From nothing pointed, Shift+Tab points at the last period.
    const auto dernier = Bandeaux(Lance(paire, "Shift+Tab").run);
    ASSERT_EQ(dernier.size(), 1u);
    EXPECT_EQ(std::stoi(dernier[0]), derdiv.back());
  }
}

// The mouse at a residue's point points at it; on the ring around the circle the nearest, the
// smaller on a tie; inside the circle away from the ring nothing; a click holds it while the mouse
// moves on; off every point, the portrait comes back.
TEST(Pointage, TheMousePointsAtTheNearestResidue) {
  const int32_t n = 7;
  const Point p3 = PointResidu(3, n, RayonCercle(n));
  const auto pixel = [](Point p, int dx = 0, int dy = 0) {
    return std::to_string(p.x + dx) + "," + std::to_string(p.y + dy);
  };
  auto strip = [&](const std::string& touches) { return Bandeaux(Lance({n, 10}, touches).run); };
  EXPECT_EQ(strip("mouse:" + pixel(p3)), std::vector<std::string>{"3/7 = 0,(428571)"});
  EXPECT_EQ(strip("mouse:" + pixel(p3, 3, 2)), std::vector<std::string>{"3/7 = 0,(428571)"});
  // 5 pixels off the point, but on the ring around the circle: still the nearest point.
  EXPECT_EQ(strip("mouse:" + pixel(p3, 4, 3)), std::vector<std::string>{"3/7 = 0,(428571)"});
  const Point dedans = PointResidu(3, n, RayonCercle(n) - 20);
  EXPECT_TRUE(strip("mouse:" + pixel(dedans)).empty());
  EXPECT_TRUE(strip("click:319,240").empty());
  // Held by the click: the move away changes nothing; without it the pointing ends.
  const Point p1 = PointResidu(1, n, RayonCercle(n));
  EXPECT_EQ(strip("click:" + pixel(p1) + " mouse:10,10").size(), 1u);
  const Ecran avant = Essai({n, 10}, "Enter").second;
  const auto [p, apres] = Essai({n, 10}, "Enter mouse:" + pixel(p1) + " mouse:10,10");
  EXPECT_EQ(Bandeaux(p.run).size(), 1u);
  EXPECT_EQ(PixelDifferent(apres.pixels, avant.pixels), "");
  // n = 5500: residues 1 and 2 both lie within reach of the top; the smaller wins a tie.
  const Point q1 = PointResidu(1, 5500, RayonCercle(5500));
  const Point q2 = PointResidu(2, 5500, RayonCercle(5500));
  ASSERT_EQ(q1.y, q2.y);
  if (q1.x == q2.x) {
    const auto l = Bandeaux(Lance({5500, 10}, "mouse:" + pixel(q1)).run);
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].rfind("1/5500 = ", 0), 0u);
  }
  // The stepping keys.
  const auto pas = Bandeaux(Lance({n, 10}, "point:6 > < <").run);
  EXPECT_EQ(pas.size(), 4u);
  if (pas.size() == 4u) {
    EXPECT_EQ(pas[1].substr(0, 3), "1/7");
    EXPECT_EQ(pas[3].substr(0, 3), "5/7");
  }
}

// Pointer events are no keys: on a page they close nothing, during the key script's other
// waits they do nothing, and with b mod n = 0 nothing points.
TEST(Pointage, PointerEventsLeaveOtherScreensAlone) {
  const Partie aide = Lance({7, 10}, "h mouse:200,200 click:319,20 point:3");
  EXPECT_EQ(Portraits(aide.run).size(), 1u);
  EXPECT_TRUE(Bandeaux(aide.run).empty());
  const Partie zero = Lance({7, 0}, "Tab point:3 click:319,20");
  EXPECT_TRUE(Bandeaux(zero.run).empty());
  EXPECT_EQ(Portraits(zero.run).size(), 1u);
  // Home after pointing stays ignored, Right acts on the pair.
  const Partie suite = Lance({7, 10}, "Tab Home Tab Right");
  EXPECT_EQ(Portraits(suite.run), (std::vector<Paire>{{7, 10}, {7, 4}}));
}

// The = page: the whole period, paged; any other key goes back to the pointed screen.
TEST(Pointage, ThePeriodPageShowsEveryDigit) {
  const Partie p = Lance({1013, 170}, "Tab = PgDn PgUp PgDn Enter Esc");
  std::string chiffres;
  int pages = 0;
  TexteJournal t;
  for (const auto& l : p.run.log) {
    if (!lit_texte(l, t)) continue;
    if (t.texte.rfind("<PgDn>", 0) == 0) ++pages;
  }
  EXPECT_EQ(pages, 4);
  const Division d = Divise(1013, 170, 1);
  // The digits of the first and second pages as shown (pages 1 and 2 of the last two shows).
  std::vector<long> lus;
  bool sur_page = false;
  int vues = 0;
  for (const auto& l : p.run.log) {
    if (!lit_texte(l, t)) continue;
    if (t.x == 1 && t.y < 463 && t.couleur == 15 && vues >= 2 && vues < 4) {
      std::size_t pos = 0;
      while (pos < t.texte.size()) {
        const std::size_t fin = t.texte.find(' ', pos);
        lus.push_back(std::stol(t.texte.substr(pos, fin - pos)));
        pos = fin == std::string::npos ? t.texte.size() : fin + 1;
      }
    }
    if (t.texte.rfind("<PgDn>", 0) == 0) {
      ++vues;
      sur_page = true;
    }
  }
  EXPECT_TRUE(sur_page);
  EXPECT_EQ(lus, d.chiffres);
  EXPECT_EQ(Bandeaux(p.run).size(), 2u);
}

}  // namespace
