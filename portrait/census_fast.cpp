// The census walks the orbits of the residues under multiplication by b once: the period
// of k/n is the length of the cycle that k runs into, and the literal routine draws that
// cycle from the remainder of step n - 1, k * b^(n-1) mod n. Distinct cycles share no
// residue, so a chord is already drawn exactly when the chord leaving its first residue is,
// or, on a cycle of two, the one coming back.
//
// The counters are erased and written again at every dividend. Without a log, those texts
// wait in their rows and only the last state of each row is drawn, unless a figure pixel
// falls in the row's block first: then the row is drawn as it stands, as the literal
// routine has it at that moment.
#include "portrait/census_fast.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <vector>

#include "common/screen.h"
#include "common/state.h"
#include "numtheory/cycle.h"
#include "numtheory/orbits.h"
#include "numtheory/primes.h"
#include "platform/fast_draw.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/text.h"
#include "portrait/census.h"
#include "portrait/elements.h"
#include "portrait/pen.h"

namespace {

constexpr int kGommeLargeur = 8 * LARGEUR_GOMME;  // the full blocks from x = 1
constexpr int kHauteurTexte = 8;
constexpr std::array<int, 7> kRangs = {71, 85, 99, 113, 127, 379, 393};
constexpr int kOpsParRang = 8;

// The census's texts at x = 1 on the counter rows, held back while no log is written.
class TextesDiffere {
 public:
  explicit TextesDiffere(bool actif) : actif_(actif) {}

  void Efface(int y) {
    Rang* rang = Trouve(y);
    if (rang == nullptr) {
      Direct();
      ::Efface(y, LARGEUR_GOMME);
      return;
    }
    platform::setcolor(0);
    // The block covers every earlier text of its row.
    rang->nb = 0;
    Ajoute(*rang, {true, 0, nullptr, 0, false});
  }

  void Texte(int y, const char* prefixe, int32_t valeur, bool avec_valeur) {
    Rang* rang = Trouve(y);
    if (rang == nullptr || Longueur(prefixe, valeur, avec_valeur) > LARGEUR_GOMME) {
      Direct();
      Dessine(y, {false, platform::getcolor(), prefixe, valeur, avec_valeur});
      return;
    }
    Ajoute(*rang, {false, platform::getcolor(), prefixe, valeur, avec_valeur});
  }

  // Figure pixels of the line from (x0, y0) to (x1, y1) are about to be drawn: the rows
  // they may fall in come first.
  void Touche(int x0, int y0, int x1, int y1) {
    if (attente_ == 0) return;
    const int xmin = x0 < x1 ? x0 : x1, xmax = x0 < x1 ? x1 : x0;
    if (xmin > kGommeLargeur + kMarge || xmax < 1 - kMarge) return;
    const int ymin = y0 < y1 ? y0 : y1, ymax = y0 < y1 ? y1 : y0;
    for (std::size_t i = 0; i < kRangs.size(); ++i) {
      if ((attente_ & (1u << i)) == 0) continue;
      const int haut = kRangs[i] - kMarge, bas = kRangs[i] + kHauteurTexte - 1 + kMarge;
      if (ymin > bas || ymax < haut) continue;
      if (SegmentRencontre(x0, y0, x1, y1, 1 - kMarge, haut, kGommeLargeur + kMarge, bas)) Vide(i);
    }
  }

  // Anything else is drawn now: every row first.
  void Direct() {
    for (std::size_t i = 0; i < kRangs.size(); ++i)
      if ((attente_ & (1u << i)) != 0) Vide(i);
  }

 private:
  struct Op {
    bool gomme;
    int couleur;
    const char* prefixe;
    int32_t valeur;
    bool avec_valeur;
  };
  struct Rang {
    int nb = 0;
    std::array<Op, kOpsParRang> ops{};
  };

  // A line's pixels stray less than a pixel from its segment: the margin covers them.
  static constexpr int kMarge = 2;

  // Whether the segment meets the rectangle [xa, xb] x [ya, yb] (Liang-Barsky clipping).
  static bool SegmentRencontre(int x0, int y0, int x1, int y1, int xa, int ya, int xb, int yb) {
    const double dx = x1 - x0, dy = y1 - y0;
    double t0 = 0.0, t1 = 1.0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {static_cast<double>(x0 - xa), static_cast<double>(xb - x0),
                         static_cast<double>(y0 - ya), static_cast<double>(yb - y0)};
    for (int i = 0; i < 4; ++i) {
      if (p[i] == 0.0) {
        if (q[i] < 0.0) return false;
        continue;
      }
      const double t = q[i] / p[i];
      if (p[i] < 0.0) {
        if (t > t1) return false;
        if (t > t0) t0 = t;
      } else {
        if (t < t0) return false;
        if (t < t1) t1 = t;
      }
    }
    return true;
  }

  static int Longueur(const char* prefixe, int32_t valeur, bool avec_valeur) {
    int longueur = static_cast<int>(std::strlen(prefixe));
    if (!avec_valeur) return longueur;
    if (valeur < 0) return 99;
    do {
      ++longueur;
      valeur /= 10;
    } while (valeur != 0);
    return longueur;
  }

  static void Dessine(int y, const Op& op) {
    platform::setcolor(op.couleur);
    if (op.gomme) {
      ::Efface(y, LARGEUR_GOMME);
    } else if (op.avec_valeur) {
      ::Texte(1, y, "%s%d", op.prefixe, op.valeur);
    } else {
      ::Texte(1, y, "%s", op.prefixe);
    }
  }

  Rang* Trouve(int y) {
    if (!actif_) return nullptr;
    for (std::size_t i = 0; i < kRangs.size(); ++i)
      if (kRangs[i] == y) return &rangs_[i];
    return nullptr;
  }

  void Ajoute(Rang& rang, const Op& op) {
    const auto i = static_cast<std::size_t>(&rang - rangs_.data());
    if (rang.nb == kOpsParRang) Vide(i);
    rang.ops[static_cast<std::size_t>(rang.nb++)] = op;
    attente_ |= 1u << i;
  }

  void Vide(std::size_t i) {
    Rang& rang = rangs_[i];
    const int couleur = platform::getcolor();
    for (int j = 0; j < rang.nb; ++j) Dessine(kRangs[i], rang.ops[static_cast<std::size_t>(j)]);
    platform::setcolor(couleur);
    rang.nb = 0;
    attente_ &= ~(1u << i);
  }

  bool actif_;
  unsigned attente_ = 0;
  std::array<Rang, kRangs.size()> rangs_{};
};

// The points of the residues on the figure's circle, each worked out once.
class Points {
 public:
  Points(int32_t n, int32_t rayon)
      : n_(n),
        rayon_(rayon),
        points_(static_cast<std::size_t>(n)),
        connu_(static_cast<std::size_t>(n), 0) {}
  Point operator[](int32_t v) {
    const auto i = static_cast<std::size_t>(v);
    if (connu_[i] == 0) {
      points_[i] = PointResidu(v, n_, rayon_);
      connu_[i] = 1;
    }
    return points_[i];
  }

 private:
  int32_t n_, rayon_;
  std::vector<Point> points_;
  std::vector<uint8_t> connu_;
};

// The pen of the literal figure, set only when the census ends: the graphics layer's
// position is where the last PoseCrayon put it, the pen where the last line ended.
struct Plume {
  bool posee = false;
  Point pose{0, 0};
  Point crayon{0, 0};

  void Pose(Point p) {
    posee = true;
    pose = p;
    crayon = p;
  }
  void Rend() const {
    if (!posee) return;
    PoseCrayon(pose.x, pose.y);
    gl_Crayon.x = crayon.x;
    gl_Crayon.y = crayon.y;
  }
};

class Recensement {
 public:
  Recensement(int32_t n, int32_t b)
      : n_(n),
        b_(b),
        r_(b % n),
        puissance_(PuissanceMod(b % n, n - 1, n)),
        points_(n, RayonCercle(n)),
        trace_(static_cast<std::size_t>(n), 0),
        textes_(!platform::texts_logged()) {
    LongueursCycles(n, r_, cycle_);
  }

  TextesDiffere& Textes() { return textes_; }

  // As CyclePeriode: the period length of k/n, 0 when the expansion ends.
  int32_t Periode(int32_t k) const {
    const int32_t depart = Depart(k);
    const int32_t lng = cycle_[static_cast<std::size_t>(depart)];
    return lng == 1 && depart == 0 ? 0 : lng;
  }

  // As DessinePeriode.
  int32_t Dessine(int32_t k) {
    const int32_t P = Periode(k);
    etat.gl_LngPer = P;
    const int32_t depart = Depart(k);
    if (P < 2) {
      int32_t v = 0;
      if (P == 1) {
        v = depart;
        ++etat.gl_NoPer;
      }
      const Point p = points_[v];
      textes_.Touche(p.x, p.y, p.x, p.y);
      platform::putpixel(p.x, p.y, 15);
      return P;
    }

    bool drew = false;
    int32_t u = depart;
    plume_.Pose(points_[u]);
    if (!platform::key_waiting()) {
      for (int32_t j = 1; j <= P; ++j) {
        const int32_t v = Suivant(u);
        const Point p = points_[v];
        const bool deja = trace_[static_cast<std::size_t>(u)] != 0 ||
                          (trace_[static_cast<std::size_t>(v)] != 0 && Suivant(v) == u);
        if (deja) {
          // The literal loop still tests the key after this step.
          plume_.Pose(p);
          platform::key_waiting();
          break;
        }
        if (static_cast<std::size_t>(etat.gl_NbDeja) < etat.gl_Deja.size())
          etat.gl_Deja[static_cast<std::size_t>(etat.gl_NbDeja++)] = Cle(u, v);
        trace_[static_cast<std::size_t>(u)] = 1;
        drew = true;
        textes_.Touche(plume_.crayon.x, plume_.crayon.y, p.x, p.y);
        platform::recolour_line(plume_.crayon.x, plume_.crayon.y, p.x, p.y, TabRecolore);
        plume_.crayon = p;
        u = v;
        if (platform::key_waiting()) break;
      }
    }
    if (drew) ++etat.gl_NoPer;
    return P;
  }

  // The pen, and the work arrays as the last dividend's long division leaves them.
  void Termine(int32_t dernier) {
    textes_.Direct();
    plume_.Rend();
    if (dernier >= 1)
      CyclePeriode(n_, b_, dernier, etat.Nb_PeriodeEntiere.data(), etat.Nb_Periode.data());
  }

 private:
  int32_t Depart(int32_t k) const {
    return static_cast<int32_t>(static_cast<int64_t>(k) * puissance_ % n_);
  }
  int32_t Suivant(int32_t u) const {
    return static_cast<int32_t>(static_cast<int64_t>(r_) * u % n_);
  }
  static int32_t Cle(int32_t u, int32_t v) { return u < v ? u * 8192 + v : v * 8192 + u; }

  int32_t n_, b_, r_, puissance_;
  std::vector<int32_t> cycle_;
  Points points_;
  std::vector<uint8_t> trace_;  // the chord from this residue to the next is drawn
  Plume plume_;
  TextesDiffere textes_;
};

void Jauge(int32_t n, int32_t TotPer) {
  BarreJauge(static_cast<double>(TotPer) / (n - 1));
  TexteDroite(15, "%d/%d", TotPer, n - 1);
  const int32_t h = Pgcd(n - 1, TotPer);
  if (h != 1) TexteDroite(29, "%d/%d", TotPer / h, (n - 1) / h);
}

void Desaccord(TextesDiffere& textes, int32_t y, int32_t x, int32_t g, int32_t e, int32_t n) {
  if (e <= 0 || Pgcd(n - 1, e) == 1) return;
  textes.Direct();
  platform::setcolor(5);
  Sonnerie();
  LigneLogarithme(y, x, g, e, n);
}

// The census's loop over the dividends. Its own function, with nothing to destroy on the
// way out: in the page's build (exceptions over WebAssembly) every call made where a
// destructor is pending goes through a trampoline of the browser, dear at this pace.
[[gnu::noinline]] void Recense(Recensement& recensement, int32_t n, int32_t b, int32_t inv,
                               int32_t g, int32_t e1, int32_t e2) {
  int32_t PrecNoPer = 0, CptPer = 0, M = 0;
  TextesDiffere& textes = recensement.Textes();
  const int32_t TotPer = PartiePureMoinsUn(n, b);
  if (TotPer != n - 1) Jauge(n, TotPer);
  if (TotPer != 0) {
    textes.Efface(379);
    textes.Efface(393);
    platform::setcolor(13);
    textes.Texte(379, "CptPer:0", 0, false);
    textes.Texte(393, "Fin à :"_cp, TotPer, true);
  }

  bool fini = false;
  int32_t dernier = 0;
  for (int32_t k = 1; k < n && !fini; ++k) {
    dernier = k;
    const int32_t P = recensement.Periode(k);
    etat.gl_LngPer = P;
    if (P == n - 1) {
      textes.Direct();
      platform::setcolor(13);
      Texte(1, 71, "LngPer=%d=p-1", P);
      platform::setcolor(14);
      textes.Texte(85, "Seule periode", 0, false);
      textes.Efface(379);
      textes.Efface(393);
    } else {
      if (TotPer != 0) {
        textes.Efface(113);
        textes.Efface(127);
        platform::setcolor(13);
        textes.Texte(113, "Divid:", k, true);
        textes.Texte(127, "LngPer:", P, true);
      }
      if (k == 1) {
        platform::setcolor(13);
        if (TotPer != 0) {
          textes.Texte(71, "NoPer:1", 0, false);
          textes.Texte(85, "LngPer:", P, true);
        } else {
          platform::setcolor(15);
          textes.Direct();
          TexteCentre(43, "Toujours juste");
        }
      }
    }

    M = recensement.Dessine(k);
    if (M == 0) fini = true;
    if (b % n == 0) fini = true;

    if (M == n - 1) {
      Desaccord(textes, Y_LOG_BASE, b, g, e1, n);
      Desaccord(textes, Y_LOG_INVERSE, inv, g, e2, n);
      fini = true;
    } else if (etat.gl_NoPer != PrecNoPer) {
      PrecNoPer = etat.gl_NoPer;
      CptPer += etat.gl_LngPer;
      textes.Efface(71);
      textes.Efface(85);
      textes.Efface(99);
      platform::setcolor(13);
      textes.Texte(71, "NoPer:", etat.gl_NoPer, true);
      textes.Texte(85, "LngPer:", etat.gl_LngPer, true);
      textes.Texte(99, "DerDiv:", k, true);
      textes.Efface(379);
      platform::setcolor(13);
      textes.Texte(379, "CptPer:", CptPer, true);
      if (CptPer == TotPer && CptPer == n - 1) fini = true;
    }

    if (platform::key_waiting()) {
      Interrompu = true;
      fini = true;
    }
  }

  if (M != n - 1 && TotPer != 0) {
    textes.Efface(71);
    platform::setcolor(13);
    textes.Texte(71, "NbPer:", etat.gl_NoPer, true);
    if (CptPer != TotPer && !Interrompu) {
      textes.Direct();
      platform::setcolor(5);
      Sonnerie();
      Texte(1, 337, "Aie:%d/%d", TotPer, CptPer);
    }
  }
  recensement.Termine(dernier);
  if (Interrompu) return;
  platform::setcolor(14);
  Texte(1, Y_FIN, "Fin");
}

}  // namespace

void RecensePeriodesRapide(int32_t n, int32_t b, int32_t inv, int32_t g, int32_t e1, int32_t e2) {
  // Two residues: the literal routine is as quick, and its remainder search has a floor there.
  // A negative base is outside the portrait's range; the literal routine copes with it.
  if (n < 3 || b < 0) {
    RecensePeriodes(n, b, inv, g, e1, e2);
    return;
  }
  etat.gl_NbDeja = 0;
  etat.gl_NoPer = 0;
  Interrompu = false;
  Recensement recensement(n, b);
  Recense(recensement, n, b, inv, g, e1, e2);
}
