// A headless screen for the portrait tests, with the log of texts and pixel probes.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "platform/graphics.h"
#include "platform/platform.h"
#include "shell/state.h"
#include "tests/support/run.h"

struct TexteEcrit {
  int x = 0, y = 0, couleur = 0;
  std::string texte;
  bool operator==(const TexteEcrit&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const TexteEcrit& t) {
  return os << "(" << t.x << ", " << t.y << ", " << t.couleur << ", \"" << t.texte << "\")";
}

class Ecran : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = make_temp_dir();
    platform::Config config;
    config.headless = true;
    config.log_file = dir_ + "/log";
    if (const char* fonts = std::getenv("PORTRAIT_FONT_DIR")) config.font_dir = fonts;
    platform::configure(config);
    platform::initgraph();
    ASSERT_EQ(platform::graphresult(), platform::grOk);
    etat = Etat{};
    etat.Nb_PeriodeEntiere.assign(TAILLE_TABLEAUX, 0);
    etat.Nb_Periode.assign(TAILLE_TABLEAUX, 0);
    etat.gl_Deja.assign(TAILLE_TABLEAUX, 0);
  }

  void TearDown() override { platform::closegraph(); }

  // Every line of the log so far.
  std::vector<std::string> Journal() const {
    std::vector<std::string> lignes;
    std::istringstream in(read_file(dir_ + "/log"));
    for (std::string l; std::getline(in, l);) lignes.push_back(l);
    return lignes;
  }

  // The texts drawn so far, in order.
  std::vector<TexteEcrit> Textes() const {
    std::vector<TexteEcrit> textes;
    for (const auto& l : Journal()) {
      if (l.rfind("text ", 0) != 0) continue;
      std::istringstream in(l.substr(5));
      TexteEcrit t;
      in >> t.x >> t.y >> t.couleur;
      in.get();
      std::getline(in, t.texte);
      textes.push_back(t);
    }
    return textes;
  }

  // The texts drawn so far whose colour is not 0 (erasing).
  std::vector<TexteEcrit> TextesVisibles() const {
    std::vector<TexteEcrit> textes;
    for (const auto& t : Textes())
      if (t.couleur != 0) textes.push_back(t);
    return textes;
  }

  bool Ecrit(const std::string& texte) const {
    for (const auto& t : Textes())
      if (t.texte == texte) return true;
    return false;
  }

  // Texts that start with a prefix (colour-0 erasures left out).
  std::vector<TexteEcrit> Commencant(const std::string& prefixe) const {
    std::vector<TexteEcrit> textes;
    for (const auto& t : TextesVisibles())
      if (t.texte.rfind(prefixe, 0) == 0) textes.push_back(t);
    return textes;
  }

  int Cloches() const {
    int n = 0;
    for (const auto& l : Journal()) n += l == "bell";
    return n;
  }

  static int Pixel(int x, int y) {
    return platform::screen_pixels()[y * platform::kScreenWidth + x];
  }

  std::string dir_;
};
