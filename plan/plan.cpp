// The plan: the base and its inverse among all the residues of the number, with a key loop
// of its own.
#include "plan/plan.h"

#include <cstdio>
#include <new>
#include <vector>

#include "common/screen/screen.h"
#include "common/screen/textes.h"
#include "common/screen/touches.h"
#include "common/state/deplacements.h"
#include "common/state/faits.h"
#include "common/state/state.h"
#include "common/state/voie.h"
#include "numtheory/periods.h"
#include "numtheory/primes.h"
#include "pages/pages.h"
#include "plan/plan_internal.h"
#include "platform/console/console.h"
#include "platform/input/keyboard.h"
#include "platform/screen/graphics.h"
#include "platform/text/text.h"
#include "portrait/pen.h"
#include "portrait/portrait.h"

namespace plan {

// Both ends come from the same PointResidu call form, so a second call with the same n, k and
// radii retraces the same segment; erasing a tick relies on this.
void TraceGraduation(int32_t n, int32_t k, int32_t r1, int32_t r2) {
  const Point debut = PointResidu(k, n, r1);
  const Point fin = PointResidu(k, n, r2);
  platform::moveto(debut.x, debut.y);
  platform::lineto(fin.x, fin.y);
}

}  // namespace plan

namespace {

using plan::EtatPlan;
using plan::TraceGraduation;
using plan::Y_COMPOSE_BASE, plan::Y_COMPOSE_FACTEURS, plan::Y_COMPOSE_INVERSE,
    plan::Y_COMPOSE_TOTPER, plan::Y_NOMBRE, plan::Y_P_MOINS_UN, plan::Y_PREMIER_BASE,
    plan::Y_PREMIER_INVERSE, plan::Y_PREMIER_PRODUIT, plan::Y_PREMIER_UNIQUE;

// 15 characters blank a label of the left column, 120 x 8 pixels.
constexpr int LARGEUR_ETIQUETTE = 15;

bool EstPremier(int32_t n) {
  return PlusPetitDiviseur(n) == n;
}

// Drawing and erasing both go through here, so their radii match. The caller sets the colour
// first.
void TickBaseInv(int32_t n, int32_t k) {
  TraceGraduation(n, k, plan::GRADUATION_BASE, plan::GRADUATION_DEDANS);
}

// Blanks the two ticks of the last partial redraw, both before any new tick is drawn: a new
// base tick on the old inverse's place would otherwise be wiped out.
void EffaceAnciennes(EtatPlan& plan, int32_t n, int32_t b, int32_t inv) {
  // The background colour stays in force on return: callers must set a colour before they draw.
  platform::setcolor(COULEUR_FOND);
  TickBaseInv(n, plan.AncBase);
  TickBaseInv(n, plan.AncInv);
  // Stored only after the old places are blanked. An absent inverse is stored as 0, so the next
  // redraw blanks residue 0 for it.
  plan.AncBase = b;
  plan.AncInv = inv;
}

// Colour of the inverse's label, not of its tick. With n = 15: base 4 is its own inverse
// (COULEUR_TOUCHE), base 8 has inverse 2 (COULEUR_TEXTE), base 2 has inverse 8 (COULEUR_NOTE).
int CouleurInvComposee(int32_t b, int32_t inv) {
  if (b == inv) return COULEUR_TOUCHE;
  return b > inv ? COULEUR_TEXTE : COULEUR_NOTE;
}

int CouleurInvPremier(int32_t b, int32_t inv) {
  if (b == inv) return COULEUR_ALERTE;
  return b > inv ? COULEUR_TEXTE : COULEUR_NOTE;
}

// The base tick with the inverse's label and tick, or "Pas d'inverse".
void MarquesComposee(int32_t n, int32_t b, int32_t inv) {
  // An inverse of 0 means there is none, as for base 6 with n = 15, which share the factor 3.
  if (inv != 0) {
    platform::setcolor(COULEUR_TOUCHE);
    TickBaseInv(n, b);
    platform::setcolor(CouleurInvComposee(b, inv));
    Texte(X_GAUCHE, Y_COMPOSE_INVERSE, Txt().plan_base_inv, static_cast<long>(inv));
    // Drawn after the base's tick: when b == inv both fall on the same line, and this colour is
    // the one left showing.
    platform::setcolor(b == inv ? COULEUR_ALERTE : COULEUR_TITRE);
    TickBaseInv(n, inv);
  } else {
    platform::setcolor(COULEUR_REPERE);
    TickBaseInv(n, b);
    platform::setcolor(COULEUR_TEXTE);
    Texte(X_GAUCHE, Y_COMPOSE_INVERSE, "%s", Txt().plan_pas_inverse);
  }
}

// TotPer, how many non-zero residues lie on periods in base b, and its share of n - 1 as a bar.
void TotPerComposee(int32_t n, int32_t b) {
  const int32_t TotPer = PartiePureMoinsUn(n, b);
  platform::setcolor(COULEUR_NOTE);
  Texte(X_GAUCHE, Y_COMPOSE_TOTPER, "TotPer=%ld", static_cast<long>(TotPer));
  // The cast comes before the division, which would otherwise truncate. With n = 15 and b = 10,
  // only 5 and 10 lie on periods: 2 / 14 fills a seventh of the bar.
  BarreJauge(static_cast<double>(TotPer) / (n - 1));
}

void PartielleComposee(EtatPlan& plan, int32_t n, int32_t b) {
  // Each label is blanked before it is rewritten, or a shorter number would leave the last digits
  // of a longer one behind.
  Efface(Y_COMPOSE_BASE, LARGEUR_ETIQUETTE);
  platform::setcolor(COULEUR_TITRE);
  Texte(X_GAUCHE, Y_COMPOSE_BASE, "Base=%ld", static_cast<long>(b));
  const int32_t inv = BaseInverse(n, b);
  EffaceAnciennes(plan, n, b, inv);
  Efface(Y_COMPOSE_INVERSE, LARGEUR_ETIQUETTE);
  MarquesComposee(n, b, inv);
  Efface(Y_COMPOSE_TOTPER, LARGEUR_ETIQUETTE);
  TotPerComposee(n, b);
}

void ImageComposee(EtatPlan& plan, int32_t n, int32_t b) {
  platform::clearviewport();
  platform::setcolor(COULEUR_TITRE);
  Texte(X_GAUCHE, Y_NOMBRE, Txt().plan_nombre, static_cast<long>(n));
  platform::setcolor(COULEUR_NOTE);
  Texte(X_GAUCHE, Y_COMPOSE_FACTEURS, "n=%s", TexteFacteurs(n).c_str());
  platform::setcolor(COULEUR_TITRE);
  Texte(X_GAUCHE, Y_COMPOSE_BASE, "Base=%ld", static_cast<long>(b));
  // Labels and ticks go up before the sweeps, so the pair is on show while they run.
  MarquesComposee(n, b, BaseInverse(n, b));
  TotPerComposee(n, b);

  if (VoieLitterale())
    plan::BalayagesComposee(n);
  else
    plan::BalayagesComposeeRapides(n);
  // Runs even when a key cut the sweeps short. It puts the ticks back over the sweeps' lines,
  // which cross the same radii at self-inverse residues, and records their places for the next
  // move.
  PartielleComposee(plan, n, b);
}

void PartiellePremier(EtatPlan& plan, int32_t n, int32_t b) {
  Efface(Y_PREMIER_BASE, LARGEUR_ETIQUETTE);
  Efface(Y_PREMIER_INVERSE, LARGEUR_ETIQUETTE);
  // This row and the product's are written only for some bases, so they must be blanked even when
  // nothing replaces them.
  Efface(Y_PREMIER_UNIQUE, LARGEUR_ETIQUETTE);
  Efface(Y_PREMIER_PRODUIT, LARGEUR_ETIQUETTE);
  platform::setcolor(COULEUR_TITRE);
  Texte(X_GAUCHE, Y_PREMIER_BASE, Txt().plan_base, static_cast<long>(b));
  const int32_t inv = BaseInverse(n, b);
  EffaceAnciennes(plan, n, b, inv);
  platform::setcolor(COULEUR_TOUCHE);
  TickBaseInv(n, b);
  platform::setcolor(CouleurInvPremier(b, inv));
  Texte(X_GAUCHE, Y_PREMIER_INVERSE, Txt().plan_base_inv, static_cast<long>(inv));
  platform::setcolor(b == inv ? COULEUR_ALERTE : COULEUR_TITRE);
  TickBaseInv(n, inv);

  // Base 0 has its labels and ticks by now; going on would divide by zero below.
  if (b == 0) return;
  if (LongueurPeriode(n, b) == n - 1) {
    platform::setcolor(COULEUR_REPERE);
    Texte(X_GAUCHE, Y_PREMIER_UNIQUE, "%s", Txt().plan_periode_unique);
    // This colour, or the one of the other branch, also serves the products below, which thus show
    // whether the base has a single period.
    platform::setcolor(COULEUR_TOUCHE);
  } else {
    platform::setcolor(COULEUR_REPERE);
  }
  // The integer quotient multiplies back to n - 1 only when b divides it. With n = 7, b = 2 gives
  // 2*3=6, while b = 5 gives q = 1 and writes nothing.
  int32_t q = (n - 1) / b;
  if (b * q == n - 1)
    Texte(X_GAUCHE, Y_PREMIER_PRODUIT, "%ld*%ld=%ld", static_cast<long>(b), static_cast<long>(q),
          static_cast<long>(n - 1));
  // Same row as the base's product, without a clash: for b from 1 to n - 1, both b and inv divide
  // n - 1 only when b is 1 or n - 1, its own inverse, and the text is then the same.
  if (inv != 0) {
    q = (n - 1) / inv;
    if (inv * q == n - 1)
      Texte(X_GAUCHE, Y_PREMIER_PRODUIT, "%ld*%ld=%ld", static_cast<long>(inv),
            static_cast<long>(q), static_cast<long>(n - 1));
  }
}

void ImagePremier(EtatPlan& plan, int32_t n, int32_t b) {
  platform::clearviewport();
  platform::setcolor(COULEUR_TITRE);
  Texte(X_GAUCHE, Y_NOMBRE, Txt().plan_premier, static_cast<long>(n));
  platform::setcolor(COULEUR_NOTE);
  TexteDroite(Y_P_MOINS_UN, "p-1=%s", TexteFacteurs(n - 1).c_str());
  platform::setcolor(COULEUR_TITRE);
  Texte(X_GAUCHE, Y_PREMIER_BASE, Txt().plan_base, static_cast<long>(b));
  platform::setcolor(COULEUR_TOUCHE);
  TickBaseInv(n, b);

  const int32_t inv = BaseInverse(n, b);
  platform::setcolor(b >= inv ? COULEUR_TEXTE : COULEUR_NOTE);
  if (inv != 0) {
    Texte(X_GAUCHE, Y_PREMIER_INVERSE, Txt().plan_base_inv, static_cast<long>(inv));
    platform::setcolor(b == inv ? COULEUR_ALERTE : COULEUR_TITRE);
    TickBaseInv(n, inv);
  }
  if (LongueurPeriode(n, b) == n - 1) {
    platform::setcolor(COULEUR_REPERE);
    Texte(X_GAUCHE, Y_PREMIER_UNIQUE, "%s", Txt().plan_periode_unique);
  }

  plan::ColonneDroite(n);
  // Emptied before the sweep, or the function keys would still offer the multiples of the previous
  // picture.
  plan.NbMultiples = 0;
  const bool complet =
      VoieLitterale() ? plan::BalayagePerUniq(plan, n) : plan::BalayagePerUniqRapide(plan, n);
  plan::LigneTouchesFonction(plan);
  // Only after a full sweep: the verdict compares entries k and n - k, and a sweep cut short
  // leaves the far end of the table stale. With n = 7 the bases are 3 and 5, whose opposites 4 and
  // 2 are unmarked: antisymmetric.
  if (complet) plan::VerdictSymetrie(n, plan.li_PerUniq.data());
  PartiellePremier(plan, n, b);
}

}  // namespace

void AffichePlan(int32_t& n, int32_t& b) {
  // Deplace changes n and b in place, so Esc needs these copies.
  const int32_t NombreEntree = n;
  const int32_t BaseEntree = b;
  EtatPlan plan;
  try {
    // Allocated once for every number visited; the sweeps write up to index n - 1, so n must not
    // exceed TAILLE_TABLEAUX.
    plan.li_PerUniq.assign(TAILLE_TABLEAUX, 0);
  } catch (const std::bad_alloc&) {
    platform::clearviewport();
    platform::console_printf(Txt().erreur_allocation, "li_PerUniq");
    std::fprintf(stderr, Txt().erreur_allocation_utf8, "li_PerUniq");
    // The program ends here, as a failed start does.
    throw FinProgramme{1};
  }

  bool complet = true;
  for (;;) {
    TitrePaire(n, b, Txt().titre_plan);
    if (complet) {
      if (EstPremier(n))
        ImagePremier(plan, n, b);
      else
        ImageComposee(plan, n, b);
    } else if (EstPremier(n)) {
      PartiellePremier(plan, n, b);
    } else {
      PartielleComposee(plan, n, b);
    }
    DitFaitsPlan(n, b, BaseInverse(n, b));
    platform::setcolor(COULEUR_NOTE);
    Texte(X_GAUCHE, Y_INVITE, "%s", Txt().invite_touche_plan);
    while (!platform::key_waiting()) platform::wait_for_key();
    // A key that interrupted a sweep is still queued, so the wait above ends at once and that key
    // is read here as the command.
    const int16_t touche = LitTouche();

    // The default for the next pass: help and unrecognised keys lead to a full redraw, and only a
    // move of the base lowers it.
    complet = true;
    switch (touche) {
      case TOUCHE_ENTREE:
      case TOUCHE_FIN:
        return;
      case TOUCHE_ESC:
        n = NombreEntree;
        b = BaseEntree;
        return;
      case 'H':
      case 'h':
        PageAide();
        break;
      default:
        if (const Deplacement d = Deplace(touche, n, b); d != Deplacement::Aucun) {
          // A move of the base alone redraws only the ticks and the labels.
          complet = d == Deplacement::Nombre;
          break;
        }
        // F1 to F10 on a prime: leave with the chosen multiple, or the base as it stands.
        if (const int k = NumeroFonction(touche, TOUCHES_F); k >= 1 && k <= 10 && EstPremier(n)) {
          // F1 takes entry 0. With three multiples listed, F5 fails this test and leaves with b
          // unchanged.
          if (k - 1 < plan.NbMultiples) b = plan.TabMultiples[k - 1].Multiple;
          return;
        }
        break;
    }
  }
}
