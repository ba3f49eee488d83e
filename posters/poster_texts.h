// The texts that posters and atlases write on themselves, in code page 437, from the table of
// the language chosen.
#pragma once
#include <cstdint>
#include <string>

// Under a poster: the pair and its period, "1013 / 170   période 1012".
std::string TexteLegendeAffiche(int32_t n, int32_t b, int32_t periode);
// Over the atlas of the bases of n.
std::string TexteTitreAtlas(int32_t n);
// Over the atlas of the numbers n1 to n2 in base b, whose primes are marked.
std::string TexteTitreAtlasGamme(int32_t n1, int32_t n2, int32_t b);
