// Primes and factorisation by trial division over a built-in table.
#include "numtheory/primes.h"

#include <cassert>
#include <cmath>
#include <cstdio>

// The first 191 primes; the zero slots are never reached for n below 1152 squared.
const int16_t gl_Premiers[200] = {
    2,    3,    5,    7,    11,   13,   17,   19,   23,   29,   31,   37,   41,   43,   47,   53,
    59,   61,   67,   71,   73,   79,   83,   89,   97,   101,  103,  107,  109,  113,  127,  131,
    137,  139,  149,  151,  157,  163,  167,  173,  179,  181,  191,  193,  197,  199,  211,  223,
    227,  229,  233,  239,  241,  251,  257,  263,  269,  271,  277,  281,  283,  293,  307,  311,
    313,  317,  331,  337,  347,  349,  353,  359,  367,  373,  379,  383,  389,  397,  401,  409,
    419,  421,  431,  433,  439,  443,  449,  457,  461,  463,  467,  479,  487,  491,  499,  503,
    509,  521,  523,  541,  547,  557,  563,  569,  571,  577,  587,  593,  599,  601,  607,  613,
    617,  619,  631,  641,  643,  647,  653,  659,  661,  673,  677,  683,  691,  701,  709,  719,
    727,  733,  739,  743,  751,  757,  761,  769,  773,  787,  797,  809,  811,  821,  823,  827,
    829,  839,  853,  857,  859,  863,  877,  881,  883,  887,  907,  911,  919,  929,  937,  941,
    947,  953,  967,  971,  977,  983,  991,  997,  1009, 1013, 1019, 1021, 1031, 1033, 1039, 1049,
    1051, 1061, 1063, 1069, 1087, 1091, 1093, 1097, 1103, 1109, 1117, 1123, 1129, 1151, 1153, 0,
    0,    0,    0,    0,    0,    0,    0,    0};

int32_t PlusPetitDiviseur(int32_t n) {
  assert(n >= 0 && n < DIVISEUR_PLAFOND);
  const int32_t lim = static_cast<int32_t>(std::sqrt(static_cast<double>(n))) + 1;
  // The prime equal to lim is still tried; the first one above it ends the walk.
  for (int32_t i = 0;; ++i) {
    const int32_t p = gl_Premiers[i];
    if (n % p == 0) return p;
    if (p > lim) return n;
  }
}

int32_t PremierSuivant(int32_t a, int32_t pas) {
  assert((pas == 1 || pas == -1) && a >= 0 && a < DIVISEUR_PLAFOND);
  if (a <= 2 && pas < 0) return 2;
  int32_t g = a;
  if (a >= NOMBRE_MAX && pas > 0) {
    // At the ceiling the upward step falls back to the largest prime not above a.
    while (PlusPetitDiviseur(g) != g) --g;
    return g;
  }
  while (PlusPetitDiviseur(g) != g) g += pas;
  return g;
}

int32_t Pgcd(int32_t a, int32_t b) {
  int32_t g = a;
  int32_t t = b;
  while (t > 0) {
    const int32_t r = g % t;
    g = t;
    t = r;
  }
  return g;
}

int32_t NbBasesPerUniq(int32_t n) {
  assert(n >= 2);
  const int32_t m = n - 1;
  int32_t compte = 0;
  for (int32_t i = 1; i < m; ++i)
    if (Pgcd(m, i) == 1) ++compte;
  return compte;
}

int32_t PartiePureMoinsUn(int32_t n, int32_t b) {
  assert(n >= 1);
  int32_t g = n;
  int32_t d;
  do {
    d = Pgcd(g, b);
    g = g / d;
  } while (d != 1);
  return g - 1;
}

std::string TexteFacteurs(int32_t n) {
  assert(n >= 1 && n < DIVISEUR_PLAFOND);
  int32_t facteur[20] = {};
  int32_t exposant[20] = {};
  int32_t k = 0;
  int32_t x = n;
  int32_t prec = 0;
  do {
    const int32_t p = PlusPetitDiviseur(x);
    if (p != prec) {
      ++k;
      facteur[k] = p;
      exposant[k] = 1;
      prec = p;
    } else {
      ++exposant[k];
    }
    x = x / p;
  } while (x != 1);

  std::string texte;
  char morceau[16];
  for (int32_t j = 1; j <= k; ++j) {
    std::snprintf(morceau, sizeof morceau, "%d", facteur[j]);
    texte += morceau;
    if (exposant[j] != 1) {
      std::snprintf(morceau, sizeof morceau, "^%d", exposant[j]);
      texte += morceau;
    }
    if (j != k) texte += "x";
  }
  return texte;
}
