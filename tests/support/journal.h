// Reading the log of texts: its "text X Y COLOUR TEXT" lines taken apart, and the lines a
// page is expected to give.
#pragma once
#include <ostream>
#include <string>
#include <vector>

struct TexteJournal {
  int x = 0, y = 0, couleur = 0;
  std::string texte;
  bool operator==(const TexteJournal&) const = default;
};
std::ostream& operator<<(std::ostream& os, const TexteJournal& t);

// Takes a "text" line of the log apart; false for any other line.
bool lit_texte(const std::string& ligne, TexteJournal& texte);
// The texts of a log, in drawing order.
std::vector<TexteJournal> textes(const std::vector<std::string>& journal);
// Is this text, at this place and in this colour, among them?
bool contient(const std::vector<TexteJournal>& textes, int x, int y, int couleur,
              const std::string& texte);

// The log line of a text drawn at (x, y) in a colour, and of one centred on row y by the
// screen's rule (its length counted in screen characters, one per code point of the UTF-8).
std::string ligne_texte(int x, int y, int couleur, const std::string& texte);
std::string ligne_centree(int y, int couleur, const std::string& texte);
