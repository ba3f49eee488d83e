/*
 * Loads the start settings from a text file into etat and writes them back in the same line
 * layout. LitInit has LitTexteInit parse and correct the values, shows each correction on the
 * console, then fills etat. Two marks left in etat by the reading steer EcritInit: init_illisible
 * goes to the check that can refuse the write, and init_a_sauvegarder makes it keep a copy first.
 * GardePaireDepart checks the pair, which the parser takes unchecked.
 */
#include "shell/settings.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <string>

#include "common/screen/textes.h"
#include "common/state/files.h"
#include "common/state/state.h"
#include "gallery/gallery.h"
#include "numtheory/modulo.h"
#include "platform/console/console.h"
#include "platform/files/safe_file.h"
#include "platform/process/report.h"
#include "platform/text/text.h"

namespace {

void AttendEntree() {
  char reponse[80];
  platform::console_read_line(reponse, sizeof reponse);
}

}  // namespace

LectureInit LitTexteInit(std::FILE* fichier) {
  // Lines 1 to 14, each value taken right after its line; only the even lines count, the
  // odd line's value being replaced at once.
  LectureInit lecture;
  std::array<int32_t, 7>& v = lecture.valeurs;
  bool fin = false;
  for (int ligne = 1; ligne <= 14; ++ligne) {
    char tampon[80];
    const bool lue = LitLigneDos(fichier, tampon, sizeof tampon, fin);
    v[static_cast<std::size_t>((ligne - 1) / 2)] = lue ? platform::text_to_long(tampon) : 0;

    switch (ligne) {
      case 6:
        if (v[2] < 2) {
          lecture.debut_corrige = true;
          lecture.debut_lu = v[2];
          v[2] = 2;
        }
        break;
      case 8:
        if (static_cast<int64_t>(v[2]) + v[3] > NOMBRE_MAX) {
          lecture.longueur_corrigee = true;
          lecture.longueur_lue = v[3];
          v[3] = NOMBRE_MAX - v[2];
        }
        break;
      case 10:
        if (v[4] == 0) v[4] = PALIER1_DEFAUT;
        break;
      case 12:
        if (v[5] == 0) v[5] = PALIER2_DEFAUT;
        break;
      case 14:
        if (v[6] == 0) v[6] = PALIER3_DEFAUT;
        break;
      default:
        break;
    }
  }
  return lecture;
}

// True only when the file does not exist; an unreadable file also leaves the defaults in etat but
// gives false.
bool LitInit() {
  int erreur = 0;
  std::FILE* fichier = OuvreLecture(NOM_INIT, erreur);
  if (fichier == nullptr) {
    etat.gl_Nombre = NOMBRE_DEFAUT;
    etat.gl_Base = BASE_DEFAUT;
    etat.gl_DebutAlea = DEBUT_ALEA_DEFAUT;
    etat.gl_LongueurAlea = LONGUEUR_ALEA_DEFAUT;
    etat.gl_Palier1 = PALIER1_DEFAUT;
    etat.gl_Palier2 = PALIER2_DEFAUT;
    etat.gl_Palier3 = PALIER3_DEFAUT;
    if (erreur == ENOENT) return true;
    // There but unreadable: no first start, and the file is left as it is.
    etat.init_illisible = erreur;
    PageFichierIllisible(NOM_INIT, erreur, false);
    return false;
  }
  const LectureInit lecture = LitTexteInit(fichier);
  std::fclose(fichier);

  if (lecture.debut_corrige) {
    platform::console_puts(Txt().init_erreur_ligne5);
    platform::console_printf(Txt().init_debut, static_cast<long>(lecture.debut_lu));
    platform::console_puts(Txt().console_entree);
    AttendEntree();
  }
  if (lecture.longueur_corrigee) {
    platform::console_puts(Txt().init_erreur_ligne6);
    platform::console_printf(Txt().init_longueur, static_cast<long>(lecture.longueur_lue),
                             static_cast<long>(lecture.valeurs[3]));
    platform::console_puts(Txt().console_entree);
    AttendEntree();
  }
  // The file still holds the uncorrected values, so EcritInit must copy it before replacing it.
  etat.init_a_sauvegarder = lecture.debut_corrige || lecture.longueur_corrigee;
  int32_t* const valeurs[7] = {&etat.gl_Nombre,       &etat.gl_Base,    &etat.gl_DebutAlea,
                               &etat.gl_LongueurAlea, &etat.gl_Palier1, &etat.gl_Palier2,
                               &etat.gl_Palier3};
  for (std::size_t i = 0; i < 7; ++i) *valeurs[i] = lecture.valeurs[i];
  return false;
}

// The number is settled first, so the base is reduced only by a valid n. A base above n but below
// TAILLE_TABLEAUX stays as it is.
PaireGardee GardePaireDepart(int32_t& n, int32_t& b) {
  if (n < 2 || n > TAILLE_TABLEAUX) {
    n = NOMBRE_DEFAUT;
    b = BASE_DEFAUT;
    return PaireGardee::NombreRemplace;
  }
  if (b < 0 || b >= TAILLE_TABLEAUX) {
    b = static_cast<int32_t>(Residu(b, n));
    return PaireGardee::BaseRamenee;
  }
  return PaireGardee::Telle;
}

std::string TexteInit() {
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
  // The literal is split because a hex escape takes in every hex digit that follows: the b of
  // "but" and the a of "atoire" would join \xE9.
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
  return texte;
}

bool EcritInit() {
  if (RefuseFichierIllisible(NOM_INIT, etat.init_illisible)) return false;
  if (const std::string refus = platform::write_refusal(NOM_INIT); !refus.empty()) {
    // Not even a copy of what it points to.
    platform::note_write_failure(refus);
    return platform::report_write(NOM_INIT, false);
  }
  if (etat.init_a_sauvegarder) {
    // Without a copy nothing is written, and the mark stays set so that the next save tries again.
    // Once the copy is made, later saves skip this step.
    if (!GardeCopie(NOM_INIT)) return false;
    etat.init_a_sauvegarder = false;
  }
  return SauveFichier(NOM_INIT, TexteInit());
}
