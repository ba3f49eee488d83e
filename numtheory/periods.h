// Periods, orders and inverses.
#pragma once
#include <cstdint>

int32_t LongueurPeriode(int32_t n, int32_t b);
int32_t BaseInverse(int32_t n, int32_t b);
int32_t BasePerUniq(int32_t n, int32_t b, int32_t pas);
int32_t BasePerUniqInv(int32_t n, int32_t b, int32_t pas);
int32_t Graine(int32_t n);
int32_t LogDiscret(int32_t n, int32_t b, int32_t t);
