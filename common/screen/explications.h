// The texts of the screens that explain the picture: the strip of a pointed residue, the
// page of its whole period and the legend. One table, code page 437 bytes (captions UTF-8).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "numtheory/expansion.h"

// One row of the legend: a title (centred), a label with its sentence, or the rest of the
// sentence above (label empty).
struct LigneLegende {
  enum Sorte { Titre, Libelle, Suite, Vide };
  Sorte sorte;
  const char* libelle;
  const char* phrase;
};

struct TextesExplication {
  // The strip: the lengths, and the keys it offers.
  const char* longueurs;  // "période %ld, prépériode %ld"
  const char* touches_bandeau;
  // The page of the whole period.
  const char* legende_page_periode;  // caption
  const char* titre_periode;         // "%ld/%ld en base %ld"
  const char* preperiode;            // with its count of digits
  const char* periode;               // with its count of digits
  const char* fin;                   // the expansion ends
  const char* invite_pages;          // "page %d/%d ..."
  const char* virgule;               // the decimal separator
  // The legend.
  const char* legende_titre;  // caption
  const LigneLegende* legende;
  std::size_t lignes_legende;
};

// The texts in French, and in English; the screens take the language's through Txt().
extern const TextesExplication TEXTES_EXPLICATION;
extern const TextesExplication TEXTES_EXPLICATION_ANGLAIS;

// The largest base whose digits are single characters, 0-9 then A-Z; the writers below and
// the reader of a typed expansion go by it alike.
constexpr int32_t BASE_LETTRES = 36;

// "r/n = 0,PRE(PERIOD)" for the expansion d of r/n in base b, in at most `largeur`
// characters: a longer one is cut after its last whole digit and ends with "...)". Digits
// above 9 are A to Z up to base 36; above, each digit is in decimal, one space apart.
std::string TexteDeveloppement(int32_t n, int32_t b, int32_t r, const Developpement& d,
                               std::size_t largeur);
// The text of one digit in base b, as the line above writes it.
std::string TexteChiffre(int32_t chiffre, int32_t b);
// The separator between two digits in base b: none up to base 36, a space above.
const char* SeparateurChiffres(int32_t b);
