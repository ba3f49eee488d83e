// The main key loop: one key, one change of the pair or one page, then the portrait again.
#include "shell/keyloop.h"

#include <cstdint>

#include "common/screen/screen.h"
#include "common/screen/textes.h"
#include "common/screen/textes_question.h"
#include "common/screen/touches.h"
#include "common/state/deplacements.h"
#include "common/state/lien.h"
#include "common/state/state.h"
#include "common/state/tirages.h"
#include "gallery/gallery.h"
#include "numtheory/periods.h"
#include "numtheory/primes.h"
#include "pages/pages.h"
#include "pages/question_fraction.h"
#include "plan/plan.h"
#include "platform/input/keyboard.h"
#include "platform/process/clock.h"
#include "platform/process/title.h"
#include "platform/screen/graphics.h"
#include "platform/screen/screen_text.h"
#include "portrait/portrait.h"
#include "shell/pointing_loop.h"

namespace {

constexpr int16_t TOUCHE_QUESTION = '/';

void Redessine() {
  Portrait(etat.gl_Nombre, etat.gl_Base);
}

void Descend16k8(int32_t& n) {
  while (n % 16 != 8 && n > 8) --n;
}

// Ctrl+PgUp: the numbers 16k + 8 upward, each with the bases n / 4 - 1, then 3n / 4 - 1.
void Pas16k8Haut() {
  int32_t& n = etat.gl_Nombre;
  int32_t& b = etat.gl_Base;
  if (n % 16 != 8) {
    Monte16k8(n);
    b = n / 4 - 1;
  } else if (b == n / 4 - 1) {
    b = (3 * n) / 4 - 1;
  } else if (n < NOMBRE_MAX) {
    ++n;
    Monte16k8(n);
    b = n / 4 - 1;
  } else {
    b = (3 * n) / 4 - 1;
  }
}

// Ctrl+PgDn: the same walk downward, the base 3n / 4 - 1 first.
void Pas16k8Bas() {
  int32_t& n = etat.gl_Nombre;
  int32_t& b = etat.gl_Base;
  if (n % 16 != 8) {
    Descend16k8(n);
    b = (3 * n) / 4 - 1;
  } else if (b == (3 * n) / 4 - 1) {
    b = n / 4 - 1;
  } else if (n > 8) {
    --n;
    Descend16k8(n);
    b = (3 * n) / 4 - 1;
  } else {
    b = 1;
  }
}

// i and I: the inverse base, or a page saying there is none; that page's key is the last.
void BaseInverseOuPage() {
  const int32_t n = etat.gl_Nombre;
  const int32_t b = etat.gl_Base;
  const int32_t inverse = BaseInverse(n, b);
  if (inverse != 0) {
    etat.gl_Base = inverse;
    return;
  }
  TitrePage(Txt().titre_sans_inverse);
  platform::clearviewport();
  platform::set_screen_kind(platform::ScreenKind::AnyKey);
  platform::setcolor(COULEUR_TITRE);
  TexteCentre(YLigne(5), "%s", Txt().aie_titre);
  platform::setcolor(COULEUR_TOUCHE);
  if (Reste(b, n) != 0)
    TexteCentre(YLigne(9), Txt().sans_inverse, static_cast<long>(b), static_cast<long>(n));
  else
    TexteCentre(YLigne(9), Txt().sans_inverse_multiple, static_cast<long>(b), static_cast<long>(n));
  etat.derniere_touche = LitTouche();
}

// x, c and v: one pair or one base drawn at random, after a reseed.
void NombreEtBaseAuHasard() {
  Reseme();
  etat.gl_Nombre = NombreAleatoire(platform::random_next());
  etat.gl_Base = BaseAleatoire(platform::random_next(), etat.gl_Nombre);
}
void PremierEtBaseAuHasard() {
  Reseme();
  const int32_t n = PremierSuivant(NombreAleatoire(platform::random_next()), 1);
  etat.gl_Nombre = n;
  etat.gl_Base = BasePerUniqInv(n, BaseAleatoire(platform::random_next(), n), 1);
}
void BaseAuHasard() {
  Reseme();
  etat.gl_Base = BaseAleatoire(platform::random_next(), etat.gl_Nombre);
}

// The gallery keys: recall (Fk, Shift+Fk) and the save dialog (Ctrl+Fk, Alt+Fk).
// Returns false when the code is none of them.
bool ToucheFonction(int16_t code) {
  if (const int k = NumeroFonction(code, TOUCHES_F)) {
    etat.gl_Nombre = etat.gl_Galerie[k].Nombre;
    etat.gl_Base = etat.gl_Galerie[k].Base;
  } else if (const int ks = NumeroFonction(code, TOUCHES_SHIFT_F)) {
    etat.gl_Nombre = etat.gl_Galerie[ks].NombreShift;
    etat.gl_Base = etat.gl_Galerie[ks].BaseShift;
  } else if (const int kc = NumeroFonction(code, TOUCHES_CTRL_F)) {
    EnregistrePortrait(0, static_cast<int16_t>(kc), etat.gl_Nombre, etat.gl_Base);
  } else if (const int ka = NumeroFonction(code, TOUCHES_ALT_F)) {
    EnregistrePortrait(1, static_cast<int16_t>(ka), etat.gl_Nombre, etat.gl_Base);
  } else {
    return false;
  }
  Redessine();
  return true;
}

// "/": the portrait of the fraction typed, pointed at its residue. Returns the key that ended
// the pointing, or 0.
int16_t Question() {
  platform::set_title_hint("");
  const ReponseFraction r = QuestionFraction(etat.gl_Nombre, etat.gl_Base);
  if (!r.nouvelle) return 0;
  etat.gl_Nombre = r.n;
  etat.gl_Base = r.b;
  Redessine();
  return PointeResidu(r.residu);
}

// One key of the table. Keys outside it change nothing and draw nothing.
void Dispatche(int16_t code) {
  etat.derniere_touche = code;
  int32_t& n = etat.gl_Nombre;
  int32_t& b = etat.gl_Base;
  switch (code) {
    case TOUCHE_ENTREE:  // the same pair again
      break;
    case TOUCHE_CTRL_E:
    case 'p':
    case 'P':
      ModeAleatoire(true, true);
      return;
    case 'E':
      ModeAleatoire(true, false);
      return;
    case 'e':
      ModeAleatoire(false, false);
      return;
    case '.':
      ModeEdition(n, b);
      break;
    case 'a':
    case 'A':
      etat.derniere_touche = TableCaracteres();
      break;
    case 'c':
    case 'C':
      PremierEtBaseAuHasard();
      break;
    case 'h':
    case 'H':
      PageAide();
      break;
    case 'i':
    case 'I':
      BaseInverseOuPage();
      break;
    case 'v':
    case 'V':
      BaseAuHasard();
      break;
    case 'x':
    case 'X':
      NombreEtBaseAuHasard();
      break;
    case TOUCHE_CTRL_PGUP:
      Pas16k8Haut();
      break;
    case TOUCHE_CTRL_PGDN:
      Pas16k8Bas();
      break;
    case TOUCHE_FIN:
      AffichePlan(n, b);
      break;
    case TOUCHE_INS:
      GardeSousF12(n, b);
      platform::show_title_note(TxtQuestion().range);
      break;
    case TOUCHE_TAB:
    case TOUCHE_SHIFT_TAB:
      // Pointing puts the screen back: the key that ends it is acted on as from here.
      if (const int16_t suite = PointeParTouche(code)) Dispatche(suite);
      return;
    case '?':
      LegendeSurEcran();
      return;
    case TOUCHE_QUESTION:
      if (const int16_t suite = Question()) Dispatche(suite);
      return;
    default:
      if (Deplace(code, n, b) == Deplacement::Aucun) {
        ToucheFonction(code);
        return;
      }
      break;
  }
  Redessine();
}

// Points at residue r mod n of the pair on show, then acts on the key that ended the
// pointing; PointeResidu itself leaves residue 0 alone.
void PointeEtAgit(int32_t r) {
  if (const int16_t suite = PointeResidu(r % etat.gl_Nombre)) Dispatche(suite);
}

}  // namespace

void BoucleTouches(int32_t residu) {
  // The page's address at the start, its pair already taken, points as --point does.
  const int32_t demande = PrendResiduDemande();
  PointeEtAgit(demande != 0 ? demande : residu);
  for (;;) {
    if (platform::key_waiting()) {
      Dispatche(LitTouche());
    }
    // The last key is tested before any wait, so a page closed with Esc ends the loop.
    if (etat.derniere_touche == TOUCHE_ESC) break;
    if (platform::key_waiting()) continue;
    // A pair asked for from outside the keys (the page's address) is shown as a key would.
    if (PrendPaireDemandee(etat.gl_Nombre, etat.gl_Base)) {
      Redessine();
      // An address with a residue opens pointed there.
      PointeEtAgit(PrendResiduDemande());
      continue;
    }
    if (!PointageOffert()) {
      platform::wait_for_key_or_request();
      continue;
    }
    // On a portrait the mouse and a tap point at residues; they are no keys.
    platform::PointerEvent evenement;
    if (!platform::wait_for_key_or_pointer(true) && platform::take_pointer(evenement)) {
      if (const int16_t suite = PointeParPointeur(evenement)) Dispatche(suite);
    }
  }
}
