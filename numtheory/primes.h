// Primes and factorisation on 32-bit signed whole numbers.
//
// These routines check nothing at run time: each one's precondition is written below, and
// every caller keeps it. Debug builds assert them.
#pragma once
#include <cstdint>
#include <string>

// The largest number the keys walk to by single steps.
constexpr int32_t NOMBRE_MAX = 5500;

// The first 191 primes, then zeros.
extern const int16_t gl_Premiers[200];
// Trial division by the table reaches every divisor of a number below 1152 squared; past
// that the walk would run into the zeros.
constexpr int32_t DIVISEUR_PLAFOND = 1152 * 1152;

// The smallest prime factor of n, n itself when n is prime (1 for n = 1, 2 for n = 0).
// Needs 0 <= n < DIVISEUR_PLAFOND.
int32_t PlusPetitDiviseur(int32_t n);
// The first prime from a in the direction pas, a itself when prime; 2 for a <= 2 going
// down; at or above NOMBRE_MAX going up, the largest prime not above a.
// Needs pas = 1 or -1 and 0 <= a < DIVISEUR_PLAFOND.
int32_t PremierSuivant(int32_t a, int32_t pas);
// The greatest common divisor of a >= 0 and b >= 0; Pgcd(a, b) = a for b <= 0.
int32_t Pgcd(int32_t a, int32_t b);
// How many single-period bases a prime n has: the residues prime to n - 1. Needs n >= 2.
int32_t NbBasesPerUniq(int32_t n);
// The part of n prime to b, less one: how many non-zero residues lie on periods in base b.
// Needs n >= 1 (0 for b <= 0).
int32_t PartiePureMoinsUn(int32_t n, int32_t b);
// "2^3x5" for 40. Needs 1 <= n < DIVISEUR_PLAFOND.
std::string TexteFacteurs(int32_t n);
