// A headless screen for the portrait tests, with the log of texts and pixel probes.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/state.h"
#include "platform/graphics.h"
#include "tests/support/headless.h"
#include "tests/support/journal.h"

using TexteEcrit = TexteJournal;

class Ecran : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::initgraph();
    ASSERT_EQ(platform::graphresult(), platform::grOk);
    etat = Etat{};
    etat.Nb_PeriodeEntiere.assign(TAILLE_TABLEAUX, 0);
    etat.Nb_Periode.assign(TAILLE_TABLEAUX, 0);
    etat.gl_Deja.assign(TAILLE_TABLEAUX, 0);
  }

  // Every line of the log so far.
  std::vector<std::string> Journal() const { return ecran_.journal(); }

  // The texts drawn so far, in order.
  std::vector<TexteEcrit> Textes() const { return textes(Journal()); }

  // The texts drawn so far whose colour is not 0 (erasing).
  std::vector<TexteEcrit> TextesVisibles() const {
    std::vector<TexteEcrit> visibles;
    for (const auto& t : Textes())
      if (t.couleur != 0) visibles.push_back(t);
    return visibles;
  }

  bool Ecrit(const std::string& texte) const {
    for (const auto& t : Textes())
      if (t.texte == texte) return true;
    return false;
  }

  // Texts that start with a prefix (colour-0 erasures left out).
  std::vector<TexteEcrit> Commencant(const std::string& prefixe) const {
    std::vector<TexteEcrit> trouves;
    for (const auto& t : TextesVisibles())
      if (t.texte.rfind(prefixe, 0) == 0) trouves.push_back(t);
    return trouves;
  }

  int Cloches() const { return static_cast<int>(ecran_.journal("bell").size()); }

  static int Pixel(int x, int y) {
    return platform::screen_pixels()[y * platform::kScreenWidth + x];
  }

 private:
  Headless ecran_;
};
