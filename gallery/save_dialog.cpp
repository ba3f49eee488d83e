#include <cstdint>

#include "common/screen.h"
#include "common/state.h"
#include "gallery/gallery.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/platform.h"
#include "platform/text.h"

void EnregistrePortrait(int16_t shift, int16_t k, int32_t n, int32_t b) {
  const bool decale = shift != 0;
  platform::set_caption("enregistrement");
  platform::clearviewport();
  platform::setcolor(2);
  TexteCentre(71, "%s", "A T T E N T I O N");
  platform::setcolor(15);
  TexteCentre(99, "%s", "E N R E G I S T R E M E N T");
  platform::setcolor(15);
  TexteCentre(183, "Vous vous apprêtez à enregistrer %ld en base %ld"_cp, static_cast<long>(n),
              static_cast<long>(b));
  platform::setcolor(13);
  TexteCentre(
      127, decale ? "Vous venez d'appuyer sur <Alt>F%d" : "Vous venez d'appuyer sur <Ctrl>F%d", k);
  platform::setcolor(15);
  TexteCentre(
      211,
      decale ? "En l'associant avec la touche <Shift>F%d" : "En l'associant avec la touche F%d", k);
  platform::setcolor(2);
  TexteCentre(323, decale ? "Bient%ct sur <Shift>F%d" : "Bient%ct sur F%d", 147, k);
  platform::setcolor(2);
  TexteCentre(239, "%s", "Dans votre galerie de portrait");
  platform::setcolor(15);
  TexteCentre(281, "%s", "Pour confirmer l'enregistrement, appuyez sur 'O' ou 'o' (comme oui)");
  platform::setcolor(13);
  TexteCentre(295, "%s", "(Toute autre touche sera considérée comme une annulation)"_cp);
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
