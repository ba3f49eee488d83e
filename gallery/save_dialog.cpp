/*
 * Puts a number and base pair into the gallery table in memory, marks that half of the key's entry
 * as changed, then has EcritGalerie merge the table with the file and write it. One path asks for
 * confirmation first, the other stores at once. The mark must be set before the write, because the
 * merge reads it.
 */
#include <cstdint>
#include <cstdio>
#include <string>

#include "common/screen/screen.h"
#include "common/screen/textes.h"
#include "common/state/state.h"
#include "gallery/gallery.h"
#include "platform/input/keyboard.h"
#include "platform/screen/graphics.h"
#include "platform/text/text.h"

namespace {

// One centred line of the page, in its colour; the texts come formatted.
struct LigneCentree {
  int y;
  int couleur;
  std::string texte;
};

}  // namespace

void EnregistrePortrait(int16_t shift, int16_t k, int32_t n, int32_t b) {
  const bool decale = shift != 0;
  TitrePage(Txt().titre_enregistrement);
  platform::clearviewport();
  // In drawing order, as the log has them.
  const LigneCentree page[] = {
      {71, COULEUR_TITRE, Txt().sauve_attention},
      {99, COULEUR_TOUCHE, Txt().sauve_enregistrement},
      {183, COULEUR_TOUCHE,
       Formate(Txt().sauve_apprete, static_cast<long>(n), static_cast<long>(b))},
      {127, COULEUR_NOTE, Formate(decale ? Txt().sauve_appui_alt : Txt().sauve_appui_ctrl, k)},
      {211, COULEUR_TOUCHE, Formate(decale ? Txt().sauve_associe_shift : Txt().sauve_associe, k)},
      {323, COULEUR_TITRE, Formate(decale ? Txt().sauve_bientot_shift : Txt().sauve_bientot, k)},
      {239, COULEUR_TITRE, Txt().sauve_galerie},
      {281, COULEUR_TOUCHE, Txt().sauve_confirme},
      {295, COULEUR_NOTE, Txt().sauve_annulation},
  };
  for (const LigneCentree& ligne : page) {
    // The text goes through "%s" because it is already formatted: a percent sign in it must not be
    // read as a directive.
    platform::setcolor(ligne.couleur);
    TexteCentre(ligne.y, "%s", ligne.texte.c_str());
  }
  platform::setcolor(COULEUR_NOTE);
  Texte(X_GAUCHE, Y_INVITE, "%s", Txt().sauve_invite);

  // Nothing is stored before the key is read: a window closed here changes nothing.
  platform::wait_for_key();
  const int16_t touche = LitTouche();
  if (touche != 'o' && touche != 'O') return;
  // k indexes the table, whose entries in use are 1 to 12.
  if (k < 1 || k > 12) return;
  EntreeGalerie& entree = etat.gl_Galerie[static_cast<std::size_t>(k)];
  if (decale) {
    entree.NombreShift = n;
    entree.BaseShift = b;
  } else {
    entree.Nombre = n;
    entree.Base = b;
  }
  // Needed even when the values are unchanged: if 7, 10 is stored over 7, 10 while another copy
  // wrote 13, 10, the unmarked pair would become 13, 10.
  etat.galerie_changee[static_cast<std::size_t>(k)][decale ? 1 : 0] = true;
  EcritGalerie();
}

void GardeSousF12(int32_t n, int32_t b) {
  platform::clearviewport();
  etat.gl_Galerie[12].Nombre = n;
  etat.gl_Galerie[12].Base = b;
  etat.galerie_changee[12][0] = true;
  // The marks are cleared only after a successful write, so a pair that failed to save stays
  // marked for the next one.
  EcritGalerie();
}
