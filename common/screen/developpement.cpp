// The line of digits of one fraction, as the strip of a pointed residue shows it.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "common/screen/explications.h"
#include "common/screen/textes.h"

std::string TexteChiffre(int32_t chiffre, int32_t b) {
  if (b <= BASE_LETTRES && chiffre >= 0 && chiffre < BASE_LETTRES)
    return std::string(1, "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"[chiffre]);
  return std::to_string(chiffre);
}

const char* SeparateurChiffres(int32_t b) {
  return b > BASE_LETTRES ? " " : "";
}

std::string TexteDeveloppement(int32_t n, int32_t b, int32_t r, const Developpement& d,
                               std::size_t largeur) {
  std::string texte = std::to_string(r) + "/" + std::to_string(n) + " = 0";
  const bool periode = d.periode > 0;
  const std::string sep = SeparateurChiffres(b);
  const auto total = static_cast<int32_t>(d.chiffres.size());
  if (total == 0 && !periode) return texte;
  texte += Txt().explication->virgule;
  // The pieces of the line: each digit with what stands before it.
  std::vector<std::string> pieces;
  for (int32_t i = 0; i < total; ++i) {
    std::string piece = i == d.preperiode && periode ? "(" : (i > 0 ? sep : "");
    piece += TexteChiffre(d.chiffres[static_cast<std::size_t>(i)], b);
    pieces.push_back(piece);
  }
  std::string entier = texte;
  for (const std::string& piece : pieces) entier += piece;
  if (periode) entier += ")";
  if (entier.size() <= largeur) return entier;
  // Too long: the most whole digits that leave room for the end of the cut.
  std::vector<std::size_t> longueur(pieces.size() + 1, texte.size());
  for (std::size_t m = 0; m < pieces.size(); ++m) longueur[m + 1] = longueur[m] + pieces[m].size();
  for (std::size_t m = pieces.size(); m-- > 0;) {
    const auto dans = static_cast<int32_t>(m);
    const char* fin = !periode               ? "..."
                      : dans > d.preperiode  ? "...)"
                      : dans == d.preperiode ? "(...)"
                                             : "...";
    if (longueur[m] + std::strlen(fin) <= largeur) {
      std::string coupe = texte;
      for (std::size_t i = 0; i < m; ++i) coupe += pieces[i];
      return coupe + fin;
    }
  }
  return (texte + "...").substr(0, largeur);
}
