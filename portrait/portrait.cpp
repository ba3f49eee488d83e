#include "portrait/portrait.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "common/screen/screen.h"
#include "common/screen/textes.h"
#include "common/state/faits.h"
#include "common/state/lien.h"
#include "common/state/state.h"
#include "common/state/voie.h"
#include "numtheory/periods.h"
#include "numtheory/primes.h"
#include "platform/channel/channel.h"
#include "platform/console/console.h"
#include "platform/screen/graphics.h"
#include "portrait/pen.h"

// The census's arrays, allocated once at start: every portrait on every screen draws with
// them, and none allocates.
Recensement gl_Recensement;

// Words 0 to 13 give colours 1 to 14; the rest never reach the screen.
const int16_t TabPalettes[4][20] = {
    {0, 54, 9, 9, 9, 9, 7, 0, 0, 4, 4, 24, 52, 36, 63, 62, 0, 0, 0, 0},
    {0, 54, 54, 9, 9, 9, 7, 0, 0, 4, 4, 24, 52, 36, 63, 62, 0, 0, 0, 0},
    {0, 54, 54, 54, 9, 9, 7, 7, 0, 0, 4, 24, 52, 36, 63, 62, 0, 0, 0, 0},
    {0, 54, 0, 54, 0, 9, 7, 54, 9, 0, 36, 24, 52, 36, 63, 62, 0, 0, 0, 0},
};

int NiveauPalette(int32_t n) {
  int niveau = 3;
  if (etat.gl_Palier3 > n) niveau = 2;
  if (etat.gl_Palier2 > n) niveau = 1;
  if (etat.gl_Palier1 > n) niveau = 0;
  return niveau;
}

namespace {

// The page's colour key: the colour of a pixel crossed 0, 1, ... 7 times and 8 times or more,
// climbing the ladder the lines climb, as RGB in the palette just loaded.
void DitEchelle() {
  if (!platform::channel::listening()) return;
  constexpr int kPassagesVus = 8;
  std::string echelle;
  int couleur = 0;
  for (int passages = 0; passages <= kPassagesVus; ++passages) {
    char rgb[8];
    std::snprintf(rgb, sizeof rgb, "%06x", static_cast<unsigned>(platform::palette_rgb(couleur)));
    if (passages > 0) echelle += ';';
    echelle += rgb;
    couleur = TabRecolore[couleur];
  }
  platform::channel::say("ladder", echelle);
}

// The portrait's places: its texts start at x = X_GAUCHE or end at the right edge, on
// these rows of the line grid (the census's rows are in elements.h).
constexpr int Y_NOMBRE = YLigne(0);             // the number: prime, or its factors
constexpr int Y_DETAIL = YLigne(1);             // p - 1's factors, or "not prime"
constexpr int Y_BASE = YLigne(2);               // the base
constexpr int Y_INVERSE = YLigne(3);            // the inverse base
constexpr int Y_GRAINE = YLigne(29);            // the seed
constexpr int Y_PRODUIT_GRAND = YLigne(30);     // the larger of b, inv times its cofactor
constexpr int Y_PRODUIT_PETIT = YLigne(31);     // the smaller one
constexpr int Y_FACTEURS_BASE = YLigne(32);     // the base's factors
constexpr int Y_FACTEURS_INVERSE = YLigne(33);  // the inverse's factors
// The label of residue 0, just above the top of the circle.
constexpr int X_ETIQUETTE_ZERO = CENTRE_X - 3;
constexpr int Y_ETIQUETTE_ZERO = 0;

// "x premier" or "x=factors" at (1, y) in colour 13.
void LigneFacteurs(int y, int32_t x) {
  platform::setcolor(COULEUR_NOTE);
  if (PlusPetitDiviseur(x) == x) {
    Texte(X_GAUCHE, y, Txt().premier, x);
  } else {
    Texte(X_GAUCHE, y, "%d=%s", x, TexteFacteurs(x).c_str());
  }
}

void Etiquettes(int32_t n) {
  platform::setcolor(COULEUR_REPERE);
  Texte(X_ETIQUETTE_ZERO, Y_ETIQUETTE_ZERO, "0");
  platform::setcolor(COULEUR_TEXTE);
  for (int32_t k = 1; k < n; ++k) {
    const Point p = PointEtiquette(k, n);
    Texte(p.x, p.y, "%d", k);
  }
}

// The logarithm line of x (its residue taken to the seed's power) in its colour.
void Logarithme(int32_t y, int32_t x, int32_t g, int32_t e, int32_t n, int32_t L) {
  const int32_t d = Pgcd(n - 1, e);
  int couleur = COULEUR_NOTE;
  bool cloche = false;
  if (L == n - 1) {
    couleur = COULEUR_TITRE;
    if (d != 1) {
      couleur = COULEUR_ALERTE;
      cloche = true;
    }
  } else if (d == 1) {
    couleur = COULEUR_ALERTE;
    cloche = true;
  }
  platform::setcolor(couleur);
  if (cloche) Sonnerie();
  LigneLogarithme(y, x, g, e, n);
}

void Produits(int32_t n, int32_t b, int32_t inv, int32_t L) {
  const int32_t m1 = b < inv ? b : inv;
  const int32_t m2 = b < inv ? inv : b;
  const int32_t q1 = (n - 1) / m1;
  if (q1 * m1 == n - 1 && L == n - 1) {
    if (q1 % 4 == 0 || q1 % 4 == 3) {
      platform::setcolor(COULEUR_ALERTE);
      Sonnerie();
    } else {
      platform::setcolor(COULEUR_TOUCHE);
    }
    TexteDroite(Y_PRODUIT_PETIT, "%d*%d=%d", m1, q1, n - 1);
  }
  const int32_t q2 = (n - 1) / m2;
  if (q2 * m2 == n - 1 && L == n - 1) {
    platform::setcolor(COULEUR_ALERTE);
    Sonnerie();
    TexteDroite(Y_PRODUIT_GRAND, "%d*%d=%d !", m2, q2, n - 1);
  }
}

}  // namespace

FinRecensement Portrait(int32_t n, int32_t b) {
  return Portrait(n, b, VoieChoisie());
}

FinRecensement Portrait(int32_t n, int32_t b, Voie voie) {
  TitrePaire(n, b);
  platform::clearviewport();
  DitPaire(n, b);
  ChargePalette(TabPalettes[NiveauPalette(n)]);
  DitEchelle();

  if (b == 0) {
    platform::setcolor(COULEUR_TOUCHE);
    Texte(X_GAUCHE, Y_BASE, "Base=%dn", n);
  } else {
    platform::setcolor(COULEUR_TITRE);
    Texte(X_GAUCHE, Y_BASE, "Base=%d+%dn", b, n);
  }
  if (b >= 2) LigneFacteurs(Y_FACTEURS_BASE, b);

  if (n < NOMBRE_ETIQUETTES) Etiquettes(n);

  const int32_t inv = BaseInverse(n, b);
  DitFaits(n, b, inv);
  if (inv != 0) {
    platform::setcolor(b < inv ? COULEUR_NOTE : b == inv ? COULEUR_TOUCHE : COULEUR_TEXTE);
    Texte(X_GAUCHE, Y_INVERSE, "BInv=%d+%dn", inv, n);
    LigneFacteurs(Y_FACTEURS_INVERSE, inv);
  }

  int32_t g = 0, e1 = 0, e2 = 0;
  if (PlusPetitDiviseur(n) == n) {
    platform::setcolor(COULEUR_TITRE);
    Texte(X_GAUCHE, Y_NOMBRE, Txt().prem, n);
    platform::setcolor(COULEUR_NOTE);
    Texte(X_GAUCHE, Y_DETAIL, "p-1=%s", TexteFacteurs(n - 1).c_str());
    platform::setcolor(COULEUR_REPERE);
    g = Graine(n);
    Texte(X_GAUCHE, Y_GRAINE, Txt().graine, g);
    // A base whose residue is 0 has neither logarithm nor inverse: its lines are left out.
    // Otherwise the logarithms are those of the residues, which always are powers of g.
    if (b % n != 0) {
      const int32_t L = LongueurPeriode(n, b);
      e1 = LogDiscret(n, g, b % n);
      Logarithme(Y_LOG_BASE, b, g, e1, n, L);
      e2 = LogDiscret(n, g, inv % n);
      Logarithme(Y_LOG_INVERSE, inv, g, e2, n, L);
      Produits(n, b, inv, L);
    }
    ColonneAbondance(n, COULEUR_TITRE);
  } else {
    platform::setcolor(COULEUR_TITRE);
    Texte(X_GAUCHE, Y_NOMBRE, "%d=%s", n, TexteFacteurs(n).c_str());
    platform::setcolor(COULEUR_NOTE);
    Texte(X_GAUCHE, Y_DETAIL, "%s", Txt().non_premier);
  }

  if (b == 0) {
    platform::setcolor(COULEUR_TOUCHE);
    const Point haut = PointResidu(0, n, RayonCercle(n));
    platform::putpixel(haut.x, haut.y, COULEUR_POINT);
    Texte(X_GAUCHE, Y_FIN, "%s", Txt().fin);
    TexteCentre(Y_TOUJOURS_JUSTE, "%s", Txt().toujours_juste);
    DitRecensement(0, 0, true);
    return FinRecensement::Complet;
  }
  const FinRecensement fin = RecensePeriodes(gl_Recensement, voie, n, b, inv, g, e1, e2);
  DitRecensement(gl_Recensement.NoPer, gl_Recensement.LngPer, fin == FinRecensement::Complet);
  return fin;
}
