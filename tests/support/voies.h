// One screen drawn by the literal or by the fast path, to compare the two.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/keyboard.h"

struct EcranCapte {
  std::vector<uint8_t> pixels;
  std::vector<uint8_t> palette;
  std::vector<std::string> journal;  // empty when drawn without a log
  int couleur = 0;                   // the current colour left behind
  int x = 0, y = 0;                  // the graphics layer's position left behind
  bool touche = false;               // a key is left waiting
};

struct Dessin {
  bool litterale = true;
  bool journal = true;        // without a log the fast path holds some texts back
  std::string touches;        // the headless key script
  int touche_apres = -1;      // >= 0: `cle` arrives after that many key tests
  platform::Key cle{13, 28};  // Enter
};

// Draws on a fresh headless screen with the given path and keys, and takes the screen into
// e (whose buffers are reused).
void Capte(const Dessin& d, const std::function<void()>& dessine, EcranCapte& e);

// Empty when both are the same; else where they first differ.
std::string Difference(const EcranCapte& a, const EcranCapte& b);
