// A piece of the program run by hand: a headless screen in graphics mode, a key script and a
// log, in a folder of its own that is the current directory meanwhile.
#pragma once
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "shell/screen.h"
#include "shell/state.h"
#include "tests/support/run.h"

class Session {
 public:
  explicit Session(const std::string& touches = "") {
    dossier_ = make_temp_dir();
    precedent_ = std::filesystem::current_path().string();
    std::filesystem::current_path(dossier_);
    etat = Etat{};
    platform::Config config;
    config.headless = true;
    config.keys_script = touches;
    config.log_file = dossier_ + ".log";
    if (const char* polices = std::getenv("PORTRAIT_FONT_DIR")) config.font_dir = polices;
    platform::configure(config);
    OuvreGraphique();
  }
  ~Session() {
    Ferme();
    std::filesystem::current_path(precedent_);
    std::error_code ignore;
    std::filesystem::remove_all(dossier_, ignore);
    std::filesystem::remove(dossier_ + ".log", ignore);
  }
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  const std::string& dossier() const { return dossier_; }
  std::string chemin(const std::string& nom) const { return dossier_ + "/" + nom; }

  // Leaves graphics mode and gives the log lines that begin with prefixe.
  std::vector<std::string> Journal(const std::string& prefixe = "") {
    Ferme();
    std::ifstream entree(dossier_ + ".log");
    std::vector<std::string> lignes;
    for (std::string ligne; std::getline(entree, ligne);)
      if (ligne.rfind(prefixe, 0) == 0) lignes.push_back(ligne);
    return lignes;
  }

 private:
  void Ferme() {
    if (ouvert_) FermeGraphique();
    ouvert_ = false;
  }
  std::string dossier_;
  std::string precedent_;
  bool ouvert_ = true;
};
