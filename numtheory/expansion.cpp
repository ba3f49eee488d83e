/*
 * Follows the remainders of long division, x -> x*b mod n, until they reach 0 or repeat. One
 * routine keeps the digits of a single fraction; the other walks from each dividend in turn and
 * numbers the distinct periods.
 */
#include "numtheory/expansion.h"

#include <cassert>
#include <cstddef>

Developpement DeveloppeFraction(int32_t n, int32_t b, int32_t r) {
  assert(n >= 2 && n <= 5550 && r >= 0 && r < n && b >= 1);
  Developpement d;
  std::vector<int32_t> rang(static_cast<std::size_t>(n), -1);
  int32_t reste = r;
  for (int32_t i = 0;; ++i) {
    // Tested before the repeat: 0 leads only to 0 and would otherwise count as a period of length
    // 1.
    if (reste == 0) {
      d.preperiode = i;
      d.periode = 0;
      d.entree = 0;
      return d;
    }
    // For 1/12 in base 10 the remainders are 1, 10, 4, 4: 4 was first met at step 2 and returns at
    // step 3, so preperiode is 2, periode 1 and the digits 0, 8, 3.
    if (rang[static_cast<std::size_t>(reste)] >= 0) {
      d.preperiode = rang[static_cast<std::size_t>(reste)];
      d.periode = i - d.preperiode;
      d.entree = reste;
      return d;
    }
    rang[static_cast<std::size_t>(reste)] = i;
    const int64_t produit = static_cast<int64_t>(reste) * b;
    d.chiffres.push_back(static_cast<int32_t>(produit / n));
    reste = static_cast<int32_t>(produit % n);
  }
}

PeriodesDuPortrait PeriodesRecensees(int32_t n, int32_t b) {
  assert(n >= 2 && n <= 5550 && b >= 1 && b % n != 0);
  PeriodesDuPortrait p;
  p.periode_de.assign(static_cast<std::size_t>(n), -1);
  std::vector<int32_t> vu(static_cast<std::size_t>(n), 0);  // the dividend whose walk saw it
  const auto suivant = [n, b](int32_t x) {
    return static_cast<int32_t>(static_cast<int64_t>(x) * b % n);
  };
  for (int32_t k = 1; k < n; ++k) {
    int32_t x = k;
    // Marking with k spares clearing vu between walks.
    while (x != 0 && p.periode_de[static_cast<std::size_t>(x)] < 0 &&
           vu[static_cast<std::size_t>(x)] != k) {
      vu[static_cast<std::size_t>(x)] = k;
      x = suivant(x);
    }
    if (x == 0) break;  // the census stops at the first expansion that ends
    if (p.periode_de[static_cast<std::size_t>(x)] >= 0) continue;
    // x came round again: a period not met before.
    const auto id = static_cast<int32_t>(p.dividendes.size());
    int32_t y = x;
    do {
      p.periode_de[static_cast<std::size_t>(y)] = id;
      y = suivant(y);
    } while (y != x);
    // The dividend k is kept, not x, which may differ when k lies on a tail.
    p.dividendes.push_back(k);
  }
  return p;
}
