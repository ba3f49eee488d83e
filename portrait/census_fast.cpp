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
#include <array>
#include <cstring>
#include <vector>

#include "common/screen/screen.h"
#include "numtheory/orbits.h"
#include "platform/input/keyboard.h"
#include "platform/screen/fast_draw.h"
#include "platform/screen/graphics.h"
#include "portrait/census_loop.h"
#include "portrait/elements.h"
#include "portrait/pen.h"

namespace {

constexpr int kGommeLargeur = 8 * LARGEUR_GOMME;  // the full blocks from x = 1
constexpr int kHauteurTexte = 8;
constexpr std::array<int, 7> kRangs = {Y_NO_PER,    Y_LNG_PER, Y_DER_DIV, Y_DIVID,
                                       Y_LNG_DIVID, Y_CPT_PER, Y_FIN_A};
constexpr int kOpsParRang = 8;

// The held paths below run at every dividend. In the page's build a function that may reach
// a drawing call is rewritten so that it can pause the program, which slows it: there they
// are calls of their own, which reach none; natively they are inlined.
#if defined(__EMSCRIPTEN__)
#define HORS_LIGNE_DANS_LA_PAGE [[gnu::noinline]]
#else
#define HORS_LIGNE_DANS_LA_PAGE
#endif

// The census's texts at x = 1 on the counter rows, held back while no log is written.
class TextesDiffere {
 public:
  explicit TextesDiffere(bool actif) : actif_(actif) {}

  void Efface(int y) {
    if (RetientEffacement(y)) return;
    Direct();
    ::Efface(y, LARGEUR_GOMME);
  }

  void Texte(int y, const char* prefixe, int32_t valeur, bool avec_valeur) {
    const int couleur = platform::getcolor();
    if (!Retient(y, couleur, prefixe, valeur, avec_valeur))
      TexteMaintenant(y, {false, couleur, prefixe, valeur, avec_valeur});
  }

  // Figure pixels of the line from (x0, y0) to (x1, y1) are about to be drawn: the rows
  // they may fall in come first.
  void Touche(int x0, int y0, int x1, int y1) {
    if (attente_ == 0) return;
    const int xmin = x0 < x1 ? x0 : x1, xmax = x0 < x1 ? x1 : x0;
    if (xmin > kGommeLargeur + kMargeX || xmax < 1 - kMargeX) return;
    const int ymin = y0 < y1 ? y0 : y1, ymax = y0 < y1 ? y1 : y0;
    for (std::size_t i = 0; i < kRangs.size(); ++i) {
      if ((attente_ & (1u << i)) == 0) continue;
      const int haut = kRangs[i], bas = kRangs[i] + kHauteurTexte - 1;
      if (ymin > bas || ymax < haut) continue;
      if (SegmentRencontre(x0, y0, x1, y1, 1 - kMargeX, haut, kGommeLargeur + kMargeX, bas))
        Vide(i);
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
    // The last prefix held here, whether it fits alone, and the values that fit beside it:
    // those below limite.
    const char* prefixe = nullptr;
    bool seul_tient = false;
    int64_t limite = 0;
    std::array<Op, kOpsParRang> ops{};
  };

  // A line's pixels stray less than a pixel from its segment. Near the blocks' lower right
  // corner a chord can pass just outside both edges and still light the corner pixel: the
  // blocks are widened across; no chord of a portrait needs them taller.
  static constexpr int kMargeX = 2;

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

  // The values of at most so many digits: those below the result (0 for none at all).
  static int64_t Limite(int chiffres) {
    if (chiffres < 1) return 0;
    int64_t limite = 1;
    for (int i = 0; i < chiffres && i < 10; ++i) limite *= 10;
    return limite;
  }

  static int Longueur(int longueur, int32_t valeur, bool avec_valeur) {
    if (!avec_valeur) return longueur;
    if (valeur < 0) return 99;
    int chiffres = 1;
    for (int64_t puissance = 10; valeur >= puissance; puissance *= 10) ++chiffres;
    return longueur + chiffres;
  }

  // The prefixes are the few texts of the language's table, kept by their address as the
  // held texts are: each one measured once, not at every dividend.
  int Mesure(const char* prefixe) {
    for (Mesuree& m : mesurees_) {
      if (m.texte == prefixe) return m.longueur;
      if (m.texte == nullptr) {
        m = {prefixe, static_cast<int>(std::strlen(prefixe))};
        return m.longueur;
      }
    }
    return static_cast<int>(std::strlen(prefixe));
  }

  static void Dessine(int y, const Op& op) {
    platform::setcolor(op.couleur);
    if (op.gomme) {
      ::Efface(y, LARGEUR_GOMME);
    } else if (op.avec_valeur) {
      ::Texte(X_GAUCHE, y, "%s%d", op.prefixe, op.valeur);
    } else {
      ::Texte(X_GAUCHE, y, "%s", op.prefixe);
    }
  }

  Rang* Trouve(int y) {
    if (!actif_) return nullptr;
    for (std::size_t i = 0; i < kRangs.size(); ++i)
      if (kRangs[i] == y) return &rangs_[i];
    return nullptr;
  }

  // The held paths, which draw nothing: false when the caller must draw.
  HORS_LIGNE_DANS_LA_PAGE bool RetientEffacement(int y) {
    Rang* rang = Trouve(y);
    if (rang == nullptr) return false;
    platform::setcolor(COULEUR_FOND);
    // The block covers every earlier text of its row.
    rang->nb = 0;
    Op& op = rang->ops[static_cast<std::size_t>(rang->nb++)];
    op.gomme = true;
    op.couleur = 0;
    op.prefixe = nullptr;
    op.valeur = 0;
    op.avec_valeur = false;
    attente_ |= 1u << static_cast<std::size_t>(rang - rangs_.data());
    return true;
  }
  // The text's fields one by one, written in place: an Op built first and copied whole
  // would be read back before its writes have landed.
  HORS_LIGNE_DANS_LA_PAGE bool Retient(int y, int couleur, const char* prefixe, int32_t valeur,
                                       bool avec_valeur) {
    Rang* rang = Trouve(y);
    if (rang == nullptr || rang->nb == kOpsParRang) return false;
    if (prefixe != rang->prefixe) {
      const int place = LARGEUR_GOMME - Mesure(prefixe);
      rang->prefixe = prefixe;
      rang->seul_tient = place >= 0;
      rang->limite = Limite(place);
    }
    // As Longueur(...) <= LARGEUR_GOMME: the value's digits must fit beside the prefix.
    const bool tient = avec_valeur ? valeur >= 0 && valeur < rang->limite : rang->seul_tient;
    if (!tient) return false;
    Op& op = rang->ops[static_cast<std::size_t>(rang->nb++)];
    op.gomme = false;
    op.couleur = couleur;
    op.prefixe = prefixe;
    op.valeur = valeur;
    op.avec_valeur = avec_valeur;
    attente_ |= 1u << static_cast<std::size_t>(rang - rangs_.data());
    return true;
  }

  [[gnu::noinline]] void TexteMaintenant(int y, const Op& op) {
    Rang* rang = Trouve(y);
    if (rang == nullptr ||
        Longueur(Mesure(op.prefixe), op.valeur, op.avec_valeur) > LARGEUR_GOMME) {
      Direct();
      Dessine(y, op);
      return;
    }
    // Its row is full: drawn as it stands, then the text waits alone.
    Ajoute(*rang, op);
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

  struct Mesuree {
    const char* texte = nullptr;
    int longueur = 0;
  };

  bool actif_;
  unsigned attente_ = 0;
  std::array<Mesuree, 8> mesurees_{};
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

class CheminRapide {
 public:
  CheminRapide(Recensement& r, int32_t n, int32_t b)
      : r_(r),
        n_(n),
        points_(n, RayonCercle(n)),
        trace_(static_cast<std::size_t>(n), 0),
        textes_(!platform::texts_logged()) {
    const int32_t base = b % n;
    LongueursCycles(n, base, cycle_);
    // The successors by a running sum, without a division each; the starts as the census
    // asks for them, k after k.
    Multiples(base, suivant_);
    puissance_ = PuissanceMod(base, n - 1, n);
  }

  // As CyclePeriode: the period length of k/n, 0 when the expansion ends.
  int32_t Periode(int32_t k) {
    const int32_t depart = Depart(k);
    const int32_t lng = cycle_[static_cast<std::size_t>(depart)];
    return lng == 1 && depart == 0 ? 0 : lng;
  }

  // As DessinePeriode.
  int32_t Dessine(int32_t k) {
    const int32_t P = Periode(k);
    r_.LngPer = P;
    const int32_t depart = Depart(k);
    if (P < 2) {
      int32_t v = 0;
      if (P == 1) {
        v = depart;
        ++r_.NoPer;
      }
      const Point p = points_[v];
      textes_.Touche(p.x, p.y, p.x, p.y);
      platform::putpixel(p.x, p.y, COULEUR_POINT);
      return P;
    }

    bool drew = false;
    int32_t u = depart;
    plume_.Pose(points_[u]);
    if (!platform::key_waiting_unshown()) {
      for (int32_t j = 1; j <= P; ++j) {
        const int32_t v = Suivant(u);
        const Point p = points_[v];
        const bool deja = trace_[static_cast<std::size_t>(u)] != 0 ||
                          (trace_[static_cast<std::size_t>(v)] != 0 && Suivant(v) == u);
        if (deja) {
          // The literal loop still tests the key after this step.
          plume_.Pose(p);
          platform::key_waiting_unshown();
          break;
        }
        ++r_.NbDeja;
        trace_[static_cast<std::size_t>(u)] = 1;
        drew = true;
        textes_.Touche(plume_.crayon.x, plume_.crayon.y, p.x, p.y);
        platform::recolour_line(plume_.crayon.x, plume_.crayon.y, p.x, p.y, TabRecolore);
        plume_.crayon = p;
        u = v;
        if (platform::key_waiting_unshown()) break;
      }
    }
    if (drew) ++r_.NoPer;
    return P;
  }

  void Efface(int y) { textes_.Efface(y); }
  void Texte(int y, const char* texte) { textes_.Texte(y, texte, 0, false); }
  void Texte(int y, const char* prefixe, int32_t valeur) {
    textes_.Texte(y, prefixe, valeur, true);
  }
  void Direct() { textes_.Direct(); }
  // Done within milliseconds: the screen is shown when it ends.
  static bool CleEnAttente() { return platform::key_waiting_unshown(); }
  // The held texts, and the pen where the literal figure leaves it.
  void Termine() {
    textes_.Direct();
    plume_.Rend();
  }

 private:
  // multiples[u] = u * m mod n, for m in 0 .. n - 1.
  void Multiples(int32_t m, std::vector<int32_t>& multiples) const {
    multiples.resize(static_cast<std::size_t>(n_));
    int32_t somme = 0;
    for (std::size_t u = 0; u < multiples.size(); ++u) {
      multiples[u] = somme;
      somme += m;
      somme -= somme >= n_ ? n_ : 0;
    }
  }
  // Where the literal routine starts drawing k/n: the remainder of step n - 1, k b^(n-1).
  // The census asks for k = 1, 2, ... each twice: the next one is a sum away.
  int32_t Depart(int32_t k) {
    if (k != k_) {
      if (k == k_ + 1) {
        depart_ += puissance_;
        depart_ -= depart_ >= n_ ? n_ : 0;
      } else {
        depart_ = static_cast<int32_t>(static_cast<int64_t>(k) * puissance_ % n_);
      }
      k_ = k;
    }
    return depart_;
  }
  int32_t Suivant(int32_t u) const { return suivant_[static_cast<std::size_t>(u)]; }

  Recensement& r_;
  int32_t n_;
  int32_t puissance_ = 0;
  int32_t k_ = 0, depart_ = 0;  // the last start asked for (k = 0 starts at 0)
  std::vector<int32_t> cycle_, suivant_;
  Points points_;
  std::vector<uint8_t> trace_;  // the chord from this residue to the next is drawn
  Plume plume_;
  TextesDiffere textes_;
};

// The census's loop in a frame of its own, where nothing waits to be destroyed: in the page's
// build (exceptions over WebAssembly) every call made while a destructor is pending goes
// through a trampoline of the browser, dear at the loop's pace.
[[gnu::noinline]] FinRecensement RecenseSansNettoyage(Recensement& r, CheminRapide& chemin,
                                                      int32_t n, int32_t b, int32_t inv, int32_t g,
                                                      int32_t e1, int32_t e2) {
  return recensement::Recense(r, chemin, n, b, inv, g, e1, e2);
}

}  // namespace

FinRecensement recensement::RecenseRapidement(Recensement& r, int32_t n, int32_t b, int32_t inv,
                                              int32_t g, int32_t e1, int32_t e2) {
  CheminRapide chemin(r, n, b);
  return RecenseSansNettoyage(r, chemin, n, b, inv, g, e1, e2);
}
