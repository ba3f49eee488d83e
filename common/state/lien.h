// The pair as the page beside the screen knows it: its link "N,B" (the address's fragment)
// and the values the portrait says through the page's channel.
#pragma once
#include <cstdint>
#include <string>

// The portrait of (n, b) is on show: its number, base and link, said to the page.
void DitPaire(int32_t n, int32_t b);
std::string TexteLien(int32_t n, int32_t b);
// The program ends keeping (n, b): its link, said to the page whatever the screen.
void DitPaireGardee(int32_t n, int32_t b);
// "N,B" with 2 <= N <= 5550 and 0 <= B <= 5549, every pair the keys can reach; false for
// anything else.
bool LitLien(const std::string& texte, int32_t& n, int32_t& b);
// The page's request, when it names such a pair: taken once.
bool PrendPaireDemandee(int32_t& n, int32_t& b);
