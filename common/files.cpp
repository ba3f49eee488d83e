#include "common/files.h"

#include "platform/file_system.h"
#include "platform/platform.h"
#include "platform/safe_file.h"

std::string CheminFichier(const std::string& nom) {
  if (nom == NOM_GALERIE_DEFAUT) return "PORTRAIT.QOR";
  return nom;
}

std::FILE* OuvreLecture(const std::string& chemin) {
  int erreur = 0;
  return OuvreLecture(chemin, erreur);
}

std::FILE* OuvreLecture(const std::string& chemin, int& erreur) {
  return platform::open_for_reading(chemin, erreur);
}

bool LitLigneDos(std::FILE* fichier, char* tampon, int taille, bool& fin) {
  int n = 0;
  while (n < taille - 1) {
    int c = std::getc(fichier);
    if (c == EOF) break;
    if (c == '\r') {
      const int suivant = std::getc(fichier);
      if (suivant == '\n') {
        c = '\n';
      } else if (suivant != EOF) {
        std::ungetc(suivant, fichier);
      }
    }
    tampon[n++] = static_cast<char>(c);
    if (c == '\n') break;
  }
  tampon[n] = '\0';
  if (std::feof(fichier) || std::ferror(fichier)) fin = true;
  return n > 0 || !fin;
}

bool RemplaceFichier(const std::string& chemin, const std::string& octets) {
  return platform::keep_file(chemin, octets);
}

bool CopieFichier(const std::string& source, const std::string& destination) {
  return platform::copy_file_safely(source, destination);
}

bool SauveFichier(const std::string& chemin, const std::string& octets) {
  return platform::report_write(chemin, RemplaceFichier(chemin, octets));
}

int NettoieRestes(const std::string& chemin) {
  return platform::remove_leftovers(chemin);
}
