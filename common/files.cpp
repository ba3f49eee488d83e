/*
 * Opens files for reading, reads their lines with DOS or Unix ends, and passes writing, copying
 * and clean-up on to the platform layer. Reading reports its cause through an errno value given
 * back to the caller, while the reason for a failed write is asked for separately through
 * RaisonEchec. A stream opened here belongs to the caller, who closes it.
 */
#include "common/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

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
  // Set first, so that an empty path counts as a missing file.
  erreur = ENOENT;
  if (chemin.empty()) return nullptr;
  // Non-blocking, so that a FIFO or a terminal given as a file name never stalls the start.
  const int fd = open(chemin.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    // A name that no file can have is a missing file too.
    erreur = (errno == ENOTDIR || errno == ENAMETOOLONG) ? ENOENT : errno;
    return nullptr;
  }
  struct stat st {};
  // Opening a directory read-only succeeds, so it has to be refused here.
  if (fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
    // Read before close, which may change errno. The zeroed st keeps S_ISDIR false when fstat
    // itself failed.
    erreur = S_ISDIR(st.st_mode) ? EISDIR : errno;
    close(fd);
    return nullptr;
  }
  std::FILE* fichier = fdopen(fd, "rb");
  if (fichier == nullptr) {
    erreur = errno;
    // A failed fdopen leaves the descriptor ours to close; after a success, fclose on the stream
    // closes it.
    close(fd);
    return nullptr;
  }
  erreur = 0;
  return fichier;
}

// "AB\r\nC" gives "AB\n", then "C" with fin set and still true, then false. fin is never cleared
// here, so the caller starts it at false; taille must be at least 2 to advance.
bool LitLigneDos(std::FILE* fichier, char* tampon, int taille, bool& fin) {
  int n = 0;
  // One byte stays free for the final zero; a longer line continues at the next call.
  while (n < taille - 1) {
    int c = std::getc(fichier);
    if (c == EOF) break;
    if (c == '\r') {
      const int suivant = std::getc(fichier);
      if (suivant == '\n') {
        c = '\n';
      } else if (suivant != EOF) {
        // A lone carriage return is kept as text, and the character after it goes back to be read
        // next.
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

// Unlike RemplaceFichier, also hands the path and the outcome to report_write, whose answer is
// returned.
bool SauveFichier(const std::string& chemin, const std::string& octets) {
  return platform::report_write(chemin, RemplaceFichier(chemin, octets));
}

std::string RaisonEchec() {
  return platform::last_write_failure();
}

int NettoieRestes(const std::string& chemin) {
  return platform::remove_leftovers(chemin);
}
