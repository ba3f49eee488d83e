/*
 * Builds poster captions and atlas titles by filling the formats that Txt() supplies with numbers.
 */
#include "portrait/poster_texts.h"

#include <cstdio>

#include "common/textes.h"

namespace {

template <class... Valeurs>
std::string Formate(const char* format, Valeurs... valeurs) {
  // Longer results are cut to 127 characters; the format's placeholders must match the values'
  // order and types.
  char tampon[128];
  std::snprintf(tampon, sizeof tampon, format, valeurs...);
  return tampon;
}

}  // namespace

std::string TexteLegendeAffiche(int32_t n, int32_t b, int32_t periode) {
  return Formate(Txt().legende_affiche, n, b, periode);
}

std::string TexteTitreAtlas(int32_t n) {
  return Formate(Txt().titre_atlas, n, n - 1);
}

std::string TexteTitreAtlasGamme(int32_t n1, int32_t n2, int32_t b) {
  return Formate(Txt().titre_atlas_gamme, n1, n2, b);
}
