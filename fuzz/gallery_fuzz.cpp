// The gallery's reader on any bytes: line numbers in file order, and a table of the values it
// accepts (others replaced) written out reads back the same, every value accepted.
#include <cstdint>
#include <string>

#include "common/state/state.h"
#include "fuzz/fuzz_input.h"
#include "gallery/gallery.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  LectureGalerie lecture;
  {
    const Flux flux(data, size);
    if (flux.fichier() == nullptr) return 0;
    lecture = LitTexteGalerie(flux.fichier());
  }
  int precedente = 0;
  for (std::size_t i = 0; i < lecture.valeurs.size(); ++i) {
    const ValeurLue& lue = lecture.valeurs[i];
    // One label line before each key's four values.
    Verifie(lue.ligne == precedente + (i % 4 == 0 ? 2 : 1));
    precedente = lue.ligne;
    if (lue.zero_ecrit && lue.valeur == 0) Verifie(BaseAcceptee(lue));
  }

  etat = Etat{};
  for (int k = 1; k <= 12; ++k) {
    const auto lue = [&](int champ) {
      return lecture.valeurs[static_cast<std::size_t>(4 * (k - 1) + champ)];
    };
    EntreeGalerie& e = etat.gl_Galerie[static_cast<std::size_t>(k)];
    e.Nombre = NombreAccepte(lue(0)) ? lue(0).valeur : 7;
    e.Base = BaseAcceptee(lue(1)) ? lue(1).valeur : 3;
    e.NombreShift = NombreAccepte(lue(2)) ? lue(2).valeur : 7;
    e.BaseShift = BaseAcceptee(lue(3)) ? lue(3).valeur : 3;
  }
  const Flux relu = FluxDe(TexteGalerie());
  Verifie(relu.fichier() != nullptr);
  const LectureGalerie encore = LitTexteGalerie(relu.fichier());
  Verifie(encore.galerie);
  for (int k = 1; k <= 12; ++k) {
    const EntreeGalerie& e = etat.gl_Galerie[static_cast<std::size_t>(k)];
    const int32_t attendu[4] = {e.Nombre, e.Base, e.NombreShift, e.BaseShift};
    for (int champ = 0; champ < 4; ++champ) {
      const ValeurLue& lue = encore.valeurs[static_cast<std::size_t>(4 * (k - 1) + champ)];
      Verifie(lue.valeur == attendu[champ]);
      Verifie(champ % 2 == 0 ? NombreAccepte(lue) : BaseAcceptee(lue));
    }
  }
  return 0;
}
