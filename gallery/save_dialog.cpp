#include <cstdint>
#include <cstdio>
#include <string>

#include "common/screen.h"
#include "common/state.h"
#include "gallery/gallery.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/platform.h"
#include "platform/text.h"

namespace {

// One centred line of the page, in its colour; the texts come formatted.
struct LigneCentree {
  int y;
  int couleur;
  std::string texte;
};

template <class... Valeurs>
std::string Formate(const char* format, Valeurs... valeurs) {
  char tampon[128];
  std::snprintf(tampon, sizeof tampon, format, valeurs...);
  return tampon;
}

}  // namespace

void EnregistrePortrait(int16_t shift, int16_t k, int32_t n, int32_t b) {
  const bool decale = shift != 0;
  platform::set_caption("enregistrement");
  platform::clearviewport();
  // In drawing order, as the log has them.
  const LigneCentree page[] = {
      {71, 2, "A T T E N T I O N"},
      {99, 15, "E N R E G I S T R E M E N T"},
      {183, 15,
       Formate("Vous vous apprêtez à enregistrer %ld en base %ld"_cp, static_cast<long>(n),
               static_cast<long>(b))},
      {127, 13,
       Formate(decale ? "Vous venez d'appuyer sur <Alt>F%d" : "Vous venez d'appuyer sur <Ctrl>F%d",
               k)},
      {211, 15,
       Formate(decale ? "En l'associant avec la touche <Shift>F%d"
                      : "En l'associant avec la touche F%d",
               k)},
      {323, 2, Formate(decale ? "Bient%ct sur <Shift>F%d" : "Bient%ct sur F%d", 147, k)},
      {239, 2, "Dans votre galerie de portrait"},
      {281, 15, "Pour confirmer l'enregistrement, appuyez sur 'O' ou 'o' (comme oui)"},
      {295, 13, "(Toute autre touche sera considérée comme une annulation)"_cp},
  };
  for (const LigneCentree& ligne : page) {
    platform::setcolor(ligne.couleur);
    TexteCentre(ligne.y, "%s", ligne.texte.c_str());
  }
  platform::setcolor(13);
  Texte(1, Y_INVITE, "%s", "Appuyez sur une touche (o) pour continuer");

  // Nothing is stored before the key is read: a window closed here changes nothing.
  platform::wait_for_key();
  const int16_t touche = LitTouche();
  if (touche != 'o' && touche != 'O') return;
  if (k < 1 || k > 12) return;
  EntreeGalerie& entree = etat.gl_Galerie[static_cast<std::size_t>(k)];
  if (decale) {
    entree.NombreShift = n;
    entree.BaseShift = b;
  } else {
    entree.Nombre = n;
    entree.Base = b;
  }
  etat.galerie_changee[static_cast<std::size_t>(k)][decale ? 1 : 0] = true;
  EcritGalerie();
}

void GardeSousF12(int32_t n, int32_t b) {
  platform::clearviewport();
  etat.gl_Galerie[12].Nombre = n;
  etat.gl_Galerie[12].Base = b;
  etat.galerie_changee[12][0] = true;
  EcritGalerie();
}
