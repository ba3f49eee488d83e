// What a portrait tells the page beside the screen through its channel, as values the page
// words in its own language: the pair's facts, the census's end, the pointed expansion.
// Nothing is worked out while no page listens (platform::channel::listening).
#pragma once
#include <cstdint>

#include "numtheory/expansion.h"

// n prime or its factors, p - 1's factors, the inverse base (0: none), for a composite n how
// many non-zero residues lie on a period (TotPer), and the expansion of 1/n, the one shown
// while nothing is pointed.
void DitFaits(int32_t n, int32_t b, int32_t inv);
// The census's end: how many periods it drew, the length of the last, finished or not.
void DitRecensement(int32_t periodes, int32_t longueur, bool complet);
// The residue r pointed at, whose expansion is d: its whole text, never cut, its period and
// pre-period.
void DitDeveloppement(int32_t n, int32_t b, int32_t r, const Developpement& d);
// The plan's pair with its facts, said again at each redraw (a partial one clears nothing):
// those of DitFaits, and on a prime its seed and whether b is a single-period base.
void DitFaitsPlan(int32_t n, int32_t b, int32_t inv);
// The plan's verdict on a prime's single-period bases under k -> n - k, as it draws it: said
// only with a verdict drawn, so a sweep cut short says none.
void DitSymetrie(bool symetrique, bool antisymetrique);
