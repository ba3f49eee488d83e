// The whole program on a hostile INIT.TXT, a hostile gallery and a short key script: the
// start, the keys and the end run through without a crash or a hang, and the files it writes
// read back cleanly. The bytes: two lengths (two bytes each, high byte first) of INIT.TXT and
// of the gallery, their bytes, then the key script.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "common/state/state.h"
#include "fuzz/fuzz_input.h"
#include "gallery/gallery.h"
#include "shell/app.h"
#include "shell/settings.h"

namespace fs = std::filesystem;

namespace {

const std::string& Dossier() {
  static const std::string dossier = [] {
    char modele[] = "/tmp/portrait-fuzz-run-XXXXXX";
    Verifie(mkdtemp(modele) != nullptr);
    return std::string(modele);
  }();
  return dossier;
}

void Ecrit(const std::string& chemin, const std::string& octets) {
  std::FILE* f = std::fopen(chemin.c_str(), "wb");
  Verifie(f != nullptr);
  Verifie(std::fwrite(octets.data(), 1, octets.size(), f) == octets.size());
  std::fclose(f);
}

std::string Lit(const std::string& chemin) {
  std::string octets;
  std::FILE* f = std::fopen(chemin.c_str(), "rb");
  if (f == nullptr) return octets;
  char bloc[4096];
  for (std::size_t n; (n = std::fread(bloc, 1, sizeof bloc, f)) > 0;) octets.append(bloc, n);
  std::fclose(f);
  return octets;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size < 4) return 0;
  const std::size_t l_init = static_cast<std::size_t>(data[0] << 8 | data[1]);
  const std::size_t l_galerie = static_cast<std::size_t>(data[2] << 8 | data[3]);
  if (size < 4 + l_init + l_galerie) return 0;
  const char* octets = reinterpret_cast<const char*>(data) + 4;
  const std::string init(octets, l_init);
  const std::string galerie(octets + l_init, l_galerie);
  const std::string touches(octets + l_init + l_galerie, size - 4 - l_init - l_galerie);
  // Short runs: no waits (a slide show over a day of virtual time), a few keys.
  if (touches.size() > 80 || touches.find("wait") != std::string::npos) return 0;

  const std::string& dir = Dossier();
  for (const auto& e : fs::directory_iterator(dir)) fs::remove_all(e.path());
  Ecrit(dir + "/INIT.TXT", init);
  Ecrit(dir + "/g.qor", galerie);

  const char* polices = std::getenv("PORTRAIT_FONT_DIR");
  std::vector<std::string> mots = {
      "portrait", "--headless", "--dir",
      dir,        "--font-dir", polices != nullptr ? polices : "/usr/share/consolefonts",
      "--keys",   touches,      "g.qor"};
  std::vector<char*> argv;
  for (auto& m : mots) argv.push_back(m.data());
  argv.push_back(nullptr);
  const auto avant = fs::current_path();
  const int statut = app_main(static_cast<int>(mots.size()), argv.data());
  fs::current_path(avant);
  Verifie(statut == 0 || statut == 1 || statut == 2 || statut == 130);
  if (statut != 0) return 0;

  // What a normal end wrote reads back with no correction and no page.
  const Flux relu_init = FluxDe(Lit(dir + "/INIT.TXT"));
  Verifie(relu_init.fichier() != nullptr);
  const LectureInit lecture_init = LitTexteInit(relu_init.fichier());
  Verifie(!lecture_init.debut_corrige && !lecture_init.longueur_corrigee);
  const Flux relu = FluxDe(Lit(dir + "/g.qor"));
  Verifie(relu.fichier() != nullptr);
  const LectureGalerie lecture = LitTexteGalerie(relu.fichier());
  Verifie(lecture.galerie && !lecture.notes);
  for (std::size_t i = 0; i < lecture.valeurs.size(); ++i)
    Verifie(i % 2 == 0 ? NombreAccepte(lecture.valeurs[i]) : BaseAcceptee(lecture.valeurs[i]));
  return 0;
}
