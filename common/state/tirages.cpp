/*
 * Scales one generator output into a number or a base, then forces it within bounds.
 */
#include "common/state/tirages.h"

#include "common/state/state.h"

int32_t NombreAleatoire(int r) {
  const double part = static_cast<double>(r) / 32768.0 * etat.gl_LongueurAlea;
  const int64_t n = static_cast<int64_t>(etat.gl_DebutAlea) + static_cast<int64_t>(part);
  if (n < 2) return 2;
  if (n > NOMBRE_MAX) return NOMBRE_MAX;
  return static_cast<int32_t>(n);
}

int32_t BaseAleatoire(int r, int32_t n) {
  if (n < 3) return 1;
  const auto t = static_cast<int32_t>(static_cast<double>(r) / 32768.0 * n);
  // The remainder gives 2 .. n - 1: for n = 7, t = 6 gives 3.
  return t % (n - 2) + 2;
}
