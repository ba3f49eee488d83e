#include "common/state/voie.h"

#include <array>
#include <cstdlib>
#include <cstring>

namespace {

// Read once, before main; the tests and the benchmarks change it in between screens.
Voie gl_Voie = VoieDeEnvironnement(std::getenv("PORTRAIT_LITTERAL"));

// Which path each place took, for the tests; one add per screen costs nothing.
std::array<std::array<uint64_t, 2>, NB_PASSAGES> gl_Entrees{};

}  // namespace

Voie VoieDeEnvironnement(const char* valeur) {
  if (valeur == nullptr || valeur[0] == 0 || std::strcmp(valeur, "0") == 0) return Voie::Rapide;
  return Voie::Litterale;
}

bool VoieLitterale() {
  return gl_Voie == Voie::Litterale;
}

Voie VoieChoisie() {
  return VoieLitterale() ? Voie::Litterale : Voie::Rapide;
}

void ChoisitVoie(Voie voie) {
  gl_Voie = voie;
}

void ChoisitVoieLitterale(bool litterale) {
  gl_Voie = litterale ? Voie::Litterale : Voie::Rapide;
}

void CompteEntree(Passage passage, Voie voie) {
  ++gl_Entrees[static_cast<std::size_t>(passage)][static_cast<std::size_t>(voie)];
}

uint64_t Entrees(Passage passage, Voie voie) {
  return gl_Entrees[static_cast<std::size_t>(passage)][static_cast<std::size_t>(voie)];
}
