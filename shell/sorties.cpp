#include "shell/sorties.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/files/file_system.h"
#include "platform/process/log.h"
#include "shell/settings.h"

namespace fs = std::filesystem;

namespace {

// Resolves the part of the path that exists and tidies the rest, so it also works for a file not
// yet created. On an error the name is used as given.
fs::path Place(const std::string& nom) {
  std::error_code erreur;
  const fs::path place = fs::weakly_canonical(fs::absolute(nom, erreur), erreur);
  return erreur ? fs::path(nom) : place;
}

// A shot's name: four digits or more, then ".png".
bool NomDeVue(const std::string& nom) {
  // "0001.png" has 8 characters and passes, "001.png" has 7 and fails. The match is exact, so
  // "0001.PNG" is no shot's name.
  constexpr std::size_t kFin = 4;  // ".png"
  if (nom.size() < 4 + kFin || nom.substr(nom.size() - kFin) != ".png") return false;
  for (std::size_t i = 0; i + kFin < nom.size(); ++i)
    if (nom[i] < '0' || nom[i] > '9') return false;
  return true;
}

}  // namespace

// Returns an empty string when the name is accepted. Only the letters of the file name are
// lowered, so the extension must be passed in lower case: "a.PNG" matches ".png".
std::string VerifieExtension(const std::string& option, const std::string& fichier,
                             const std::string& extension) {
  // /dev/stdout stays a device by its name even when the shell sends it to a file.
  if (fichier.rfind("/dev/", 0) == 0) return {};
  const platform::FileStatus etat_fichier = platform::file_status(fichier);
  // Something already there that is not a regular file, such as a pipe, is taken whatever its
  // name.
  if (etat_fichier.exists && !etat_fichier.regular) return {};
  const std::size_t l = extension.size();
  // A name shorter than the extension starts as false, which keeps the loop from indexing before
  // its first character.
  bool bonne = fichier.size() >= l;
  for (std::size_t i = 0; bonne && i < l; ++i) {
    const char c = fichier[fichier.size() - l + i];
    bonne = (c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) == extension[i];
  }
  if (bonne) return {};
  return option + ": the image " + fichier + " must end in " + extension;
}

bool MemeFichier(const std::string& a, const std::string& b) {
  if (a.empty() || b.empty()) return false;
  const platform::FileStatus sa = platform::file_status(a), sb = platform::file_status(b);
  // Device and inode see through links and different spellings. When just one of the two exists
  // they cannot be the same file, and when neither does only their resolved paths can be compared.
  if (sa.exists && sb.exists) return sa.device == sb.device && sa.inode == sb.inode;
  if (sa.exists || sb.exists) return false;
  return Place(a) == Place(b);
}

std::string VerifieSorties(const platform::Config& config, const std::string& image,
                           const std::string& galerie) {
  std::vector<std::string> gardes = {NOM_INIT};
  if (!galerie.empty()) gardes.push_back(galerie);
  const auto garde = [&](const std::string& sortie) -> std::string {
    for (const std::string& g : gardes)
      if (MemeFichier(sortie, g)) return sortie + " is the file " + g;
    return {};
  };

  // The gallery is no output, but the settings file must not be one either.
  if (!galerie.empty() && MemeFichier(galerie, NOM_INIT))
    return "the gallery " + galerie + " is the file " + NOM_INIT;
  if (!image.empty()) {
    if (std::string e = garde(image); !e.empty()) return "--render: " + e;
    if (std::string e = VerifieExtension("--render", image, ".png"); !e.empty()) return e;
  }
  // Two outputs of one run in one file would each spoil the other.
  const std::pair<const char*, std::string> sorties[] = {
      {"--render", image}, {"--log", config.log_file}, {"--gif", config.gif_file}};
  for (std::size_t i = 0; i < std::size(sorties); ++i) {
    for (std::size_t j = i + 1; j < std::size(sorties); ++j) {
      const auto& [option_a, a] = sorties[i];
      const auto& [option_b, b] = sorties[j];
      if (!a.empty() && !b.empty() && (a == b || MemeFichier(a, b)))
        return std::string(option_b) + ": " + b + " is also the file of " + option_a;
    }
  }
  if (!config.shot_dir.empty()) {
    for (const auto& [option, sortie] : sorties) {
      if (sortie.empty()) continue;
      const fs::path place = Place(sortie);
      if (place.parent_path() == Place(config.shot_dir) && NomDeVue(place.filename().string()))
        return "--shot: " + config.shot_dir + " would hold the file of " + option + " " + sortie;
    }
  }
  if (!config.log_file.empty()) {
    if (std::string e = garde(config.log_file); !e.empty()) return "--log: " + e;
  }
  const std::string& dossier = config.shot_dir;
  if (!dossier.empty()) {
    // A shot would replace the file: one already there under a shot's name, or one that
    // would come to have one.
    for (const std::string& g : gardes) {
      const fs::path place = Place(g);
      if (place.parent_path() == Place(dossier) && NomDeVue(place.filename().string()))
        return "--shot: " + dossier + " would hold the file " + g;
    }
    std::error_code erreur;
    for (const auto& entree : fs::directory_iterator(dossier, erreur)) {
      if (!NomDeVue(entree.path().filename().string())) continue;
      if (std::string e = garde(entree.path().string()); !e.empty()) return "--shot: " + e;
    }
    fs::create_directories(dossier, erreur);
    if (!fs::is_directory(dossier))
      return "--shot: cannot create the folder " + dossier + ": " +
             (erreur ? erreur.message() : std::strerror(ENOTDIR));
  }
  if (!config.log_file.empty()) {
    // Opened now for the whole run, without emptying it: the run empties it when it starts.
    if (const std::string raison = platform::open_log(config.log_file); !raison.empty())
      return "--log: cannot create " + config.log_file + ": " + raison;
  }
  return {};
}
