/*
 * Reads and writes the program's files on top of the platform layer. Reading goes through
 * OuvreLecture and then LitLigneDos, line by line; writing goes through SauveFichier, which
 * reports the outcome of RemplaceFichier. GardeCopie sets a numbered backup aside before a file is
 * rewritten, without piling up identical ones.
 */
#include "common/state/files.h"

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/files/file_system.h"
#include "platform/files/kept_files.h"
#include "platform/files/safe_file.h"
#include "platform/process/report.h"

namespace {

// Whether two regular files hold the same bytes.
bool MemeContenu(const std::string& a, const std::string& b) {
  const platform::FileStatus sa = platform::file_status(a), sb = platform::file_status(b);
  if (!sa.regular || !sb.regular || sa.size != sb.size) return false;
  std::FILE* fa = OuvreLecture(a);
  std::FILE* fb = OuvreLecture(b);
  bool meme = fa != nullptr && fb != nullptr;
  while (meme) {
    char ba[65536], bb[65536];
    const std::size_t na = std::fread(ba, 1, sizeof ba, fa);
    const std::size_t nb = std::fread(bb, 1, sizeof bb, fb);
    if (na != nb || std::memcmp(ba, bb, na) != 0) meme = false;
    // A short block ends the comparison. Files of exactly 65536 bytes take a second round, which
    // reads 0 bytes and stops.
    if (na < sizeof ba) break;
  }
  if (fa != nullptr) std::fclose(fa);
  if (fb != nullptr) std::fclose(fb);
  return meme;
}

}  // namespace

// Returns true when nothing needs keeping (no regular file, or an empty one) or when a copy
// exists. The names tried are .bak, then .bak.1 to .bak.99.
bool GardeCopie(const std::string& chemin) {
  const platform::FileStatus fichier = platform::file_status(chemin);
  if (!fichier.regular || fichier.size == 0) return true;
  std::string copie;
  for (int rang = 0; rang < 100; ++rang) {
    copie = chemin + ".bak" + (rang == 0 ? "" : "." + std::to_string(rang));
    if (!platform::file_status(copie, false).exists)
      return platform::report_write(copie, CopieFichier(chemin, copie));
    // An occupied name with the same bytes already serves as the backup; one with other bytes is
    // left alone and the next name is tried.
    if (MemeContenu(chemin, copie)) return true;
  }
  // All hundred names hold something else, so no copy is made and the failure is recorded as
  // EEXIST.
  platform::note_write_failure(EEXIST);
  return platform::report_write(copie, false);
}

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

// taille must be at least 2, as one byte goes to the terminator. fin is only ever set to true, so
// the caller starts it at false. A line too long for the buffer continues at the next call.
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
        // A lone carriage return stays in the text, and the character read after it goes back to
        // the stream.
        std::ungetc(suivant, fichier);
      }
    }
    tampon[n++] = static_cast<char>(c);
    if (c == '\n') break;
  }
  tampon[n] = '\0';
  if (std::feof(fichier) || std::ferror(fichier)) fin = true;
  // A last line without a newline still counts: "ab\r\ncd" gives "ab\n", then "cd" with fin set,
  // and the third call returns false.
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
