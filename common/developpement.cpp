// The line of digits of one fraction, as the strip of a pointed residue shows it.
#include <cstdio>
#include <string>
#include <vector>

#include "common/explications.h"

namespace {

constexpr int32_t BASE_LETTRES = 36;  // 0-9 then A-Z

}  // namespace

std::string TexteChiffre(int32_t chiffre, int32_t b) {
  if (b <= BASE_LETTRES && chiffre >= 0 && chiffre < BASE_LETTRES)
    return std::string(1, "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"[chiffre]);
  // Reached above base 36 or for a digit outside 0 to 35: 11 is "B" in base 16 but "11" in base
  // 40.
  return std::to_string(chiffre);
}

const char* SeparateurChiffres(int32_t b) {
  // Decimal digits vary in length, so without the space 1 then 12 would read like 11 then 2.
  return b > BASE_LETTRES ? " " : "";
}

// Adds one digit at a time while it fits, keeping 5 characters free before the last. With a
// one-character separator, 1/7 in base 10 at width 15 starts at 8; "(1" makes 10, then 10 + 1 + 5
// passes 15, giving "(1...)".
std::string TexteDeveloppement(int32_t n, int32_t b, int32_t r, const Developpement& d,
                               std::size_t largeur) {
  std::string texte = std::to_string(r) + "/" + std::to_string(n) + " = 0";
  const bool periode = d.periode > 0;
  const std::string sep = SeparateurChiffres(b);
  const auto total = static_cast<int32_t>(d.chiffres.size());
  if (total == 0 && !periode) return texte;
  texte += TEXTES_EXPLICATION.virgule;
  for (int32_t i = 0; i < total; ++i) {
    // The parenthesis takes the separator's place at the period's first digit.
    std::string piece = i == d.preperiode && periode ? "(" : (i > 0 ? sep : "");
    piece += TexteChiffre(d.chiffres[static_cast<std::size_t>(i)], b);
    const bool derniere = i + 1 == total;
    if (derniere && periode) piece += ")";
    // Room is kept for the end of a cut, "(...)" at most.
    if (texte.size() + piece.size() + (derniere ? 0 : 5) > largeur) {
      // The digit that did not fit is dropped; inside the period, the ending also closes the
      // parenthesis already written.
      if (!periode) {
        texte += "...";
      } else if (i > d.preperiode) {
        texte += "...)";
      } else if (i == d.preperiode) {
        texte += "(...)";
      } else {
        texte += "...(...)";
      }
      return texte.substr(0, largeur);
    }
    texte += piece;
  }
  return texte;
}
