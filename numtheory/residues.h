// Whole tables of the residues of n at once, for the screens that ask a question of every
// residue: single-period bases of a prime, inverses, the part of n prime to a residue.
// Each precondition is written beside its routine; debug builds assert them.
#pragma once
#include <cstdint>
#include <vector>

// For a prime n: unique[k] = 1 when LongueurPeriode(n, k) = n - 1, else 0, for k in 0 .. n-1
// (unique[0] = 0). From one single-period base g, the others are the powers g^e with e
// prime to n - 1. unique is resized to n.
void BasesPerUniqDuPremier(int32_t n, std::vector<uint8_t>& unique);

// As BaseInverse(n, b), by the extended Euclid algorithm: b mod n when that is 0 or 1,
// otherwise the inverse of b modulo n, or 0 when there is none. n >= 1, b >= 0.
int32_t InverseEuclide(int32_t n, int32_t b);

// The distinct prime factors of n and the power of each that divides n.
struct FacteursNombre {
  int32_t nombre = 1;
  int32_t compte = 0;
  int32_t premier[8] = {};
  int32_t puissance[8] = {};
};
// n >= 1.
FacteursNombre Factorise(int32_t n);

// As NbBasesPerUniq(n): the residues 1 .. n - 2 prime to n - 1, from the factors of n - 1
// (Euler's totient of n - 1, but 0 for n = 2). n >= 2.
int32_t NbBasesPerUniqDe(int32_t n);

// As PartiePureMoinsUn(n, b): n with every prime factor it shares with b taken out, minus 1.
// b >= 0.
int32_t PartiePureMoinsUnDe(const FacteursNombre& facteurs, int32_t b);
