// The census by the literal routines: a long division per dividend, each text drawn when it
// comes. The loop itself is census_loop.h, shared with the fast path.
#include "common/screen/screen.h"
#include "numtheory/cycle.h"
#include "platform/input/keyboard.h"
#include "portrait/census_loop.h"
#include "portrait/elements.h"
#include "portrait/figure.h"

namespace {

class CheminLitteral {
 public:
  CheminLitteral(Recensement& r, int32_t n, int32_t b) : r_(r), n_(n), b_(b) {}

  int32_t Periode(int32_t k) {
    return CyclePeriode(n_, b_, k, r_.Nb_PeriodeEntiere.data(), r_.Nb_Periode.data());
  }
  int32_t Dessine(int32_t k) { return DessinePeriode(r_, n_, b_, k); }

  void Efface(int y) { ::Efface(y, LARGEUR_GOMME); }
  void Texte(int y, const char* texte) { ::Texte(X_GAUCHE, y, "%s", texte); }
  void Texte(int y, const char* prefixe, int32_t valeur) {
    ::Texte(X_GAUCHE, y, "%s%d", prefixe, valeur);
  }
  void Direct() {}
  void Termine() {}
  // A long census: the figure is seen growing.
  static bool CleEnAttente() { return platform::key_waiting(); }

 private:
  // A reference, not a copy: r must outlive this object.
  Recensement& r_;
  int32_t n_, b_;
};

}  // namespace

FinRecensement recensement::RecenseLitteralement(Recensement& r, int32_t n, int32_t b, int32_t inv,
                                                 int32_t g, int32_t e1, int32_t e2) {
  CheminLitteral chemin(r, n, b);
  return recensement::Recense(r, chemin, n, b, inv, g, e1, e2);
}
