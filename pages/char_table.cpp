// The table of the 256 character codes of the screen font, with their glyphs.
#include <cstdint>

#include "common/screen/screen.h"
#include "common/screen/textes.h"
#include "pages/pages.h"
#include "platform/input/keyboard.h"
#include "platform/screen/graphics.h"
#include "platform/screen/screen_text.h"

int16_t TableCaracteres() {
  TitrePage(Txt().titre_table);
  platform::clearviewport();
  platform::set_screen_kind(platform::ScreenKind::AnyKey);
  platform::setcolor(COULEUR_TOUCHE);
  // Code 0 ends its own text, so its entry shows no glyph.
  for (int i = 0; i < 256; ++i) Texte(50 * (i / 25) + 1, 14 * (i % 25) + 14, "%3d %c", i, i);
  platform::setcolor(COULEUR_NOTE);
  platform::outtextxy(1, Y_INVITE, Txt().invite_touche);
  platform::wait_for_key();
  return LitTouche();
}
