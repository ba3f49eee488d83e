// Shared by the plan screen and its two analyses of a prime.
#pragma once
#include <cstdint>
#include <vector>

#include "common/screen/screen.h"
#include "portrait/elements.h"

namespace plan {

// The plan's circle is the portrait's small one, whatever the number; its ticks run from
// inside it to beyond it: the base and its inverse to 237, the self-inverse residues and the
// multiples to the portrait's large radius.
constexpr int32_t RAYON_PLAN = RAYON_PETIT;
constexpr int32_t GRADUATION_DEDANS = 215;
constexpr int32_t GRADUATION_BASE = RAYON_PLAN + 17;
constexpr int32_t GRADUATION_LONGUE = RAYON_GRAND;
constexpr int32_t MULTIPLES_MAX = 10;

// The plan's places: the left column's rows (texts from X_GAUCHE) for a prime and for a
// composite, then the right column's (right-aligned) and the bottom rows.
constexpr int Y_NOMBRE = YLigne(0);           // the number, both
constexpr int Y_PREMIER_BASE = YLigne(1);     // a prime's base
constexpr int Y_PREMIER_INVERSE = YLigne(2);  // its inverse
constexpr int Y_PREMIER_UNIQUE = YLigne(3);   // "single period"
constexpr int Y_PREMIER_PRODUIT = YLigne(4);  // b * q = p - 1
constexpr int Y_COMPOSE_FACTEURS = YLigne(1);
constexpr int Y_COMPOSE_BASE = YLigne(2);
constexpr int Y_COMPOSE_INVERSE = YLigne(3);  // or "no inverse"
constexpr int Y_COMPOSE_TOTPER = YLigne(4);
constexpr int Y_MULTIPLES = YLigne(6);  // "Multiples:", then one pair a row
constexpr int YMultiple(int32_t r) {
  return YLigne(7 + static_cast<int>(r));
}
constexpr int Y_GRAINE = YLigne(4);       // right
constexpr int Y_SYMETRIE = YLigne(5);     // right
constexpr int Y_ASYMETRIE = YLigne(6);    // right
constexpr int Y_P_MOINS_UN = YLigne(31);  // right
constexpr int Y_TOUCHES_FONCTION = YLigne(32);

// A single-period base dividing n - 1, with its inverse.
struct PaireMultiple {
  int32_t Multiple;
  int32_t Inverse;
};
// What the plan remembers from one picture to the next while it is on show.
struct EtatPlan {
  // Where the last partial redraw put the two ticks; kept across full redraws, so that after
  // a change of number the old places are blanked as placed on the new circle.
  int32_t AncBase = 0;
  int32_t AncInv = 0;
  // The multiples found by the last full redraw of a prime, in the order found.
  PaireMultiple TabMultiples[MULTIPLES_MAX]{};
  int32_t NbMultiples = 0;
  // li_PerUniq[k] is 1 when k is a single-period base of the prime on show (TAILLE_TABLEAUX
  // entries, allocated when the plan opens).
  std::vector<int16_t> li_PerUniq;
};

// In the current colour: a plain line across the circle at residue k of n, from radius r1
// to radius r2. Drawn in colour 0 it erases a tick.
void TraceGraduation(int32_t n, int32_t k, int32_t r1, int32_t r2);

// The figures about a prime in the right column.
void ColonneDroite(int32_t n);
// Marks every single-period base of n in li_PerUniq[1 .. n-1] and draws its radial line;
// hands each one dividing n - 1 to EtapeMultiple. Stops at once when a key is waiting, and
// then returns false. By the literal routines (an order per base) or the fast path (one
// table of the single-period bases).
bool BalayagePerUniq(EtatPlan& plan, int32_t n);
bool BalayagePerUniqRapide(EtatPlan& plan, int32_t n);
// The composite picture's two sweeps: the self-inverse residues and each residue's share of
// periods as a line toward the centre. Each stops at once when a key is waiting.
void BalayagesComposee(int32_t n);
void BalayagesComposeeRapides(int32_t n);
// Whether the single-period bases are closed under k -> n - k, read from li_PerUniq.
void VerdictSymetrie(int32_t n, const int16_t* li_PerUniq);

// A single-period base k with k * ((n - 1) / k) = n - 1: listed and marked.
void EtapeMultiple(EtatPlan& plan, int32_t n, int32_t k);
// The line offering the listed multiples on the function keys.
void LigneTouchesFonction(const EtatPlan& plan);

}  // namespace plan
