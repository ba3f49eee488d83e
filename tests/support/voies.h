// One screen drawn by the literal or by the fast path, to compare the two.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/state/voie.h"
#include "platform/input/keyboard.h"

// How many times each path of each place was entered while a screen was drawn.
using TableEntrees = std::array<std::array<uint64_t, 2>, NB_PASSAGES>;

struct EcranCapte {
  std::vector<uint8_t> pixels;
  std::vector<uint8_t> palette;
  std::vector<std::string> journal;  // empty when drawn without a log
  int couleur = 0;                   // the current colour left behind
  int x = 0, y = 0;                  // the graphics layer's position left behind
  bool touche = false;               // a key is left waiting
  TableEntrees entrees{};
  uint64_t Entrees(Passage passage, Voie voie) const {
    return entrees[static_cast<std::size_t>(passage)][static_cast<std::size_t>(voie)];
  }
};

struct Dessin {
  Voie voie = Voie::Litterale;  // chosen for the drawing; the other path must not run
  bool journal = true;          // without a log the fast path holds some texts back
  std::string touches;          // the headless key script
  int touche_apres = -1;        // >= 0: `cle` arrives after that many key tests
  platform::Key cle{13, 28};    // Enter
};

// Draws on a fresh headless screen with the given path and keys, and takes the screen into
// e (whose buffers are reused). A failure is added when the other path was entered.
void Capte(const Dessin& d, const std::function<void()>& dessine, EcranCapte& e);

// A fresh state for a census: `etat`, the census's work arrays sized, the pen at the origin.
void EtatNeufDuRecensement();

// Empty when both are the same; else where they first differ.
std::string Difference(const EcranCapte& a, const EcranCapte& b);
// The same for two screens' pixels alone: empty, or the first pixel that differs.
std::string PixelDifferent(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b);

// Printed as its name in the tests' messages.
void PrintTo(Voie voie, std::ostream* os);

// The other path.
Voie Autre(Voie voie);
// "Litterale" or "Rapide", for messages and for the names of parameterised tests.
std::string NomVoie(Voie voie);
std::string NomParametreVoie(const testing::TestParamInfo<Voie>& info);
