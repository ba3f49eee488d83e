// The function-key gallery and its file.
#pragma once
#include <cstdint>

void LitGalerie();
void EcritGalerie();
// Ctrl+Fk (shift 0) and Alt+Fk (shift 1): confirm, store and rewrite the file on o or O.
void EnregistrePortrait(int16_t shift, int16_t k, int32_t n, int32_t b);

// The two random draws shared by the gallery's replacements and the random modes, each from
// one generator output r (0 .. 32767). A number is held in 2 .. 5500; the base of a number
// below 3 is 1.
int32_t NombreAleatoire(int r);
int32_t BaseAleatoire(int r, int32_t n);
