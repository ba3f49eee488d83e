#include "tests/support/headless.h"

#include <cstdlib>
#include <filesystem>

#include "common/screen.h"
#include "common/state.h"
#include "platform/graphics.h"
#include "tests/support/run.h"

platform::Config config_headless(const std::string& touches, const std::string& journal) {
  platform::Config config;
  config.headless = true;
  config.keys_script = touches;
  config.log_file = journal;
  if (const char* polices = std::getenv("PORTRAIT_FONT_DIR")) config.font_dir = polices;
  return config;
}

Headless::Headless(const std::string& touches) : dossier_(make_temp_dir()) {
  platform::configure(config_headless(touches, dossier_ + ".log"));
}

Headless::~Headless() {
  platform::closegraph();
  std::error_code ignore;
  std::filesystem::remove_all(dossier_, ignore);
  std::filesystem::remove(dossier_ + ".log", ignore);
}

std::vector<std::string> Headless::journal(const std::string& prefixe) const {
  std::vector<std::string> lignes;
  for (auto& ligne : read_lines(dossier_ + ".log"))
    if (ligne.rfind(prefixe, 0) == 0) lignes.push_back(std::move(ligne));
  return lignes;
}

Session::Session(const std::string& touches)
    : Headless(touches), precedent_(std::filesystem::current_path().string()) {
  std::filesystem::current_path(dossier());
  etat = Etat{};
  OuvreGraphique();
}

Session::~Session() {
  Ferme();
  std::filesystem::current_path(precedent_);
}

std::vector<std::string> Session::Journal(const std::string& prefixe) {
  Ferme();
  return journal(prefixe);
}

void Session::Ferme() {
  if (ouvert_) FermeGraphique();
  ouvert_ = false;
}
