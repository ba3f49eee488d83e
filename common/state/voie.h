// Which way the heavy screens are computed: the literal routines, kept as the reference, or
// the fast paths, which give the same pixels, texts and log lines. Users get the fast paths;
// PORTRAIT_LITTERAL=1 in the environment chooses the literal ones.
#pragma once
#include <cstdint>

enum class Voie : uint8_t { Litterale, Rapide };

// The places where the two paths part, each path counted when it is entered.
enum class Passage : uint8_t {
  Recensement,        // the portrait's census and figure
  BalayagesComposee,  // the composite plan's two sweeps
  BalayagePremier,    // the prime plan's sweep of single-period bases
  InverseMultiple,    // the inverse of a multiple offered on F1 ... F10
  ListeEdition,       // the edit mode's list of single-period bases
  Abondance,          // how many single-period bases a prime has
};
constexpr int NB_PASSAGES = 6;

// The environment's word: unset, empty or "0" gives the fast paths, anything else the
// literal routines.
Voie VoieDeEnvironnement(const char* valeur);

// The choice, as a flag and as a value; every place that parts reads one of them.
bool VoieLitterale();
Voie VoieChoisie();
// For the tests and the benchmarks, which run both ways in one process.
void ChoisitVoie(Voie voie);
void ChoisitVoieLitterale(bool litterale);

// Each path adds one on entry; the tests read the counts to see which path a screen took.
void CompteEntree(Passage passage, Voie voie);
uint64_t Entrees(Passage passage, Voie voie);
