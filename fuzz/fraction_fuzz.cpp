// The question's reader on any line: a fraction read keeps its bounds, an offer too, and a
// refusal says why.
#include <cstdint>
#include <string_view>

#include "common/state/ligne_fraction.h"
#include "common/state/state.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  // The base on show from the first two bytes; the rest is the line.
  const int32_t base = (data[0] << 8 | data[1]) % TAILLE_TABLEAUX;
  const std::string_view ligne(reinterpret_cast<const char*>(data + 2), size - 2);
  if (ligne.size() > LONGUEUR_LIGNE_FRACTION) return 0;
  const LigneFraction l = LitLigneFraction(ligne, 7, base);
  using Sorte = LigneFraction::Sorte;
  if (l.sorte == Sorte::Fraction || l.sorte == Sorte::Offre) {
    Verifie(l.n >= 2 && l.n <= TAILLE_TABLEAUX);
    Verifie(l.k >= 0 && l.k < l.n);
    Verifie(l.b >= 0 && l.b < TAILLE_TABLEAUX);
  }
  Verifie((l.sorte == Sorte::Refus) == (l.refus != RefusFraction::Aucun));
  return 0;
}
