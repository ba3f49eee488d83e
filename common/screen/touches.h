// The key codes LitTouche returns, by name: the character of an ordinary key, or the
// negative scan code of an extended key. Both key loops speak this vocabulary.
#pragma once
#include <cstdint>

inline constexpr int16_t TOUCHE_CTRL_E = 5;
inline constexpr int16_t TOUCHE_ENTREE = 13;
inline constexpr int16_t TOUCHE_ESC = 27;
inline constexpr int16_t TOUCHE_TAB = 9;
inline constexpr int16_t TOUCHE_SHIFT_TAB = -15;

inline constexpr int16_t TOUCHE_HAUT = -72;
inline constexpr int16_t TOUCHE_BAS = -80;
inline constexpr int16_t TOUCHE_DROITE = -77;
inline constexpr int16_t TOUCHE_GAUCHE = -75;
inline constexpr int16_t TOUCHE_PGUP = -73;
inline constexpr int16_t TOUCHE_PGDN = -81;
inline constexpr int16_t TOUCHE_FIN = -79;
inline constexpr int16_t TOUCHE_INS = -82;

inline constexpr int16_t TOUCHE_CTRL_HAUT = -141;
inline constexpr int16_t TOUCHE_CTRL_BAS = -145;
inline constexpr int16_t TOUCHE_CTRL_DROITE = -116;
inline constexpr int16_t TOUCHE_CTRL_GAUCHE = -115;
inline constexpr int16_t TOUCHE_CTRL_PGUP = -132;
inline constexpr int16_t TOUCHE_CTRL_PGDN = -118;

inline constexpr int16_t TOUCHE_ALT_HAUT = -152;
inline constexpr int16_t TOUCHE_ALT_BAS = -160;
inline constexpr int16_t TOUCHE_ALT_DROITE = -157;
inline constexpr int16_t TOUCHE_ALT_GAUCHE = -155;

// The function keys come in four rows, plain, Shift, Ctrl and Alt. In each row F1 to F10
// run downward from the F1 code and F12 is the F11 code less one.
struct RangeeFonction {
  int16_t f1;
  int16_t f11;
};
inline constexpr RangeeFonction TOUCHES_F = {-59, -133};
inline constexpr RangeeFonction TOUCHES_SHIFT_F = {-84, -135};
inline constexpr RangeeFonction TOUCHES_CTRL_F = {-94, -137};
inline constexpr RangeeFonction TOUCHES_ALT_F = {-104, -139};

// The number 1 .. 12 of a function key of the row, or 0 for any other code.
constexpr int NumeroFonction(int16_t code, RangeeFonction rangee) {
  if (code <= rangee.f1 && code > rangee.f1 - 10) return rangee.f1 - code + 1;
  if (code == rangee.f11) return 11;
  if (code == rangee.f11 - 1) return 12;
  return 0;
}
