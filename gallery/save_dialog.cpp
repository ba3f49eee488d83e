#include <cstdint>

#include "common/screen.h"
#include "common/state.h"
#include "common/textes.h"
#include "gallery/gallery.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/platform.h"
#include "platform/text.h"

void EnregistrePortrait(int16_t shift, int16_t k, int32_t n, int32_t b) {
  const bool decale = shift != 0;
  platform::set_caption(Txt().titre_enregistrement);
  platform::clearviewport();
  platform::setcolor(COULEUR_TITRE);
  TexteCentre(71, "%s", Txt().sauve_attention);
  platform::setcolor(COULEUR_TOUCHE);
  TexteCentre(99, "%s", Txt().sauve_enregistrement);
  platform::setcolor(COULEUR_TOUCHE);
  TexteCentre(183, Txt().sauve_apprete, static_cast<long>(n), static_cast<long>(b));
  platform::setcolor(COULEUR_NOTE);
  TexteCentre(127, decale ? Txt().sauve_appui_alt : Txt().sauve_appui_ctrl, k);
  platform::setcolor(COULEUR_TOUCHE);
  TexteCentre(211, decale ? Txt().sauve_associe_shift : Txt().sauve_associe, k);
  platform::setcolor(COULEUR_TITRE);
  TexteCentre(323, decale ? Txt().sauve_bientot_shift : Txt().sauve_bientot, k);
  platform::setcolor(COULEUR_TITRE);
  TexteCentre(239, "%s", Txt().sauve_galerie);
  platform::setcolor(COULEUR_TOUCHE);
  TexteCentre(281, "%s", Txt().sauve_confirme);
  platform::setcolor(COULEUR_NOTE);
  TexteCentre(295, "%s", Txt().sauve_annulation);
  platform::setcolor(COULEUR_NOTE);
  Texte(1, Y_INVITE, "%s", Txt().sauve_invite);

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
