// Whole runs of the program: the settings file and the gallery a test gives it, a run from a
// pair with a key script, and what the run leaves (the lines of a file, the pair of every
// portrait it drew).
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/run.h"

using Paire = std::pair<int32_t, int32_t>;

struct Reglages {
  int32_t debut = 150;
  int32_t longueur = 2350;
};

// An INIT.TXT with the pair, the random range and the default thresholds, CR LF ended.
std::string InitTxt(Paire p, Reglages r = {});

struct Entree {
  int32_t n, b, ns, bs;
};

// A gallery file of twelve entries, CR LF ended; the entries not given hold (7, 3) and
// (11, 2).
std::string Galerie(const std::vector<std::pair<int, Entree>>& entrees = {});

// The lines of a text, without their CR LF or LF.
std::vector<std::string> Lignes(const std::string& contenu);
// The lines joined, each ended by `fin`.
std::string Joint(const std::vector<std::string>& lignes, const std::string& fin = "\r\n");

// The pair of every portrait, in drawing order, from its base line at (1, 29).
std::vector<Paire> Portraits(const RunResult& run);

// The gallery file that Lance writes and names on the command line.
constexpr const char* kGalerie = "galerie.qor";

struct Partie {
  std::string dir;
  RunResult run;
};

// Runs the program from the pair `depart` with the key script `touches`.
Partie Lance(Paire depart, const std::string& touches, Reglages r = {},
             const std::string& galerie = Galerie());
// The pair written to INIT.TXT by the end sequence; (-1, -1) when there is none.
Paire PaireFinale(const Partie& p);
// The plain pair of gallery entry k in the gallery file; (-1, -1) when there is none.
Paire EntreeFichier(const Partie& p, int k);
// The screen's pixels and palette where the last run ended.
struct EcranVu {
  std::vector<uint8_t> pixels;
  std::vector<uint8_t> palette;
};
EcranVu EcranFinal();
// How many log lines begin with prefixe.
int Compte(const RunResult& run, const std::string& prefixe);
// Does some text line hold exactly this text?
bool Dessine(const RunResult& run, const std::string& texte);
