/*
 * Converts between log lines of the form "text X Y COLOUR TEXT" and TexteJournal values. lit_texte
 * and ligne_texte are inverse sides of that format and must change together.
 */
#include "tests/support/journal.h"

#include <sstream>

std::ostream& operator<<(std::ostream& os, const TexteJournal& t) {
  return os << "(" << t.x << ", " << t.y << ", " << t.couleur << ", \"" << t.texte << "\")";
}

bool lit_texte(const std::string& ligne, TexteJournal& texte) {
  if (ligne.rfind("text ", 0) != 0) return false;
  std::istringstream in(ligne.substr(5));
  if (!(in >> texte.x >> texte.y >> texte.couleur)) return false;
  in.get();
  // With no text after the colour, getline fails without touching the string, and textes reuses
  // one object, so the previous line's text would remain.
  texte.texte.clear();
  std::getline(in, texte.texte);
  return true;
}

std::vector<TexteJournal> textes(const std::vector<std::string>& journal) {
  std::vector<TexteJournal> trouves;
  TexteJournal t;
  for (const auto& ligne : journal)
    if (lit_texte(ligne, t)) trouves.push_back(t);
  return trouves;
}

bool contient(const std::vector<TexteJournal>& textes, int x, int y, int couleur,
              const std::string& texte) {
  for (const auto& t : textes)
    if (t.x == x && t.y == y && t.couleur == couleur && t.texte == texte) return true;
  return false;
}

std::string ligne_texte(int x, int y, int couleur, const std::string& texte) {
  return "text " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(couleur) +
         " " + texte;
}

std::string ligne_centree(int y, int couleur, const std::string& texte) {
  int longueur = 0;
  // UTF-8 continuation bytes are skipped, so "é" counts once. Lengths 4 and 5 both halve to 2 and
  // give x = 305.
  for (unsigned char c : texte) longueur += (c & 0xC0) != 0x80;
  return ligne_texte(321 - 8 * (longueur / 2), y, couleur, texte);
}
