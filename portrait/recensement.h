// What a census works in and what it counted: its state, shared by the dispatch, the two
// paths and the figure.
#pragma once
#include <cstdint>
#include <vector>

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
