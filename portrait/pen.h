// The pen and the recolouring lines: each pixel a line touches moves one rung up a ladder
// of colours, so crossings show.
#pragma once
#include <cstdint>

struct Crayon {
  int32_t x = 0;
  int32_t y = 0;
};
extern Crayon gl_Crayon;
extern const int16_t TabRecolore[16];

void PoseCrayon(int32_t x, int32_t y);
void PointRecolore(int32_t x, int32_t y);
void LigneRecolore(int32_t x, int32_t y);
void LigneRecoloreVers(int32_t x, int32_t y, double f);
void LigneVers(int32_t x, int32_t y, double f);

// The same two recolouring lines, straight in the screen: the same pixels.
void LigneRecoloreRapide(int32_t x, int32_t y);
void LigneRecoloreVersRapide(int32_t x, int32_t y, double f);
