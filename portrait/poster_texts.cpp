#include "portrait/poster_texts.h"

#include "platform/text.h"

std::string TexteLegendeAffiche(int32_t n, int32_t b, int32_t periode) {
  return std::to_string(n) + " / " + std::to_string(b) + "   " + "période"_cp + " " +
         std::to_string(periode);
}

std::string TexteTitreAtlas(int32_t n) {
  return "Nombre " + std::to_string(n) + ", bases 0 " + "à"_cp + " " + std::to_string(n - 1);
}

std::string TexteTitreAtlasGamme(int32_t n1, int32_t n2, int32_t b) {
  return "Nombres " + std::to_string(n1) + " " + "à"_cp + " " + std::to_string(n2) + ", base " +
         std::to_string(b) + "   (premiers en jaune)";
}
