/*
 * Fills the chosen language's formats with the numbers of a poster or atlas; one number's atlas
 * also shows its last base, n - 1.
 */
#include "posters/poster_texts.h"

#include "common/screen/screen.h"
#include "common/screen/textes.h"

std::string TexteLegendeAffiche(int32_t n, int32_t b, int32_t periode) {
  return Formate(Txt().legende_affiche, n, b, periode);
}

std::string TexteTitreAtlas(int32_t n) {
  return Formate(Txt().titre_atlas, n, n - 1);
}

std::string TexteTitreAtlasGamme(int32_t n1, int32_t n2, int32_t b) {
  return Formate(Txt().titre_atlas_gamme, n1, n2, b);
}
