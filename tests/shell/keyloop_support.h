// Headless runs of the key loop: a settings file and a gallery written as fixtures, the pairs
// of the portraits read back from the log of texts.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/fixtures.h"
#include "tests/support/journal.h"
#include "tests/support/run.h"

namespace keyloop_test {

// The shared fixtures, reachable under this namespace too.
using ::Entree;
using ::Galerie;
using ::InitTxt;
using ::Lignes;
using ::Paire;
using ::Portraits;
using ::Reglages;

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
  for (const auto& t : textes(run.log))
    if (t.texte == texte) return true;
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
