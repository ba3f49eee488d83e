#include "common/screen.h"
#include "common/state.h"
#include "pages/pages.h"
#include "platform/graphics.h"
#include "platform/text.h"

namespace {

// Code page 437 arrows.
constexpr int kHaut = 24, kBas = 25, kDroite = 26, kGauche = 27;

void Ligne(int x, int y, int couleur, const char* texte) {
  platform::setcolor(couleur);
  Texte(x, y, "%s", texte);
}

void Titre(int y, const char* texte) {
  platform::setcolor(2);
  TexteCentre(y, "%s", texte);
}

}  // namespace

void PageAide() {
  platform::clearviewport();

  Titre(1, "G E N E R A L");
  platform::setcolor(15);
  Texte(1, 15, "%c %c", kHaut, kBas);
  Ligne(33, 15, 7, "Variation des nombres en continu");
  platform::setcolor(15);
  Texte(1, 29, "%c %c", kGauche, kDroite);
  Ligne(33, 29, 7, "Variation des bases en continu");
  platform::setcolor(15);
  Texte(1, 43, "<Ctrl> %c %c %c %c", kHaut, kBas, kGauche, kDroite);
  Ligne(121, 43, 7, "Variation rapide des premiers et des bases");
  platform::setcolor(15);
  Texte(1, 57, "<Alt>  %c %c %c %c", kHaut, kBas, kGauche, kDroite);
  Ligne(121, 57, 7, "Les nombres deviennent premiers, et les bases à périodes uniques."_cp);
  Ligne(1, 71, 15, "<PgUp><PgDn>");
  Ligne(105, 71, 7, "Variation très rapide des premiers"_cp);
  Ligne(1, 85, 15, "- +");
  Ligne(33, 85, 7, "Variation continue de la base, puis du nombre");
  Ligne(1, 99, 2, "N'hésitez pas à appuyer en continu sur les touches ci-dessus."_cp);
  Ligne(1, 113, 15, "<Fin>");
  Ligne(49, 113, 7, "Affichage du plan, sortie avec ESC ou <Enter>");
  Ligne(1, 127, 7,
        "Les touches ci-dessus permettent alors de situer la base par rapport au nombre");
  Ligne(1, 141, 15, "<Enter>");
  Ligne(65, 141, 7, "Affiche le nombre et la base en cours");

  Titre(169, "A L E A T O I R E");
  Ligne(1, 183, 15, "x ou X");
  Ligne(57, 183, 7, "Affichage aléatoire du nombre et de la base"_cp);
  Ligne(1, 197, 15, "c ou C");
  Ligne(57, 197, 7, "De même avec une période unique"_cp);
  Ligne(1, 211, 15, "v ou V");
  Ligne(57, 211, 7, "Affichage aléatoire d'une base pour un nombre donné"_cp);
  Ligne(1, 225, 7, "La variation aléatoire du nombre admet comme paramètres ceux de INIT.TXT"_cp);
  Ligne(1, 239, 7, "La base varie entre 2 et le premier moins un");
  Ligne(1, 253, 15, "e ou E");
  Ligne(57, 253, 7, "Economiseur d'ecran:ESC pour sortir, <Enter> pour garder nombre et base");

  Titre(281, "E D I T I O N");
  Ligne(1, 295, 7, "Le point décimal"_cp);
  Ligne(137, 295, 15, "[.]");
  Ligne(169, 295, 7, "du pavé numérique passe en mode édition"_cp);
  platform::setcolor(7);
  Texte(1, 309, "On entre alors un nombre entre 2 et %ld,", static_cast<long>(NOMBRE_MAX));
  Ligne(1, 323, 7, "puis une base plus petite que le nombre");
  Ligne(1, 337, 7, "<Entrée> est une touche valide (mémorisation nombre, base)"_cp);

  Titre(365, "P O R T R A I T S");
  Ligne(1, 379, 15, "F1 à F12"_cp);
  Ligne(73, 379, 7, "associés à"_cp);
  Ligne(161, 379, 15, "<Shift>");
  Ligne(225, 379, 7, "(Majuscule) sont une galerie de portraits");
  Ligne(1, 393, 15, "<Ctrl>Fx ou <Alt>Fx");
  Ligne(161, 393, 7, "sauvegardent respectivement Fx ou <Shift>Fx");
  Ligne(1, 421, 15, "h ou H");
  Ligne(57, 421, 7, "affiche cette page d'aide");
  Ligne(1, 435, 15, "<Esc>");
  Ligne(49, 435, 7, "sort du programme");
  Ligne(1, Y_INVITE, 7, "Appuyez sur une touche pour continuer");

  AttendTouche();
}
