// One visit of the plan, headless, with a key script; the texts drawn and the last screen.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "plan/plan.h"
#include "platform/graphics.h"
#include "tests/support/headless.h"
#include "tests/support/journal.h"
#include "tests/support/run.h"

using TexteTrace = TexteJournal;

struct Visite {
  int32_t n = 0;
  int32_t b = 0;
  std::vector<std::string> log;

  std::vector<TexteTrace> textes() const { return ::textes(log); }
  // The texts drawn from the last full redraw on (the last one starting with head).
  std::vector<TexteTrace> depuis(const std::string& head) const {
    auto all = textes();
    std::size_t start = 0;
    for (std::size_t i = 0; i < all.size(); ++i)
      if (all[i].texte.rfind(head, 0) == 0) start = i;
    return {all.begin() + static_cast<std::ptrdiff_t>(start), all.end()};
  }
  int compte(const std::string& line) const {
    int c = 0;
    for (const auto& l : log) c += l == line ? 1 : 0;
    return c;
  }
  int compte_debut(const std::string& head) const {
    int c = 0;
    for (const auto& t : textes()) c += t.texte.rfind(head, 0) == 0 ? 1 : 0;
    return c;
  }
};

inline bool contient(const std::vector<TexteTrace>& textes, int x, int y, int couleur,
                     const std::string& texte) {
  for (const auto& t : textes)
    if (t.x == x && t.y == y && t.couleur == couleur && t.texte == texte) return true;
  return false;
}

// A headless screen driven by the key script, logging into a new directory (returned).
inline std::string OuvreEcran(const std::string& touches) {
  const std::string dir = make_temp_dir();
  platform::configure(config_headless(touches, dir + "/plan.log"));
  platform::initgraph();
  return dir;
}

// Closes the screen (its last picture stays readable through screen_pixels()) and reads the
// log back.
inline std::vector<std::string> FermeEcran(const std::string& dir) {
  platform::closegraph();
  std::vector<std::string> log = read_lines(dir + "/plan.log");
  std::filesystem::remove_all(dir);
  return log;
}

// Runs the plan on (n, b) with the keys.
inline Visite Visiter(int32_t n, int32_t b, const std::string& touches) {
  const std::string dir = OuvreEcran(touches);
  Visite v;
  v.n = n;
  v.b = b;
  AffichePlan(v.n, v.b);
  v.log = FermeEcran(dir);
  return v;
}

inline int Pixel(int x, int y) {
  return platform::screen_pixels()[y * platform::kScreenWidth + x];
}
