// The random draws of a number and of a base, shared by the gallery's replacements and the
// random modes, each from one generator output r (0 .. 32767). A number is held in
// 2 .. 5500, from etat.gl_DebutAlea over gl_LongueurAlea; the base of a number below 3 is 1.
#pragma once
#include <cstdint>

int32_t NombreAleatoire(int r);
int32_t BaseAleatoire(int r, int32_t n);
