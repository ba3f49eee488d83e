// The pair as the page beside the screen knows it: its link "N,B", or "N,B,R" with a held
// residue (the address's fragment), and the values the portrait says through the channel.
#pragma once
#include <cstdint>
#include <string>

// The portrait of (n, b) is on show: its number, base and link, said to the page.
void DitPaire(int32_t n, int32_t b);
std::string TexteLien(int32_t n, int32_t b);
// The program ends keeping (n, b): its link, said to the page whatever the screen.
void DitPaireGardee(int32_t n, int32_t b);
// The link with a residue held by the pointing (0: none), said while it is held.
void DitResiduTenu(int32_t n, int32_t b, int32_t r);
// "N,B" or "N,B,R" with 2 <= N <= 5550 and 0 <= B, R <= 5549, every pair the keys can reach
// (r = 0 without R); false for anything else.
bool LitLien(const std::string& texte, int32_t& n, int32_t& b, int32_t& r);
// The page's request, when it names such a pair: taken once. Its residue waits for
// PrendResiduDemande (0: none), which takes it once.
bool PrendPaireDemandee(int32_t& n, int32_t& b);
int32_t PrendResiduDemande();
