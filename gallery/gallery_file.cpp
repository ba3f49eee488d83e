#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "common/files.h"
#include "common/screen.h"
#include "common/state.h"
#include "gallery/gallery.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/platform.h"
#include "platform/text.h"

namespace {

constexpr const char* kSortie = "A moins de sortir avec <Ctrl>C ou <Ctrl><Pause>";
constexpr const char* kInvite = "Appuyez sur une touche pour continuer";

void Centre(int y, const char* texte) {
  platform::outtextxy(XCentre(texte), y, texte);
}

void PageFichierAbsent() {
  platform::set_caption("galerie");
  platform::clearviewport();
  platform::setcolor(2);
  Centre(71, "======= A T T E N T I O N =======");
  platform::setcolor(2);
  Centre(155, "======= F I C H I E R   P O R T R A I T =======");
  platform::setcolor(13);
  TexteCentre(99, "Le fichier %s n'existe pas, il sera créé"_cp, etat.gl_NomFichier.c_str());
  platform::setcolor(13);
  platform::outtextxy(1, 253, kSortie);
  platform::setcolor(13);
  platform::outtextxy(1, Y_INVITE, kInvite);
  AttendTouche();
}

// One draw for one error page, seeded by the clock's milliseconds alone.
int TirageDePage() {
  platform::random_seed(static_cast<uint16_t>(platform::clock_hundredths() * 10));
  return platform::random_next();
}

// The error page of line `ligne`: the value `lu` read, the largest value allowed, the
// replacement already stored.
void PageErreur(bool base, bool shift, int ligne, int32_t lu, int32_t maximum,
                int32_t remplacement) {
  platform::set_caption("galerie");
  platform::clearviewport();
  platform::setcolor(2);
  Centre(71, "E R R E U R  ! ! !");
  platform::setcolor(13);
  TexteCentre(99, "Ligne %d", ligne);
  platform::setcolor(13);
  TexteCentre(127,
              base ? "La base %ld n'est pas dans la fourchette [2,%ld]"
                   : "Le nombre %ld n'est pas dans la fourchette [2,%ld]",
              static_cast<long>(lu), static_cast<long>(maximum));
  platform::setcolor(2);
  TexteCentre(155, "Revoyez votre fichier %s", etat.gl_NomFichier.c_str());
  platform::setcolor(15);
  TexteCentre(183,
              shift ? "C'est la touche <Shift>F%d qui est concernée"_cp
                    : "C'est la touche F%d qui est concernée"_cp,
              (ligne - 1) / 5 + 1);
  platform::setcolor(2);
  TexteCentre(211,
              base ? "Une base aléatoire sera choisie : %ld"_cp
                   : "Un nombre aléatoire sera choisi : %ld"_cp,
              static_cast<long>(remplacement));
  platform::setcolor(13);
  platform::outtextxy(1, 253, kSortie);
  platform::setcolor(13);
  platform::outtextxy(1, Y_INVITE, kInvite);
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
  int32_t Valeur() {
    const std::string texte = Ligne();
    return fin ? 0 : platform::text_to_long(texte.c_str());
  }
};

void LitNombre(Lecteur& lecteur, int32_t& nombre, bool shift) {
  const int32_t v = lecteur.Valeur();
  if (v >= 2 && v <= NOMBRE_MAX) {
    nombre = v;
    return;
  }
  nombre = NombreAleatoire(TirageDePage());
  PageErreur(false, shift, lecteur.ligne, v, NOMBRE_MAX, nombre);
}

void LitBase(Lecteur& lecteur, int32_t& base, int32_t nombre, bool shift) {
  const int32_t v = lecteur.Valeur();
  if (v >= 2 && v <= nombre - 1) {
    base = v;
    return;
  }
  base = BaseAleatoire(TirageDePage(), nombre);
  PageErreur(true, shift, lecteur.ligne, v, nombre - 1, base);
}

// A file that did not read as a gallery is copied to NAME.bak before it is first replaced,
// or to NAME.bak.1, NAME.bak.2, ... when that name is taken: an older copy is one of the
// user's files too. Returns false when it should be kept but could not be.
bool GardeCopie(const std::string& chemin) {
  struct stat st {};
  if (stat(chemin.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size == 0) return true;
  for (int rang = 0; rang < 100; ++rang) {
    const std::string copie = chemin + ".bak" + (rang == 0 ? "" : "." + std::to_string(rang));
    struct stat prise {};
    if (lstat(copie.c_str(), &prise) != 0) return CopieFichier(chemin, copie);
  }
  return false;
}

}  // namespace

int32_t NombreAleatoire(int r) {
  const double part = static_cast<double>(r) / 32768.0 * etat.gl_LongueurAlea;
  const int64_t n = static_cast<int64_t>(etat.gl_DebutAlea) + static_cast<int64_t>(part);
  if (n < 2) return 2;
  if (n > NOMBRE_MAX) return NOMBRE_MAX;
  return static_cast<int32_t>(n);
}

int32_t BaseAleatoire(int r, int32_t n) {
  if (n < 3) return 1;
  const auto t = static_cast<int32_t>(static_cast<double>(r) / 32768.0 * n);
  return t % (n - 2) + 2;
}

void LitGalerie() {
  std::FILE* fichier = OuvreLecture(CheminFichier(etat.gl_NomFichier));
  if (fichier == nullptr) {
    PageFichierAbsent();
    for (int k = 1; k <= 12; ++k) etat.gl_Galerie[k] = ENTREE_GALERIE_DEFAUT;
    EcritGalerie();
    return;
  }

  Lecteur lecteur{fichier};
  bool galerie = true;
  for (int k = 1; k <= 12; ++k) {
    if (lecteur.Ligne() != "touche F" + std::to_string(k)) galerie = false;
    EntreeGalerie& entree = etat.gl_Galerie[k];
    LitNombre(lecteur, entree.Nombre, false);
    LitBase(lecteur, entree.Base, entree.Nombre, false);
    LitNombre(lecteur, entree.NombreShift, true);
    LitBase(lecteur, entree.BaseShift, entree.NombreShift, true);
  }
  std::fclose(fichier);
  etat.galerie_a_sauvegarder = !galerie;
}

void EcritGalerie() {
  const std::string chemin = CheminFichier(etat.gl_NomFichier);
  if (chemin.empty()) return;
  if (etat.galerie_a_sauvegarder) {
    if (!GardeCopie(chemin)) return;
    etat.galerie_a_sauvegarder = false;
  }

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
  ligne("");
  ligne("1 - Nombre pour la touche");
  ligne("2 - Base pour la touche");
  ligne("3 - Nombre pour <Shift> la touche");
  ligne("4 - Base pour <Shift> la touche");
  RemplaceFichier(chemin, texte);
}
