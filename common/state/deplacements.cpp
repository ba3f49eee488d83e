// The shared moves of the pair.
#include "common/state/deplacements.h"

#include "common/screen/screen.h"
#include "common/screen/touches.h"
#include "common/state/state.h"
#include "numtheory/modulo.h"
#include "numtheory/periods.h"
#include "numtheory/primes.h"

namespace {

// The start handed to the single-period searches, reduced here so that the neighbour of an
// extreme base cannot overflow.
int32_t Depart(int64_t x, int32_t n) {
  return static_cast<int32_t>(Residu(x, n));
}

// b moves by d round the residues of n; a step down adds n first, so that the dividend
// stays non-negative for a base in 0 .. n - 1.
void Decale(int32_t n, int32_t& b, int32_t d) {
  b = Reste(int64_t{b} + d + (d < 0 ? n : 0), n);
}

}  // namespace

Deplacement Deplace(int16_t touche, int32_t& n, int32_t& b) {
  // + and -, Alt+Right and Alt+Left move the number only now and then.
  const auto selon = [](bool nombre) { return nombre ? Deplacement::Nombre : Deplacement::Base; };
  switch (touche) {
    case TOUCHE_DROITE:
      BaseVoisine(n, b, 1);
      return Deplacement::Base;
    case TOUCHE_GAUCHE:
      BaseVoisine(n, b, -1);
      return Deplacement::Base;
    case TOUCHE_CTRL_DROITE:
      BaseRapide(n, b, 1);
      return Deplacement::Base;
    case TOUCHE_CTRL_GAUCHE:
      BaseRapide(n, b, -1);
      return Deplacement::Base;
    case '+':
      return selon(BasePlusUn(n, b));
    case '-':
      return selon(BaseMoinsUn(n, b));
    case TOUCHE_ALT_DROITE:
      return selon(PremierEtBasePerUniq(n, b, 1));
    case TOUCHE_ALT_GAUCHE:
      return selon(PremierEtBasePerUniq(n, b, -1));
    case TOUCHE_HAUT:
      if (n < NOMBRE_MAX) ++n;
      return Deplacement::Nombre;
    case TOUCHE_BAS:
      if (n > 2) --n;
      return Deplacement::Nombre;
    case TOUCHE_ALT_HAUT:
      n = PremierSuivant(n + 1, 1);
      return Deplacement::Nombre;
    case TOUCHE_ALT_BAS:
      n = PremierSuivant(n - 1, -1);
      return Deplacement::Nombre;
    case TOUCHE_PGUP:
      SautPremiers(n, b, 50, 1);
      return Deplacement::Nombre;
    case TOUCHE_PGDN:
      SautPremiers(n, b, 50, -1);
      return Deplacement::Nombre;
    case TOUCHE_CTRL_HAUT:
      SautPremiers(n, b, 10, 1);
      return Deplacement::Nombre;
    case TOUCHE_CTRL_BAS:
      SautPremiers(n, b, 10, -1);
      return Deplacement::Nombre;
    default:
      return Deplacement::Aucun;
  }
}

int32_t Reste(int64_t x, int32_t n) {
  return static_cast<int32_t>(x % n);
}

int32_t PasBase(int32_t n) {
  const int32_t q = n / 30;
  if (q < 2) return 1;
  return PremierSuivant(q, -1);
}

void BaseVoisine(int32_t n, int32_t& b, int32_t sens) {
  Decale(n, b, sens);
}

void BaseRapide(int32_t n, int32_t& b, int32_t sens) {
  Decale(n, b, sens * PasBase(n));
}

bool BasePlusUn(int32_t& n, int32_t& b) {
  Decale(n, b, 1);
  if (b != 0 || n >= NOMBRE_MAX) return false;
  ++n;
  Bip();
  return true;
}

bool BaseMoinsUn(int32_t& n, int32_t& b) {
  Decale(n, b, -1);
  if (b != 0 || n <= 2) return false;
  --n;
  Bip();
  return true;
}

void SautPremiers(int32_t& n, int32_t& b, int fois, int32_t sens) {
  for (int i = 0; i < fois; ++i) n = PremierSuivant(n + sens, sens);
  b = BasePerUniqInv(n, Depart(int64_t{b} - sens, n), -sens);
}

bool PremierEtBasePerUniq(int32_t& n, int32_t& b, int32_t sens) {
  const int32_t avant = n;
  n = PremierSuivant(n, sens);
  b = BasePerUniq(n, Depart(int64_t{b} + sens, n), sens);
  return n != avant;
}

void Monte16k8(int32_t& n) {
  while (n % 16 != 8 && n < MONTEE_16K8_MAX) ++n;
}
