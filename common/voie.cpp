/*
 * Keeps one process-wide flag, set from the environment at static initialisation and replaceable
 * afterwards.
 */
#include "common/voie.h"

#include <cstdlib>
#include <cstring>

namespace {

bool LitEnvironnement() {
  const char* valeur = std::getenv("PORTRAIT_LITTERAL");
  // The null test must come before valeur is read.
  return valeur != nullptr && valeur[0] != 0 && std::strcmp(valeur, "0") != 0;
}

bool gl_VoieLitterale = LitEnvironnement();

}  // namespace

bool VoieLitterale() {
  return gl_VoieLitterale;
}

void ChoisitVoieLitterale(bool litterale) {
  gl_VoieLitterale = litterale;
}
