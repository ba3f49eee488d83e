#include "platform/safe_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>

namespace platform {

namespace fs = std::filesystem;

namespace {

using Ecrivain = std::function<bool(int fd)>;

bool EcritTout(int fd, const char* octets, std::size_t taille) {
  while (taille > 0) {
    const ssize_t ecrits = write(fd, octets, taille);
    if (ecrits < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    octets += ecrits;
    taille -= static_cast<std::size_t>(ecrits);
  }
  return true;
}

// The file a name finally points to, through any chain of symbolic links.
bool SuitLiens(const fs::path& depart, fs::path& cible) {
  cible = depart;
  for (int tours = 0; tours < 40; ++tours) {
    std::error_code erreur;
    if (!fs::is_symlink(fs::symlink_status(cible, erreur))) return true;
    const fs::path lien = fs::read_symlink(cible, erreur);
    if (erreur) return false;
    cible = lien.is_absolute() ? lien : cible.parent_path() / lien;
  }
  return false;
}

bool EcritSurPlace(const fs::path& chemin, const Ecrivain& ecrit) {
  const int fd = open(chemin.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  const bool ok = ecrit(fd);
  return close(fd) == 0 && ok;
}

void SynchroniseDossier(const fs::path& dossier) {
  const int fd = open(dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

bool Remplace(const std::string& nom, const Ecrivain& ecrit) {
  if (nom.empty()) return false;
  fs::path cible;
  if (!SuitLiens(nom, cible)) return EcritSurPlace(nom, ecrit);

  struct stat ancien {};
  const bool existe = stat(cible.c_str(), &ancien) == 0;
  // Devices, FIFOs and the like are written to, never replaced.
  if (existe && !S_ISREG(ancien.st_mode)) return EcritSurPlace(cible, ecrit);
  // A file the user may not write stays as it is, as an open for writing would refuse it.
  if (existe && access(cible.c_str(), W_OK) != 0) return false;

  fs::path dossier = cible.parent_path();
  if (dossier.empty()) dossier = ".";
  std::string temporaire = (dossier / ("." + cible.filename().string() + ".XXXXXX")).string();
  const int fd = mkostemp(temporaire.data(), O_CLOEXEC);
  if (fd < 0) return EcritSurPlace(cible, ecrit);

  if (existe) {
    fchmod(fd, ancien.st_mode & 07777);
    if (fchown(fd, ancien.st_uid, ancien.st_gid) != 0) {
      // Another owner cannot be kept without privileges; the file becomes the user's.
    }
  } else {
    const mode_t masque = umask(0);
    umask(masque);
    fchmod(fd, 0666 & ~masque);
  }

  // Once the new bytes have failed to reach the disk, the old file is left as it was.
  if (!ecrit(fd) || fsync(fd) != 0) {
    close(fd);
    unlink(temporaire.c_str());
    return false;
  }
  if (close(fd) != 0) {
    unlink(temporaire.c_str());
    return false;
  }
  if (rename(temporaire.c_str(), cible.c_str()) != 0) {
    unlink(temporaire.c_str());
    return EcritSurPlace(cible, ecrit);
  }
  SynchroniseDossier(dossier);
  return true;
}

}  // namespace

bool replace_file(const std::string& chemin, const std::string& octets) {
  return Remplace(chemin, [&](int fd) { return EcritTout(fd, octets.data(), octets.size()); });
}

bool copy_file(const std::string& source, const std::string& destination) {
  const int entree = open(source.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (entree < 0) return false;
  struct stat st {};
  if (fstat(entree, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(entree);
    return false;
  }
  const bool ok = Remplace(destination, [&](int fd) {
    char bloc[65536];
    for (;;) {
      const ssize_t lus = read(entree, bloc, sizeof bloc);
      if (lus == 0) return true;
      if (lus < 0) {
        if (errno == EINTR) continue;
        return false;
      }
      if (!EcritTout(fd, bloc, static_cast<std::size_t>(lus))) return false;
    }
  });
  close(entree);
  return ok;
}

}  // namespace platform
