#include "shell/pointing_loop.h"

#include "common/screen/screen.h"
#include "common/screen/touches.h"
#include "common/state/deplacements.h"
#include "common/state/faits.h"
#include "common/state/lien.h"
#include "common/state/state.h"
#include "numtheory/expansion.h"
#include "pages/pages.h"
#include "platform/input/keyboard.h"
#include "platform/process/title.h"
#include "platform/screen/graphics.h"
#include "portrait/pointing_drawing.h"

namespace {

// The keys that move the pointed residue by one.
constexpr int16_t TOUCHE_RESIDU_MOINS = '<';
constexpr int16_t TOUCHE_RESIDU_PLUS = '>';
constexpr int16_t TOUCHE_PERIODE_ENTIERE = '=';

struct Pointage {
  int32_t n = 0;
  int32_t b = 0;
  platform::ScreenCopy ecran;
  PeriodesDuPortrait periodes;
  int32_t residu = -1;
  bool tenu = false;  // a click or a key holds the residue while the mouse moves on
};

// The period an expansion falls into: its index in the census's order, -1 when it ends.
int32_t PeriodeDe(const Pointage& p, const Developpement& d) {
  if (d.periode == 0) return -1;
  return p.periodes.periode_de[static_cast<std::size_t>(d.entree)];
}

void Dessine(const Pointage& p) {
  platform::restore_screen(p.ecran);
  PalettePointage();
  const Developpement d = DeveloppeFraction(p.n, p.b, p.residu);
  const int32_t id = PeriodeDe(p, d);
  // The census's own dividend for a period it met; a residue whose expansion ends draws as
  // that expansion does.
  const int32_t k = id >= 0 ? p.periodes.dividendes[static_cast<std::size_t>(id)] : p.residu;
  SurlignePeriode(p.n, p.b, k);
  MarqueResidu(p.n, p.residu);
  DessineBandeau(p.n, p.b, p.residu, d);
  DitDeveloppement(p.n, p.b, p.residu, d);
}

// Tab and Shift+Tab: the next or previous period after the one pointed at.
bool PeriodeVoisine(Pointage& p, int pas) {
  const auto nombre = static_cast<int32_t>(p.periodes.dividendes.size());
  if (nombre == 0) return false;
  int32_t id = p.residu > 0 ? PeriodeDe(p, DeveloppeFraction(p.n, p.b, p.residu)) : -1;
  if (id < 0) {
    id = pas > 0 ? 0 : nombre - 1;
  } else {
    id = (id + pas + nombre) % nombre;
  }
  p.residu = p.periodes.dividendes[static_cast<std::size_t>(id)];
  p.tenu = true;
  return true;
}

// A pointer event: false when pointing ends with it.
bool Pointeur(Pointage& p, const platform::PointerEvent& e) {
  using Kind = platform::PointerEvent::Kind;
  switch (e.kind) {
    case Kind::Number:
      // The key script's point:R names the residue itself.
      if (e.x < 1 || e.x >= p.n) return p.residu > 0;
      p.residu = e.x;
      p.tenu = true;
      return true;
    case Kind::Move: {
      if (p.tenu) return true;
      p.residu = ResiduSous(p.n, e.x, e.y);
      return p.residu > 0;
    }
    case Kind::Click:
      p.residu = ResiduSous(p.n, e.x, e.y, e.reach);
      p.tenu = p.residu > 0;
      return p.residu > 0;
  }
  return false;
}

// Pointing until it ends; returns the key to act on, or 0.
int16_t Boucle(Pointage& p) {
  // Found: the title's hint has said enough.
  platform::set_title_hint("");
  // However the pointing ends, the address names the pair alone again.
  struct Adresse {
    explicit Adresse(const Pointage& q) : p(q) {}
    ~Adresse() { DitResiduTenu(p.n, p.b, 0); }
    const Pointage& p;
    Adresse(const Adresse&) = delete;
    Adresse& operator=(const Adresse&) = delete;
  } adresse(p);
  int32_t dessine = -1;  // the residue on screen
  for (;;) {
    if (dessine != p.residu) Dessine(p);
    dessine = p.residu;
    // The page's address follows a held residue, not the mouse passing over.
    DitResiduTenu(p.n, p.b, p.tenu ? p.residu : 0);
    if (!platform::wait_for_key_or_pointer(true)) {
      platform::PointerEvent e;
      bool evenement = false;
      while (platform::take_pointer(e)) {
        evenement = true;
        if (!Pointeur(p, e)) {
          platform::restore_screen(p.ecran);
          return 0;
        }
      }
      // No event: a pair asked for from outside (the page's address), which the main loop
      // shows.
      if (!evenement) {
        platform::restore_screen(p.ecran);
        return 0;
      }
      continue;
    }
    const int16_t touche = LitTouche();
    switch (touche) {
      case TOUCHE_TAB:
        PeriodeVoisine(p, 1);
        break;
      case TOUCHE_SHIFT_TAB:
        PeriodeVoisine(p, -1);
        break;
      case TOUCHE_RESIDU_MOINS:
        p.residu = p.residu > 1 ? p.residu - 1 : p.n - 1;
        p.tenu = true;
        break;
      case TOUCHE_RESIDU_PLUS:
        p.residu = p.residu < p.n - 1 ? p.residu + 1 : 1;
        p.tenu = true;
        break;
      case TOUCHE_PERIODE_ENTIERE:
        PagePeriode(p.n, p.b, p.residu);
        TitrePaire(p.n, p.b);
        dessine = -1;
        break;
      default:
        platform::restore_screen(p.ecran);
        return touche == TOUCHE_ESC ? 0 : touche;
    }
  }
}

Pointage Commence() {
  Pointage p;
  p.n = etat.gl_Nombre;
  p.b = etat.gl_Base;
  p.ecran = platform::copy_screen();
  p.periodes = PeriodesRecensees(p.n, p.b);
  return p;
}

}  // namespace

bool PointageOffert() {
  const int32_t n = etat.gl_Nombre;
  return n >= 2 && n <= TAILLE_TABLEAUX && Reste(etat.gl_Base, n) != 0;
}

int16_t PointeParTouche(int16_t touche) {
  if (!PointageOffert()) return 0;
  Pointage p = Commence();
  if (!PeriodeVoisine(p, touche == TOUCHE_SHIFT_TAB ? -1 : 1)) return 0;
  return Boucle(p);
}

int16_t PointeResidu(int32_t r) {
  if (!PointageOffert() || r < 1 || r >= etat.gl_Nombre) return 0;
  Pointage p = Commence();
  p.residu = r;
  p.tenu = true;
  return Boucle(p);
}

int16_t PointeParPointeur(const platform::PointerEvent& evenement) {
  if (!PointageOffert()) return 0;
  Pointage p = Commence();
  if (!Pointeur(p, evenement)) return 0;
  return Boucle(p);
}

void LegendeSurEcran() {
  platform::set_title_hint("");
  const platform::ScreenCopy ecran = platform::copy_screen();
  PageLegende();
  platform::restore_screen(ecran);
  TitrePaire(etat.gl_Nombre, etat.gl_Base);
}
