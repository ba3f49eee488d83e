// The census by the chosen path, each path's entry counted where it is chosen.
#include "common/state/voie.h"
#include "portrait/census.h"
#include "portrait/census_loop.h"

FinRecensement RecensePeriodesLitterale(Recensement& r, int32_t n, int32_t b, int32_t inv,
                                        int32_t g, int32_t e1, int32_t e2) {
  CompteEntree(Passage::Recensement, Voie::Litterale);
  return recensement::RecenseLitteralement(r, n, b, inv, g, e1, e2);
}

FinRecensement RecensePeriodesRapide(Recensement& r, int32_t n, int32_t b, int32_t inv, int32_t g,
                                     int32_t e1, int32_t e2) {
  CompteEntree(Passage::Recensement, Voie::Rapide);
  // Two residues: the literal routine is as quick, and the orbits' remainder search has a
  // floor there. A negative base is outside the portrait's range; the literal routine copes
  // with it.
  if (n < 3 || b < 0) return recensement::RecenseLitteralement(r, n, b, inv, g, e1, e2);
  return recensement::RecenseRapidement(r, n, b, inv, g, e1, e2);
}

FinRecensement RecensePeriodes(Recensement& r, Voie voie, int32_t n, int32_t b, int32_t inv,
                               int32_t g, int32_t e1, int32_t e2) {
  if (voie == Voie::Litterale) return RecensePeriodesLitterale(r, n, b, inv, g, e1, e2);
  return RecensePeriodesRapide(r, n, b, inv, g, e1, e2);
}
