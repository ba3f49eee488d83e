#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "common/screen/screen.h"
#include "common/screen/textes.h"
#include "common/state/files.h"
#include "common/state/state.h"
#include "common/state/tirages.h"
#include "gallery/gallery.h"
#include "platform/files/kept_files.h"
#include "platform/files/safe_file.h"
#include "platform/process/clock.h"
#include "platform/process/report.h"
#include "platform/screen/graphics.h"
#include "platform/screen/screen_text.h"
#include "platform/text/text.h"

namespace {

// Lines 61 to 65 of the file.
constexpr const char* kLegende[] = {"", "1 - Nombre pour la touche", "2 - Base pour la touche",
                                    "3 - Nombre pour <Shift> la touche",
                                    "4 - Base pour <Shift> la touche"};
// How long a write waits for another copy's write of the same gallery.
constexpr int kAttenteVerrouMs = 2000;
// How many times a write is made again when another copy's write came between its reading
// and its check.
constexpr int kEssaisSansVerrou = 3;

void Centre(int y, const char* texte) {
  platform::outtextxy(XCentre(texte), y, texte);
}

void PageFichierAbsent() {
  TitrePage(Txt().titre_galerie);
  platform::clearviewport();
  platform::set_screen_kind(platform::ScreenKind::AnyKey);
  platform::setcolor(COULEUR_TITRE);
  Centre(YLigne(5), Txt().galerie_attention);
  platform::setcolor(COULEUR_TITRE);
  Centre(YLigne(11), Txt().galerie_fichier);
  platform::setcolor(COULEUR_NOTE);
  TexteCentre(YLigne(7), Txt().galerie_absent, etat.gl_NomFichier.c_str());
  platform::setcolor(COULEUR_NOTE);
  platform::outtextxy(X_GAUCHE, YLigne(18), Txt().galerie_sortie);
  platform::setcolor(COULEUR_NOTE);
  platform::outtextxy(X_GAUCHE, Y_INVITE, Txt().invite_touche);
  AttendTouche();
}

}  // namespace

void PageFichierIllisible(const std::string& nom, int erreur, bool galerie) {
  TitrePage(galerie ? Txt().titre_galerie : Txt().titre_reglages);
  platform::clearviewport();
  platform::set_screen_kind(platform::ScreenKind::AnyKey);
  platform::setcolor(COULEUR_TITRE);
  Centre(YLigne(5), Txt().galerie_attention);
  if (galerie) {
    platform::setcolor(COULEUR_TITRE);
    Centre(YLigne(11), Txt().galerie_fichier);
  }
  platform::setcolor(COULEUR_NOTE);
  TexteCentre(YLigne(7), Txt().illisible, nom.c_str(), std::strerror(erreur));
  platform::setcolor(COULEUR_NOTE);
  TexteCentre(YLigne(9), "%s", Txt().illisible_garde);
  platform::setcolor(COULEUR_NOTE);
  platform::outtextxy(X_GAUCHE, YLigne(18), Txt().galerie_sortie);
  platform::setcolor(COULEUR_NOTE);
  platform::outtextxy(X_GAUCHE, Y_INVITE, Txt().invite_touche);
  AttendTouche();
}

bool RefuseFichierIllisible(const std::string& nom, int erreur) {
  if (erreur == 0) return false;
  platform::note_write_failure(erreur);
  platform::report_write(nom, false);
  return true;
}

namespace {

// One draw for one error page, seeded by the clock's milliseconds alone.
int TirageDePage() {
  platform::random_seed(static_cast<uint16_t>(platform::clock_hundredths() * 10));
  return platform::random_next();
}

// The error page of line `ligne`: the value `lu` read, the replacement already stored. The
// range shown is the one the reader accepts; a base line that held no number says so, since
// its 0 lies inside that range.
void PageErreur(bool base, bool shift, int ligne, int32_t lu, int32_t remplacement) {
  TitrePage(Txt().titre_galerie);
  platform::clearviewport();
  platform::set_screen_kind(platform::ScreenKind::AnyKey);
  platform::setcolor(COULEUR_TITRE);
  Centre(YLigne(5), Txt().galerie_erreur);
  platform::setcolor(COULEUR_NOTE);
  TexteCentre(YLigne(7), Txt().galerie_ligne, ligne);
  platform::setcolor(COULEUR_NOTE);
  if (base && lu == 0)
    TexteCentre(YLigne(9), "%s", Txt().galerie_sans_nombre);
  else if (base)
    TexteCentre(YLigne(9), Txt().galerie_base_hors, static_cast<long>(lu),
                static_cast<long>(GALERIE_BASE_MAX));
  else
    TexteCentre(YLigne(9), Txt().galerie_nombre_hors, static_cast<long>(lu),
                static_cast<long>(GALERIE_NOMBRE_MAX));
  platform::setcolor(COULEUR_TITRE);
  TexteCentre(YLigne(11), Txt().galerie_revoyez, etat.gl_NomFichier.c_str());
  platform::setcolor(COULEUR_TOUCHE);
  TexteCentre(YLigne(13), shift ? Txt().galerie_touche_shift : Txt().galerie_touche,
              (ligne - 1) / 5 + 1);
  platform::setcolor(COULEUR_TITRE);
  TexteCentre(YLigne(15), base ? Txt().galerie_base_aleatoire : Txt().galerie_nombre_aleatoire,
              static_cast<long>(remplacement));
  platform::setcolor(COULEUR_NOTE);
  platform::outtextxy(X_GAUCHE, YLigne(18), Txt().galerie_sortie);
  platform::setcolor(COULEUR_NOTE);
  platform::outtextxy(X_GAUCHE, Y_INVITE, Txt().invite_touche);
  AttendTouche();
}

struct Lecteur {
  std::FILE* fichier;
  bool fin = false;
  int ligne = 0;

  // One line read into 80 bytes; the text without its line end.
  std::string Ligne() {
    char tampon[80];
    ++ligne;
    if (!LitLigneDos(fichier, tampon, sizeof tampon, fin)) return {};
    std::string texte = tampon;
    if (!texte.empty() && texte.back() == '\n') texte.pop_back();
    return texte;
  }

  // A value line: 0 once the end of the file has been reached, even with digits on it.
  ValeurLue Valeur() {
    ValeurLue lue;
    lue.texte = Ligne();
    lue.ligne = ligne;
    lue.absente = fin;
    if (fin) return lue;
    const std::string& texte = lue.texte;
    lue.valeur = platform::text_to_long(texte.c_str());
    std::size_t i = 0;
    while (i < texte.size() && platform::is_blank(texte[i])) ++i;
    if (i < texte.size() && (texte[i] == '+' || texte[i] == '-')) ++i;
    lue.zero_ecrit = i < texte.size() && texte[i] == '0';
    return lue;
  }
};

// Each returns true when the value read was replaced.
bool LitNombre(const ValeurLue& lue, int32_t& nombre, bool shift) {
  if (NombreAccepte(lue)) {
    nombre = lue.valeur;
    return false;
  }
  nombre = NombreAleatoire(TirageDePage());
  PageErreur(false, shift, lue.ligne, lue.valeur, nombre);
  return true;
}

bool LitBase(const ValeurLue& lue, int32_t& base, int32_t nombre, bool shift) {
  if (BaseAcceptee(lue)) {
    base = lue.valeur;
    return false;
  }
  base = BaseAleatoire(TirageDePage(), nombre);
  PageErreur(true, shift, lue.ligne, lue.valeur, base);
  return true;
}

// Whether this copy stored the pair under key k (moitie 1: with Shift) since it last wrote
// or read the file.
bool PaireChangeeIci(std::size_t k, std::size_t moitie) {
  const EntreeGalerie& ici = etat.gl_Galerie[k];
  const EntreeGalerie& su = etat.galerie_fichier[k];
  const bool differe = moitie == 0
                           ? ici.Nombre != su.Nombre || ici.Base != su.Base
                           : ici.NombreShift != su.NombreShift || ici.BaseShift != su.BaseShift;
  return etat.galerie_changee[k][moitie] || differe;
}

// Another copy of the program may have written the file since this one last read or wrote
// it: every pair this one has not changed since is taken from the file, when it reads as a
// gallery and the pair passes the reader's checks (no page: a bad pair stays as it is here).
// Returns false when the file now holds more than a gallery the writer would write again.
bool FusionneAvecLeFichier(const std::string& chemin) {
  std::FILE* fichier = OuvreLecture(chemin);
  if (fichier == nullptr) return true;
  const LectureGalerie lecture = LitTexteGalerie(fichier);
  std::fclose(fichier);
  if (!lecture.galerie) return false;
  for (std::size_t k = 1; k <= 12; ++k) {
    for (std::size_t moitie = 0; moitie < 2; ++moitie) {
      if (PaireChangeeIci(k, moitie)) continue;
      const ValeurLue& nombre = lecture.valeurs[4 * (k - 1) + 2 * moitie];
      const ValeurLue& base = lecture.valeurs[4 * (k - 1) + 2 * moitie + 1];
      if (!NombreAccepte(nombre) || !BaseAcceptee(base)) continue;
      // Taken from the file, the pair is the file's, not this copy's: a later write of
      // another copy may replace it again.
      for (EntreeGalerie* entree : {&etat.gl_Galerie[k], &etat.galerie_fichier[k]}) {
        (moitie == 0 ? entree->Nombre : entree->NombreShift) = nombre.valeur;
        (moitie == 0 ? entree->Base : entree->BaseShift) = base.valeur;
      }
    }
  }
  return !lecture.notes;
}

// Whether the file holds every pair this copy stored since it last wrote or read it.
bool LeFichierGardeNosPaires(const std::string& chemin) {
  std::FILE* fichier = OuvreLecture(chemin);
  if (fichier == nullptr) return false;
  const LectureGalerie lecture = LitTexteGalerie(fichier);
  std::fclose(fichier);
  for (std::size_t k = 1; k <= 12; ++k) {
    const EntreeGalerie& ici = etat.gl_Galerie[k];
    for (std::size_t moitie = 0; moitie < 2; ++moitie) {
      if (!PaireChangeeIci(k, moitie)) continue;
      const int32_t n = moitie == 0 ? ici.Nombre : ici.NombreShift;
      const int32_t b = moitie == 0 ? ici.Base : ici.BaseShift;
      if (lecture.valeurs[4 * (k - 1) + 2 * moitie].valeur != n ||
          lecture.valeurs[4 * (k - 1) + 2 * moitie + 1].valeur != b)
        return false;
    }
  }
  return true;
}

}  // namespace

bool NombreAccepte(const ValeurLue& lue) {
  return lue.valeur >= 2 && lue.valeur <= GALERIE_NOMBRE_MAX;
}

bool BaseAcceptee(const ValeurLue& lue) {
  if (lue.valeur == 0) return lue.zero_ecrit;
  return lue.valeur > 0 && lue.valeur <= GALERIE_BASE_MAX;
}

LectureGalerie LitTexteGalerie(std::FILE* fichier) {
  LectureGalerie lecture;
  Lecteur lecteur{fichier};
  for (int k = 1; k <= 12; ++k) {
    if (lecteur.Ligne() != "touche F" + std::to_string(k)) lecture.galerie = false;
    for (int champ = 0; champ < 4; ++champ)
      lecture.valeurs[static_cast<std::size_t>(4 * (k - 1) + champ)] = lecteur.Valeur();
  }
  // A missing legend loses nothing; other text there, or after it, is the user's.
  for (const char* legende : kLegende) {
    const std::string ligne = lecteur.Ligne();
    if (lecteur.fin && ligne.empty()) return lecture;
    if (ligne != legende) lecture.notes = true;
  }
  if (std::getc(fichier) != EOF) lecture.notes = true;
  return lecture;
}

void LitGalerie(bool annonce_absent) {
  int erreur = 0;
  std::FILE* fichier = OuvreLecture(CheminFichier(etat.gl_NomFichier), erreur);
  if (fichier == nullptr && erreur != ENOENT) {
    // There but unreadable: the defaults for this run, and the file left as it is.
    etat.galerie_illisible = erreur;
    PageFichierIllisible(etat.gl_NomFichier, erreur, true);
    for (int k = 1; k <= 12; ++k) etat.gl_Galerie[k] = ENTREE_GALERIE_DEFAUT;
    return;
  }
  if (fichier == nullptr) {
    if (annonce_absent) PageFichierAbsent();
    for (int k = 1; k <= 12; ++k) etat.gl_Galerie[k] = ENTREE_GALERIE_DEFAUT;
    // Defaults, not stores: another copy's file, made meanwhile, wins over them.
    etat.galerie_changee = {};
    etat.galerie_fichier = etat.gl_Galerie;
    EcritGalerie();
    return;
  }
  const LectureGalerie lecture = LitTexteGalerie(fichier);
  std::fclose(fichier);

  for (int k = 1; k <= 12; ++k) {
    const auto lue = [&](int champ) -> const ValeurLue& {
      return lecture.valeurs[static_cast<std::size_t>(4 * (k - 1) + champ)];
    };
    EntreeGalerie& entree = etat.gl_Galerie[k];
    // A replaced value is this run's own: no other copy's value will take its place.
    bool remplace = LitNombre(lue(0), entree.Nombre, false);
    remplace = LitBase(lue(1), entree.Base, entree.Nombre, false) || remplace;
    etat.galerie_changee[static_cast<std::size_t>(k)][0] = remplace;
    remplace = LitNombre(lue(2), entree.NombreShift, true);
    remplace = LitBase(lue(3), entree.BaseShift, entree.NombreShift, true) || remplace;
    etat.galerie_changee[static_cast<std::size_t>(k)][1] = remplace;
  }
  etat.galerie_fichier = etat.gl_Galerie;
  etat.galerie_a_sauvegarder = !lecture.galerie || lecture.notes;
}

std::string TexteGalerie() {
  std::string texte;
  const auto ligne = [&texte](const std::string& contenu) {
    texte += contenu;
    texte += "\r\n";
  };
  for (int k = 1; k <= 12; ++k) {
    const EntreeGalerie& entree = etat.gl_Galerie[k];
    ligne("touche F" + std::to_string(k));
    ligne(std::to_string(entree.Nombre));
    ligne(std::to_string(entree.Base));
    ligne(std::to_string(entree.NombreShift));
    ligne(std::to_string(entree.BaseShift));
  }
  for (const char* legende : kLegende) ligne(legende);
  return texte;
}

bool EcritGalerie() {
  // Without a name there is no file to keep: nothing is written, and nothing failed.
  const std::string chemin = CheminFichier(etat.gl_NomFichier);
  if (chemin.empty()) return true;
  if (RefuseFichierIllisible(chemin, etat.galerie_illisible)) return false;
  if (const std::string refus = platform::write_refusal(chemin); !refus.empty()) {
    // Not even a copy of what it points to.
    platform::note_write_failure(refus);
    return platform::report_write(chemin, false);
  }
  // Under the lock no other copy writes between the reading and the writing; it is never
  // held across a wait for a key. Without it the file is merged all the same, and checked
  // after the write for what another copy may have written at that very moment.
  const platform::FileLock verrou(chemin, kAttenteVerrouMs);
  for (int essai = 1;; ++essai) {
    // What the user wrote in the file meanwhile is kept as a copy too.
    platform::refresh_kept_file(chemin);
    if (!FusionneAvecLeFichier(chemin)) etat.galerie_a_sauvegarder = true;
    if (etat.galerie_a_sauvegarder) {
      if (!GardeCopie(chemin)) return false;
      etat.galerie_a_sauvegarder = false;
    }
    if (!SauveFichier(chemin, TexteGalerie())) return false;
    if (essai == kEssaisSansVerrou || LeFichierGardeNosPaires(chemin)) break;
  }
  if (!verrou.held())
    platform::report_note(chemin + " merged without the lock: " + verrou.why_not(),
                          Txt().titre_sans_verrou + chemin);
  etat.galerie_changee = {};
  etat.galerie_fichier = etat.gl_Galerie;
  return true;
}
