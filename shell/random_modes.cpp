// The continuous random mode (the slide show of e, E, p, P and Ctrl+E) and the reseed.
#include <cstdint>

#include "common/screen/screen.h"
#include "common/screen/touches.h"
#include "common/state/deplacements.h"
#include "common/state/state.h"
#include "common/state/tirages.h"
#include "gallery/gallery.h"
#include "platform/input/keyboard.h"
#include "platform/process/clock.h"
#include "platform/screen/graphics.h"
#include "portrait/portrait.h"
#include "shell/keyloop.h"

namespace {

// The highest number the 16k + 8 rule reaches from 5500: 5512 + 8 would be 5520, and from
// 5520 a step of +8 gives 5528. Without this bound a number from 5516 up that is not of the
// form 16k + 8 would climb by 8 at every picture, past the work arrays.
constexpr int32_t PLAFOND_16K8 = 5528;
// A step of -8 from 8 would give the number 0, which no routine accepts.
constexpr int32_t PLANCHER_16K8 = 2;

// The pair just drawn at random moves to a number 16k + 8 and one of its bases n / 4 - 1 or
// 3n / 4 - 1, with a step of 8 or none at random.
void Regle16k8(int32_t& n, int32_t& b) {
  if (n % 16 == 8) return;
  Monte16k8(n);
  if (platform::random_next() < 16384) {
    b = (3 * n) / 4 - 1;
    if (platform::random_next() >= 16384 && n + 8 <= PLAFOND_16K8) {
      n += 8;
      b += 6;
    }
  } else {
    b = n / 4 - 1;
    if (platform::random_next() >= 16384 && n - 8 >= PLANCHER_16K8) {
      n -= 8;
      b -= 2;
    }
  }
}

// The pause between two pictures, on the whole-second clock; true when a key cut it short.
bool Pause() {
  const int64_t t0 = platform::clock_seconds();
  while (platform::clock_seconds() < t0 + 5) {
    if (platform::key_waiting()) return true;
    platform::wait_for_key_until((t0 + 5) * 1000);
  }
  return platform::key_waiting();
}

}  // namespace

void Reseme() {
  const int r = platform::random_next();
  platform::random_seed(static_cast<uint16_t>(r + platform::clock_hundredths() * 10));
}

void ModeAleatoire(bool nombre_fixe, bool regle_16k8) {
  const int32_t nombre_sauve = etat.gl_Nombre;
  const int32_t base_sauvee = etat.gl_Base;
  for (;;) {
    Reseme();
    if (!nombre_fixe) etat.gl_Nombre = NombreAleatoire(platform::random_next());
    etat.gl_Base = BaseAleatoire(platform::random_next(), etat.gl_Nombre);
    if (regle_16k8) Regle16k8(etat.gl_Nombre, etat.gl_Base);
    Portrait(etat.gl_Nombre, etat.gl_Base);
    if (platform::key_waiting() || Pause()) break;
  }
  // The key that ends the show is consumed: it is the last key, not a command.
  const int16_t touche = LitTouche();
  etat.derniere_touche = touche;
  if (touche == TOUCHE_ESC) {  // back to the pair of before the show, and the loop ends
    etat.gl_Nombre = nombre_sauve;
    etat.gl_Base = base_sauvee;
  } else if (touche == TOUCHE_ENTREE || touche == TOUCHE_INS) {
    GardeSousF12(etat.gl_Nombre, etat.gl_Base);
    Portrait(etat.gl_Nombre, etat.gl_Base);
  }
}
