#include "shell/settings.h"

#include <cstdint>
#include <cstdio>
#include <string>

#include "common/files.h"
#include "common/state.h"
#include "platform/console.h"
#include "platform/text.h"

namespace {

constexpr const char* kNomInit = "INIT.TXT";

void AttendEntree() {
  char reponse[80];
  platform::console_read_line(reponse, sizeof reponse);
}

}  // namespace

bool LitInit() {
  std::FILE* fichier = OuvreLecture(kNomInit);
  if (fichier == nullptr) {
    etat.gl_Nombre = NOMBRE_DEFAUT;
    etat.gl_Base = BASE_DEFAUT;
    etat.gl_DebutAlea = DEBUT_ALEA_DEFAUT;
    etat.gl_LongueurAlea = LONGUEUR_ALEA_DEFAUT;
    etat.gl_Palier1 = PALIER1_DEFAUT;
    etat.gl_Palier2 = PALIER2_DEFAUT;
    etat.gl_Palier3 = PALIER3_DEFAUT;
    return true;
  }

  // Lines 1 to 14, each value taken right after its line; only the even lines count, the
  // odd line's value being replaced at once.
  int32_t* const valeurs[7] = {&etat.gl_Nombre,       &etat.gl_Base,    &etat.gl_DebutAlea,
                               &etat.gl_LongueurAlea, &etat.gl_Palier1, &etat.gl_Palier2,
                               &etat.gl_Palier3};
  bool fin = false;
  for (int ligne = 1; ligne <= 14; ++ligne) {
    char tampon[80];
    const bool lue = LitLigneDos(fichier, tampon, sizeof tampon, fin);
    *valeurs[(ligne - 1) / 2] = lue ? platform::text_to_long(tampon) : 0;

    switch (ligne) {
      case 6:
        if (etat.gl_DebutAlea < 2) {
          platform::console_puts("\nErreur fichier INIT.TXT ligne 5:");
          platform::console_printf(
              "\nLa limite inférieure de l'aléatoire, %ld sera remplacée par 2"_cp,
              static_cast<long>(etat.gl_DebutAlea));
          platform::console_puts("\n<Entrée> pour continuer"_cp);
          etat.gl_DebutAlea = 2;
          AttendEntree();
        }
        break;
      case 8:
        if (static_cast<int64_t>(etat.gl_DebutAlea) + etat.gl_LongueurAlea > NOMBRE_MAX) {
          platform::console_puts("\nErreur fichier INIT.TXT ligne 6:");
          platform::console_printf("\nLa longueur de l'aléatoire, %ld sera remplacée par %ld"_cp,
                                   static_cast<long>(etat.gl_LongueurAlea),
                                   static_cast<long>(NOMBRE_MAX - etat.gl_DebutAlea));
          platform::console_puts("\n<Entrée> pour continuer"_cp);
          etat.gl_LongueurAlea = NOMBRE_MAX - etat.gl_DebutAlea;
          AttendEntree();
        }
        break;
      case 10:
        if (etat.gl_Palier1 == 0) etat.gl_Palier1 = PALIER1_DEFAUT;
        break;
      case 12:
        if (etat.gl_Palier2 == 0) etat.gl_Palier2 = PALIER2_DEFAUT;
        break;
      case 14:
        if (etat.gl_Palier3 == 0) etat.gl_Palier3 = PALIER3_DEFAUT;
        break;
      default:
        break;
    }
  }
  std::fclose(fichier);
  return false;
}

void EcritInit() {
  // The captions are ISO 8859-1: é is 0xE9, ê is 0xEA.
  const auto ligne = [](std::string& texte, const std::string& contenu) {
    texte += contenu;
    texte += "\r\n";
  };
  std::string texte;
  ligne(texte, "Au d\xE9marrage on affiche le nombre:");
  ligne(texte, std::to_string(etat.gl_Nombre));
  ligne(texte, "En base:");
  ligne(texte, std::to_string(etat.gl_Base));
  ligne(texte,
        "D\xE9"
        "but al\xE9"
        "atoire:");
  ligne(texte, std::to_string(etat.gl_DebutAlea));
  ligne(texte,
        "Longueur al\xE9"
        "atoire:");
  ligne(texte, std::to_string(etat.gl_LongueurAlea));
  ligne(texte, "Couleurs :Palier1:");
  ligne(texte, std::to_string(etat.gl_Palier1));
  ligne(texte, "Couleurs :Palier2:");
  ligne(texte, std::to_string(etat.gl_Palier2));
  ligne(texte, "Couleurs :Palier3:");
  ligne(texte, std::to_string(etat.gl_Palier3));
  ligne(texte, "");
  ligne(texte, "Si vous trafiquez ces lignes, gardez leurs leur place.");
  ligne(texte, "Le nombre doit \xEAtre en ligne 2, la base en ligne 4 etc..");
  ligne(texte,
        "Les lignes impaires sont ignor\xE9"
        "es.");
  RemplaceFichier(kNomInit, texte);
}
