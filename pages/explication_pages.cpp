// The pages that explain the picture: the whole period of a pointed residue, the legend.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "common/screen/explications.h"
#include "common/screen/screen.h"
#include "common/screen/textes.h"
#include "common/screen/touches.h"
#include "numtheory/expansion.h"
#include "pages/pages.h"
#include "platform/screen/graphics.h"
#include "platform/screen/screen_text.h"

namespace {

constexpr int LIGNES_PAR_PAGE = 32;  // rows 1 to 435; the prompt on the last row
constexpr int LARGEUR = 78;          // characters of a row from x = 1
constexpr int COLONNE_PHRASE = 20;   // the legend's sentences, after their labels

struct Rangee {
  int couleur;
  int colonne;  // of the text; -1 centred
  std::string texte;
  std::string libelle;  // the legend's label, at column 0
};

// Shows pages of rows until a key other than PgDn and PgUp; that key is discarded.
void Feuillette(const char* legende_titre, const std::vector<Rangee>& rangees) {
  const int pages =
      std::max(1, (static_cast<int>(rangees.size()) + LIGNES_PAR_PAGE - 1) / LIGNES_PAR_PAGE);
  int page = 0;
  for (;;) {
    TitrePage(legende_titre);
    platform::clearviewport();
    platform::set_screen_kind(platform::ScreenKind::AnyKey);
    for (int i = 0; i < LIGNES_PAR_PAGE; ++i) {
      const auto k = static_cast<std::size_t>(page * LIGNES_PAR_PAGE + i);
      if (k >= rangees.size()) break;
      const Rangee& r = rangees[k];
      const int y = YLigne(i);
      if (!r.libelle.empty()) {
        platform::setcolor(COULEUR_TOUCHE);
        Texte(X_GAUCHE, y, "%s", r.libelle.c_str());
      }
      platform::setcolor(r.couleur);
      if (r.colonne < 0) {
        TexteCentre(y, "%s", r.texte.c_str());
      } else if (!r.texte.empty()) {
        Texte(XColonne(r.colonne), y, "%s", r.texte.c_str());
      }
    }
    platform::setcolor(COULEUR_NOTE);
    Texte(X_GAUCHE, Y_INVITE, Txt().explication->invite_pages, page + 1, pages);
    // PgDn on the last page and PgUp on the first draw nothing again.
    for (;;) {
      const int16_t touche = LitTouche();
      if (touche != TOUCHE_PGDN && touche != TOUCHE_PGUP) return;
      const int suivante = touche == TOUCHE_PGDN ? page + 1 : page - 1;
      if (suivante >= 0 && suivante < pages) {
        page = suivante;
        break;
      }
    }
  }
}

// The digits from `debut`, `nombre` of them, wrapped to rows of the page's width: in groups
// of ten up to base 36, one space apart above.
void AjouteChiffres(std::vector<Rangee>& rangees, const Developpement& d, int32_t b, int32_t debut,
                    int32_t nombre) {
  std::string ligne;
  const bool groupes = SeparateurChiffres(b)[0] == '\0';
  for (int32_t i = 0; i < nombre; ++i) {
    std::string piece = TexteChiffre(d.chiffres[static_cast<std::size_t>(debut + i)], b);
    const bool espace = !ligne.empty() && (!groupes || i % 10 == 0);
    if (ligne.size() + (espace ? 1 : 0) + piece.size() > static_cast<std::size_t>(LARGEUR)) {
      rangees.push_back({COULEUR_TOUCHE, 0, ligne, ""});
      ligne.clear();
    } else if (espace) {
      ligne += ' ';
    }
    ligne += piece;
  }
  if (!ligne.empty()) rangees.push_back({COULEUR_TOUCHE, 0, ligne, ""});
}

}  // namespace

void PagePeriode(int32_t n, int32_t b, int32_t r) {
  const TextesExplication& t = *Txt().explication;
  const Developpement d = DeveloppeFraction(n, b, r);
  std::vector<Rangee> rangees;
  rangees.push_back(
      {COULEUR_TITRE, -1,
       Formate(t.titre_periode, static_cast<long>(r), static_cast<long>(n), static_cast<long>(b)),
       ""});
  rangees.push_back(
      {COULEUR_TEXTE, 0,
       Formate(t.longueurs, static_cast<long>(d.periode), static_cast<long>(d.preperiode)), ""});
  if (d.preperiode > 0) {
    rangees.push_back(
        {COULEUR_TEXTE, 0, Formate(t.preperiode, static_cast<long>(d.preperiode)), ""});
    AjouteChiffres(rangees, d, b, 0, d.preperiode);
  }
  if (d.periode > 0) {
    rangees.push_back({COULEUR_TEXTE, 0, Formate(t.periode, static_cast<long>(d.periode)), ""});
    AjouteChiffres(rangees, d, b, d.preperiode, d.periode);
  } else {
    rangees.push_back({COULEUR_TEXTE, 0, t.fin, ""});
  }
  Feuillette(t.legende_page_periode, rangees);
}

void PageLegende() {
  const TextesExplication& t = *Txt().explication;
  std::vector<Rangee> rangees;
  for (std::size_t i = 0; i < t.lignes_legende; ++i) {
    const LigneLegende& l = t.legende[i];
    switch (l.sorte) {
      case LigneLegende::Titre:
        // A title near the end of a page opens the next one instead.
        while (rangees.size() % LIGNES_PAR_PAGE > LIGNES_PAR_PAGE - 6)
          rangees.push_back({COULEUR_TEXTE, 0, "", ""});
        rangees.push_back({COULEUR_TITRE, -1, l.phrase, ""});
        break;
      case LigneLegende::Libelle:
        rangees.push_back({COULEUR_TEXTE, COLONNE_PHRASE, l.phrase, l.libelle});
        break;
      case LigneLegende::Suite:
        rangees.push_back({COULEUR_TEXTE, COLONNE_PHRASE, l.phrase, ""});
        break;
      case LigneLegende::Vide:
        // No blank row at the top of a page.
        if (rangees.size() % LIGNES_PAR_PAGE != 0) rangees.push_back({COULEUR_TEXTE, 0, "", ""});
        break;
    }
  }
  Feuillette(t.legende_titre, rangees);
}
