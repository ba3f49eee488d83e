// The main key loop and the random display modes.
#pragma once
#include <cstdint>

// Reads keys until Esc is the last key. Changes etat.gl_Nombre, gl_Base (every move of the
// pair, the gallery recalls) and derniere_touche; through the pages it opens, the gallery
// entries (save dialog, Ins) and everything the portrait changes. A residue other than 0 is
// pointed first, on the portrait on show (--point).
void BoucleTouches(int32_t residu = 0);

// The slide show: a picture about every 5 seconds until a key. With nombre_fixe only the
// base is drawn at random; with regle_16k8 the pair moves to a number 16k + 8 and one of
// its bases n / 4 - 1, 3n / 4 - 1. Changes etat.gl_Nombre, gl_Base and derniere_touche (the
// key that ended it), and gl_Galerie[12] on Enter or Ins; Esc restores the pair.
void ModeAleatoire(bool nombre_fixe, bool regle_16k8);

// Reseeds the generator from its next output and the clock's milliseconds.
void Reseme();
