// Periods, orders and inverses.
//
// These routines check nothing at run time: each one's precondition is written below, and
// every caller keeps it (a routine whose search has nothing to find would never return).
// Debug builds assert them. Bases are residues or small multiples of n, so b * n fits.
#pragma once
#include <cstdint>

// The period of 1/n in base b, the order of b modulo n; 0 when b is a multiple of n.
// Needs n >= 1 and b either a multiple of n or prime to n.
int32_t LongueurPeriode(int32_t n, int32_t b);
// The inverse of b modulo n in 0 .. n - 1, or 0 when there is none. Needs n >= 1.
int32_t BaseInverse(int32_t n, int32_t b);
// The first single-period base (order n - 1) from b mod n, stepping by pas.
// Needs n prime and pas = 1 or -1.
int32_t BasePerUniq(int32_t n, int32_t b, int32_t pas);
// The same, among the single-period bases not above their inverse.
// Needs n prime and pas = 1 or -1.
int32_t BasePerUniqInv(int32_t n, int32_t b, int32_t pas);
// The seed: the smallest single-period base of n from 2 up. Needs n prime.
int32_t Graine(int32_t n);
// The logarithm of t in base b modulo n: the smallest e >= 1 with b^e = t (mod n).
// Needs n >= 2 and t one of the residues b, b^2, b^3, ... mod n (for a prime n and its
// seed b, any t in 1 .. n - 1).
int32_t LogDiscret(int32_t n, int32_t b, int32_t t);
