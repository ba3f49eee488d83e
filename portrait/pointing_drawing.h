// A pointed residue drawn over a finished or interrupted portrait: the chords of its period
// in a colour of their own, a ring on its point, and a strip with its digits at the bottom
// (at the top while the residue lies under it).
#pragma once
#include <cstdint>

#include "numtheory/expansion.h"

// Plain pixels of colours no portrait draws, made bright while a residue is pointed.
constexpr int COULEUR_POINTEE = 11;
constexpr int COULEUR_BANDEAU = 12;
// The strip: from this row to the bottom of the screen, or at the top of the screen down to
// Y_BANDEAU_HAUT, above the third text row, while the pointed residue lies under the bottom.
constexpr int Y_BANDEAU = 446;
constexpr int Y_BANDEAU_HAUT = 27;
// The ring that marks the pointed residue's point.
constexpr int RAYON_MARQUE = 5;
// The longest line of the strip, in characters from x = 1.
constexpr int LARGEUR_BANDEAU = 79;
// Its lines: the digits, then the lengths and the keys.
constexpr int Y_BANDEAU_CHIFFRES = Y_BANDEAU + 5;
constexpr int Y_BANDEAU_LONGUEURS = Y_BANDEAU + 19;
// Its digits when it is at the top.
constexpr int Y_BANDEAU_HAUT_CHIFFRES = 2;

// Gives colours 11 and 12 their pointing values; the others stay as they are.
void PalettePointage();

// Draws, in COULEUR_POINTEE, the period of the dividend k the way the census drew it: its
// chords in the order of the division, a period of length 2 as one chord, a period of length 1
// as its pixel, an expansion that ends as the pixel at the top. Changes no state.
void SurlignePeriode(int32_t n, int32_t b, int32_t k);

// The rows the strip of residue r of n covers, first and last.
struct RangeesBandeau {
  int premiere;
  int derniere;
};
RangeesBandeau PlaceBandeau(int32_t n, int32_t r);

// The strip of residue r of n in base b, whose expansion is d: the digits, then the lengths.
void DessineBandeau(int32_t n, int32_t b, int32_t r, const Developpement& d);

// The ring around the point of residue r, in COULEUR_POINTEE.
void MarqueResidu(int32_t n, int32_t r);

// The residue 1 .. n - 1 that the pixel (x, y) picks, -1 when none: on the ring within
// ANNEAU_POINTAGE pixels either side of the circle, the nearest point; elsewhere the nearest
// point within 4 pixels, or `portee` for a tap (its reach in screen pixels); else, while the
// labels are drawn, the residue whose label holds the pixel. The smaller residue on a tie.
constexpr int32_t ANNEAU_POINTAGE = 12;
int32_t ResiduSous(int32_t n, int32_t x, int32_t y, int32_t portee = 0);
