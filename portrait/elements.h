// The pieces that the portrait's screen, its census and its figure share, the plan too:
// the places of the residues, the shared rows, the bell, the logarithm line, the gauge bar
// and the abundance column.
#pragma once
#include <cstdint>

#include "common/screen/screen.h"

struct Point {
  int32_t x;
  int32_t y;
};

// Below this number the residues are labelled and the circle is smaller, to leave them room.
constexpr int32_t NOMBRE_ETIQUETTES = 62;
constexpr int32_t RAYON_PETIT = 220;
constexpr int32_t RAYON_GRAND = 239;
// The radius of the figure's circle for n.
constexpr int32_t RayonCercle(int32_t n) {
  return n < NOMBRE_ETIQUETTES ? RAYON_PETIT : RAYON_GRAND;
}

// The centre of the figure's circle, that of the plan too.
constexpr int32_t CENTRE_X = 319;
constexpr int32_t CENTRE_Y = 240;
// The labels of the residues sit on this radius, their corner moved as PointEtiquette says.
constexpr int32_t RAYON_ETIQUETTES = 240;

// The angle of residue v of n, clockwise from the top.
double AngleResidu(int32_t v, int32_t n);
// The point of residue v of n at radius r on the circle centred on (CENTRE_X, CENTRE_Y).
Point PointResidu(int32_t v, int32_t n, int32_t r);

// The place of the label of residue k of n (n < 62), just outside the figure's circle.
Point PointEtiquette(int32_t k, int32_t n);

// The width of the census's erasures: 13 characters blank a counter and its value.
constexpr int LARGEUR_GOMME = 13;

// Rows the portrait's screen and its census share.
constexpr int Y_FIN = 239;          // "Fin", at the left of the circle
constexpr int Y_LOG_BASE = 421;     // the logarithm line of the base
constexpr int Y_LOG_INVERSE = 435;  // that of the inverse
// The census's rows: the left column's counters, the right column's share.
constexpr int Y_NO_PER = 71;          // the period drawn, or the length p - 1
constexpr int Y_LNG_PER = 85;         // its length, or "single period"
constexpr int Y_DER_DIV = 99;         // the last dividend that found a period
constexpr int Y_DIVID = 113;          // the dividend tried when the period is p - 1
constexpr int Y_LNG_DIVID = 127;      // its length
constexpr int Y_AIE = 337;            // the total missed
constexpr int Y_CPT_PER = 379;        // the lengths met so far
constexpr int Y_FIN_A = 393;          // the total they will reach
constexpr int Y_PART = 15;            // right: the share of n - 1 on periods
constexpr int Y_PART_REDUITE = 29;    // right: the same in lowest terms
constexpr int Y_TOUJOURS_JUSTE = 43;  // centred: every expansion ends (base 0, or n | b^k)

// The gauge: a bar of three rows across the right of the top line, the share in colour 5 over
// the whole in colour 2.
constexpr int X_JAUGE = 399;
constexpr int X_JAUGE_FIN = 640;
constexpr int Y_JAUGE_HAUT = 1;
constexpr int Y_JAUGE_BAS = 3;
// The abundance column, right-aligned from the top.
constexpr int Y_ABONDANCE = YLigne(0);      // the share of single-period bases, in %
constexpr int Y_NB_BASES = YLigne(1);       // how many
constexpr int Y_ABOND = YLigne(2);          // their share of n - 1
constexpr int Y_ABOND_REDUITE = YLigne(3);  // the same in lowest terms

// The logarithm line "b≡(g^e)n" at (1, y), in the current colour.
void LigneLogarithme(int32_t y, int32_t b, int32_t g, int32_t e, int32_t n);
// The portrait's bell: two beeps.
void Sonnerie();

// The gauge over rows 1 to 3 from x = 399: colour 2 across, then colour 5 over the share r.
// It stays in colour 5.
void BarreJauge(double r);

// The right column of a prime n: "Nb bases" (in colour couleur_nb_bases), the abundance as
// a percentage, then as a fraction and in lowest terms.
void ColonneAbondance(int32_t n, int couleur_nb_bases);
