#include "common/screen.h"
#include "numtheory/primes.h"
#include "pages/pages.h"
#include "platform/graphics.h"
#include "platform/platform.h"
#include "platform/screen_text.h"
#include "platform/text.h"

namespace {

// Code page 437 arrows.
constexpr int kHaut = 24, kBas = 25, kDroite = 26, kGauche = 27;

void Ligne(int x, int y, int couleur, const char* texte) {
  platform::setcolor(couleur);
  Texte(x, y, "%s", texte);
}

void Titre(int y, const char* texte) {
  platform::setcolor(COULEUR_TITRE);
  TexteCentre(y, "%s", texte);
}

}  // namespace

void PageAide() {
  platform::set_caption("aide");
  platform::clearviewport();
  platform::set_screen_kind(platform::ScreenKind::AnyKey);

  Titre(1, "G E N E R A L");
  platform::setcolor(COULEUR_TOUCHE);
  Texte(1, 15, "%c %c", kHaut, kBas);
  Ligne(33, 15, COULEUR_TEXTE, "Variation des nombres en continu");
  platform::setcolor(COULEUR_TOUCHE);
  Texte(1, 29, "%c %c", kGauche, kDroite);
  Ligne(33, 29, COULEUR_TEXTE, "Variation des bases en continu");
  platform::setcolor(COULEUR_TOUCHE);
  Texte(1, 43, "<Ctrl> %c %c %c %c", kHaut, kBas, kGauche, kDroite);
  Ligne(121, 43, COULEUR_TEXTE, "Variation rapide des premiers et des bases");
  platform::setcolor(COULEUR_TOUCHE);
  Texte(1, 57, "<Alt>  %c %c %c %c", kHaut, kBas, kGauche, kDroite);
  Ligne(121, 57, COULEUR_TEXTE,
        "Les nombres deviennent premiers, et les bases à périodes uniques."_cp);
  Ligne(1, 71, COULEUR_TOUCHE, "<PgUp><PgDn>");
  Ligne(105, 71, COULEUR_TEXTE, "Variation très rapide des premiers"_cp);
  Ligne(1, 85, COULEUR_TOUCHE, "- +");
  Ligne(33, 85, COULEUR_TEXTE, "Variation continue de la base, puis du nombre");
  Ligne(1, 99, COULEUR_TITRE, "N'hésitez pas à appuyer en continu sur les touches ci-dessus."_cp);
  Ligne(1, 113, COULEUR_TOUCHE, "<Fin>");
  Ligne(49, 113, COULEUR_TEXTE, "Affichage du plan, sortie avec ESC ou <Enter>");
  Ligne(1, 127, COULEUR_TEXTE,
        "Les touches ci-dessus permettent alors de situer la base par rapport au nombre");
  Ligne(1, 141, COULEUR_TOUCHE, "<Enter>");
  Ligne(65, 141, COULEUR_TEXTE, "Affiche le nombre et la base en cours");

  Titre(169, "A L E A T O I R E");
  Ligne(1, 183, COULEUR_TOUCHE, "x ou X");
  Ligne(57, 183, COULEUR_TEXTE, "Affichage aléatoire du nombre et de la base"_cp);
  Ligne(1, 197, COULEUR_TOUCHE, "c ou C");
  Ligne(57, 197, COULEUR_TEXTE, "De même avec une période unique"_cp);
  Ligne(1, 211, COULEUR_TOUCHE, "v ou V");
  Ligne(57, 211, COULEUR_TEXTE, "Affichage aléatoire d'une base pour un nombre donné"_cp);
  Ligne(1, 225, COULEUR_TEXTE,
        "La variation aléatoire du nombre admet comme paramètres ceux de INIT.TXT"_cp);
  Ligne(1, 239, COULEUR_TEXTE, "La base varie entre 2 et le premier moins un");
  Ligne(1, 253, COULEUR_TOUCHE, "e ou E");
  Ligne(57, 253, COULEUR_TEXTE,
        "Economiseur d'ecran:ESC pour sortir, <Enter> pour garder nombre et base");

  Titre(281, "E D I T I O N");
  Ligne(1, 295, COULEUR_TEXTE, "Le point décimal"_cp);
  Ligne(137, 295, COULEUR_TOUCHE, "[.]");
  Ligne(169, 295, COULEUR_TEXTE, "du pavé numérique passe en mode édition"_cp);
  platform::setcolor(COULEUR_TEXTE);
  Texte(1, 309, "On entre alors un nombre entre 2 et %ld,", static_cast<long>(NOMBRE_MAX));
  Ligne(1, 323, COULEUR_TEXTE, "puis une base plus petite que le nombre");
  Ligne(1, 337, COULEUR_TEXTE, "<Entrée> est une touche valide (mémorisation nombre, base)"_cp);

  Titre(365, "P O R T R A I T S");
  Ligne(1, 379, COULEUR_TOUCHE, "F1 à F12"_cp);
  Ligne(73, 379, COULEUR_TEXTE, "associés à"_cp);
  Ligne(161, 379, COULEUR_TOUCHE, "<Shift>");
  Ligne(225, 379, COULEUR_TEXTE, "(Majuscule) sont une galerie de portraits");
  Ligne(1, 393, COULEUR_TOUCHE, "<Ctrl>Fx ou <Alt>Fx");
  Ligne(161, 393, COULEUR_TEXTE, "sauvegardent respectivement Fx ou <Shift>Fx");
  Ligne(1, 421, COULEUR_TOUCHE, "h ou H");
  Ligne(57, 421, COULEUR_TEXTE, "affiche cette page d'aide");
  Ligne(1, 435, COULEUR_TOUCHE, "<Esc>");
  Ligne(49, 435, COULEUR_TEXTE, "sort du programme");
  Ligne(1, Y_INVITE, COULEUR_TEXTE, "Appuyez sur une touche pour continuer");

  AttendTouche();
}
