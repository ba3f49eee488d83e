// INIT.TXT's reader on any bytes: the corrected values keep their bounds, and the file written
// from them reads back the same, with no correction.
#include <cstdint>
#include <string>

#include "common/state/state.h"
#include "fuzz/fuzz_input.h"
#include "shell/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  LectureInit lecture;
  {
    const Flux flux(data, size);
    if (flux.fichier() == nullptr) return 0;
    lecture = LitTexteInit(flux.fichier());
  }
  const auto& v = lecture.valeurs;
  Verifie(v[2] >= 2);
  Verifie(static_cast<int64_t>(v[2]) + v[3] <= NOMBRE_MAX);
  Verifie(v[4] != 0 && v[5] != 0 && v[6] != 0);

  etat = Etat{};
  int32_t* const valeurs[7] = {&etat.gl_Nombre,       &etat.gl_Base,    &etat.gl_DebutAlea,
                               &etat.gl_LongueurAlea, &etat.gl_Palier1, &etat.gl_Palier2,
                               &etat.gl_Palier3};
  for (std::size_t i = 0; i < 7; ++i) *valeurs[i] = v[i];
  const Flux relu = FluxDe(TexteInit());
  Verifie(relu.fichier() != nullptr);
  const LectureInit encore = LitTexteInit(relu.fichier());
  Verifie(encore.valeurs == v);
  Verifie(!encore.debut_corrige && !encore.longueur_corrigee);
  return 0;
}
