/*
 * Makes a missing folder, then moves the whole process into it, so the calls stay ahead of any use
 * of relative names.
 */
#include "shell/dossier.h"

#include <filesystem>
#include <system_error>

std::string EntreDansDossier(const std::string& dossier) {
  namespace fs = std::filesystem;
  std::error_code erreur;
  if (!fs::is_directory(dossier, erreur)) {
    fs::create_directories(dossier, erreur);
    if (erreur) return "cannot make the folder " + dossier + ": " + erreur.message();
  }
  fs::current_path(dossier, erreur);
  if (erreur) return "cannot work in the folder " + dossier + ": " + erreur.message();
  return {};
}
