// Primes and factorisation on 32-bit signed whole numbers.
#pragma once
#include <cstdint>
#include <string>

// The largest number the keys walk to by single steps.
constexpr int32_t NOMBRE_MAX = 5500;

extern const int16_t gl_Premiers[200];

int32_t PlusPetitDiviseur(int32_t n);
int32_t PremierSuivant(int32_t a, int32_t pas);
int32_t Pgcd(int32_t a, int32_t b);
int32_t NbBasesPerUniq(int32_t n);
int32_t PartiePureMoinsUn(int32_t n, int32_t b);
std::string TexteFacteurs(int32_t n);
