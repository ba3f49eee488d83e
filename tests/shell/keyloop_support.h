// Headless runs of the key loop: a settings file and a gallery written as fixtures, the pairs
// of the portraits read back from the log of texts.
#pragma once
#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/run.h"

namespace keyloop_test {

using Paire = std::pair<int32_t, int32_t>;

struct Reglages {
  int32_t debut = 150;
  int32_t longueur = 2350;
};

inline std::string InitTxt(Paire p, Reglages r = {}) {
  std::ostringstream s;
  s << "nombre\r\n"
    << p.first << "\r\nbase\r\n"
    << p.second << "\r\ndebut\r\n"
    << r.debut << "\r\nlongueur\r\n"
    << r.longueur << "\r\np1\r\n2500\r\np2\r\n3200\r\np3\r\n5000\r\n"
    << "\r\n.\r\n.\r\n.\r\n";
  return s.str();
}

struct Entree {
  int32_t n, b, ns, bs;
};

// Twelve entries; the ones not given hold (7, 3) and (11, 2).
inline std::string Galerie(const std::vector<std::pair<int, Entree>>& entrees = {}) {
  Entree table[13];
  for (auto& e : table) e = {7, 3, 11, 2};
  for (const auto& [k, e] : entrees) table[k] = e;
  std::ostringstream s;
  for (int k = 1; k <= 12; ++k)
    s << "touche F" << k << "\r\n"
      << table[k].n << "\r\n"
      << table[k].b << "\r\n"
      << table[k].ns << "\r\n"
      << table[k].bs << "\r\n";
  s << "\r\n1 - Nombre pour la touche\r\n2 - Base pour la touche\r\n"
    << "3 - Nombre pour <Shift> la touche\r\n4 - Base pour <Shift> la touche\r\n";
  return s.str();
}

constexpr const char* kGalerie = "galerie.qor";

struct Partie {
  std::string dir;
  RunResult run;
};

// Runs the program from the pair `depart` with the key script `touches`.
inline Partie Lance(Paire depart, const std::string& touches, Reglages r = {},
                    const std::string& galerie = Galerie()) {
  Partie p;
  p.dir = make_temp_dir();
  write_file(p.dir + "/INIT.TXT", InitTxt(depart, r));
  write_file(p.dir + "/" + kGalerie, galerie);
  p.run = run_program(p.dir, {"--keys", touches, kGalerie});
  return p;
}

// A log line "text X Y COLOUR TEXT" taken apart.
struct LigneTexte {
  int x = 0, y = 0, couleur = 0;
  std::string texte;
};
inline bool LitLigneTexte(const std::string& ligne, LigneTexte& l) {
  std::istringstream s(ligne);
  std::string mot;
  if (!(s >> mot >> l.x >> l.y >> l.couleur) || mot != "text") return false;
  s.get();
  std::getline(s, l.texte);
  return true;
}
inline bool TexteEn(const std::string& ligne, int x, int y, std::string& texte) {
  LigneTexte l;
  if (!LitLigneTexte(ligne, l) || l.x != x || l.y != y) return false;
  texte = l.texte;
  return true;
}

// The pair of every portrait, in drawing order, from its base line at (1, 29).
inline std::vector<Paire> Portraits(const RunResult& run) {
  std::vector<Paire> paires;
  for (const auto& ligne : run.log) {
    std::string t;
    if (!TexteEn(ligne, 1, 29, t) || t.rfind("Base=", 0) != 0) continue;
    // Other pages write on that row too ("Base=4" in the plan): only the whole forms count.
    long a = 0, b = 0;
    if (std::sscanf(t.c_str(), "Base=%ld+%ldn", &a, &b) == 2 &&
        t == "Base=" + std::to_string(a) + "+" + std::to_string(b) + "n")
      paires.emplace_back(static_cast<int32_t>(b), static_cast<int32_t>(a));
    else if (std::sscanf(t.c_str(), "Base=%ldn", &a) == 1 && t == "Base=" + std::to_string(a) + "n")
      paires.emplace_back(static_cast<int32_t>(a), 0);
  }
  return paires;
}

inline std::vector<std::string> Lignes(const std::string& contenu) {
  std::vector<std::string> lignes;
  std::string ligne;
  std::istringstream s(contenu);
  while (std::getline(s, ligne)) {
    if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
    lignes.push_back(ligne);
  }
  return lignes;
}

// The pair written to INIT.TXT by the end sequence.
inline Paire PaireFinale(const Partie& p) {
  const auto l = Lignes(read_file(p.dir + "/INIT.TXT"));
  if (l.size() < 4) return {-1, -1};
  return {std::stoi(l[1]), std::stoi(l[3])};
}

// The plain pair of gallery entry k in the gallery file.
inline Paire EntreeFichier(const Partie& p, int k) {
  const auto l = Lignes(read_file(p.dir + "/" + kGalerie));
  if (l.size() < 60) return {-1, -1};
  return {std::stoi(l[5 * k - 4]), std::stoi(l[5 * k - 3])};
}

inline int Compte(const RunResult& run, const std::string& prefixe) {
  return static_cast<int>(log_lines(run, prefixe).size());
}

// Does some text line hold exactly this text?
inline bool Dessine(const RunResult& run, const std::string& texte) {
  LigneTexte l;
  for (const auto& ligne : run.log)
    if (LitLigneTexte(ligne, l) && l.texte == texte) return true;
  return false;
}

// Small independent number theory for expected values.
inline bool EstPremier(int32_t n) {
  if (n < 2) return false;
  for (int32_t d = 2; d * d <= n; ++d)
    if (n % d == 0) return false;
  return true;
}
inline int32_t Ordre(int32_t b, int32_t p) {
  int64_t x = b % p;
  if (x == 0) return 0;
  int32_t k = 1;
  for (; x != 1; ++k) x = x * b % p;
  return k;
}
inline int32_t Inverse(int32_t b, int32_t p) {
  for (int32_t g = 1; g < p; ++g)
    if (int64_t{g} * b % p == 1) return g;
  return 0;
}

}  // namespace keyloop_test
