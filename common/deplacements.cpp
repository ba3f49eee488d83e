// The shared moves of the pair.
#include "common/deplacements.h"

#include "common/screen.h"
#include "common/state.h"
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
