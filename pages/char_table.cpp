// The table of the 256 character codes of the screen font, with their glyphs.
#include <cstdint>

#include "common/screen/screen.h"
#include "common/screen/textes.h"
#include "pages/pages.h"
#include "platform/input/keyboard.h"
#include "platform/screen/graphics.h"
#include "platform/screen/screen_text.h"

namespace {
// The 256 codes in columns of 25, 50 pixels apart; their rows 14 pixels apart from y = 14.
constexpr int kCodesParColonne = 25;
constexpr int kLargeurColonne = 50;
constexpr int kPasLignes = 14;
constexpr int kYPremiereLigne = 14;
}  // namespace

int16_t TableCaracteres() {
  TitrePage(Txt().titre_table);
  platform::clearviewport();
  platform::set_screen_kind(platform::ScreenKind::AnyKey);
  platform::setcolor(COULEUR_TOUCHE);
  // Code 0 ends its own text, so its entry shows no glyph.
  for (int i = 0; i < 256; ++i)
    Texte(X_GAUCHE + kLargeurColonne * (i / kCodesParColonne),
          kYPremiereLigne + kPasLignes * (i % kCodesParColonne), "%3d %c", i, i);
  platform::setcolor(COULEUR_NOTE);
  platform::outtextxy(X_GAUCHE, Y_INVITE, Txt().invite_touche);
  platform::wait_for_key();
  return LitTouche();
}
