// The census of the periods of a pair, which draws the figure as it goes.
#pragma once
#include <cstdint>
#include <vector>

#include "common/state/voie.h"

// The census's own state: the work arrays of the literal path, allocated once at start
// (TAILLE_TABLEAUX entries each), and what the last census counted.
struct Recensement {
  std::vector<int16_t> Nb_PeriodeEntiere;  // the n remainders of one expansion
  std::vector<int16_t> Nb_Periode;         // one period of them
  std::vector<int32_t> Deja;               // the chords already drawn, a key each
  int32_t NbDeja = 0;                      // chords drawn (both paths count them)
  int32_t NoPer = 0;                       // periods drawn
  int32_t LngPer = 0;                      // the length of the last period met
};

// How a census ended: every period met, or cut short by a waiting key.
enum class FinRecensement : uint8_t { Complet, Interrompu };

// The census of the periods of n in base b (b not 0), with the figure and its counters, by
// the chosen path. Resets and fills r's counters; the literal path works in r's arrays.
FinRecensement RecensePeriodes(Recensement& r, Voie voie, int32_t n, int32_t b, int32_t inv,
                               int32_t g, int32_t e1, int32_t e2);
// Each path by name: the literal routines (one long division per dividend), and the fast
// path (one walk of the orbits), which leaves the same screen, log, bells, counters and pen.
FinRecensement RecensePeriodesLitterale(Recensement& r, int32_t n, int32_t b, int32_t inv,
                                        int32_t g, int32_t e1, int32_t e2);
FinRecensement RecensePeriodesRapide(Recensement& r, int32_t n, int32_t b, int32_t inv, int32_t g,
                                     int32_t e1, int32_t e2);
