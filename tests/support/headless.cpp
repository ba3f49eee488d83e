/*
 * Runs the program's pages in the test's own process on a headless screen, and gives the result
 * back as pixels or log lines. The usual path is to configure the backend, choose the language,
 * open graphics, run the page, then read the log from its file. The backend, etat and
 * gl_Recensement are global: HeadlessTest resets both states before it opens a screen, Session
 * resets etat. Pixels are read straight from the screen memory.
 */
#include "tests/support/headless.h"

#include <cstdlib>
#include <filesystem>

#include "common/screen/screen.h"
#include "common/screen/textes.h"
#include "common/state/state.h"
#include "plan/plan.h"
#include "platform/process/config.h"
#include "platform/process/log.h"
#include "platform/session/session.h"
#include "portrait/portrait.h"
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
  platform::configure(config(touches));
  // As the program's start does: the platform's words from the texts of the language.
  ChoisitLangue(LangueCourante());
}

Headless::~Headless() {
  // A Session has restored the former current directory by now, since its destructor runs before
  // this one. The error_code forms keep a failed removal from throwing out of the destructor.
  platform::closegraph();
  std::error_code ignore;
  std::filesystem::remove_all(dossier_, ignore);
  std::filesystem::remove(dossier_ + ".log", ignore);
}

platform::Config Headless::config(const std::string& touches) const {
  return config_headless(touches, dossier_ + ".log");
}

std::vector<std::string> Headless::journal(const std::string& prefixe) const {
  // Lines still buffered would be absent from the file read below.
  platform::flush_log();
  std::vector<std::string> lignes;
  for (auto& ligne : read_lines(dossier_ + ".log"))
    if (ligne.rfind(prefixe, 0) == 0) lignes.push_back(std::move(ligne));
  return lignes;
}

int Pixel(int x, int y) {
  return platform::screen_pixels()[y * platform::kScreenWidth + x];
}

int PixelsAllumes() {
  int allumes = 0;
  for (int i = 0; i < platform::kScreenWidth * platform::kScreenHeight; ++i)
    allumes += platform::screen_pixels()[i] != 0;
  return allumes;
}

void HeadlessTest::SetUp() {
  etat = Etat{};
  gl_Recensement = Recensement{};
  gl_Recensement.Nb_PeriodeEntiere.assign(TAILLE_TABLEAUX, 0);
  gl_Recensement.Nb_Periode.assign(TAILLE_TABLEAUX, 0);
  gl_Recensement.Deja.assign(TAILLE_TABLEAUX, 0);
  Ouvre("");
}

void HeadlessTest::TearDown() {
  ecran_.reset();
}

void HeadlessTest::Ouvre(const std::string& touches) {
  // emplace destroys the former Headless first, which closes its screen and removes its folder and
  // log; paths taken from Dossier() before this call no longer exist.
  ecran_.emplace(touches);
  platform::initgraph();
  ASSERT_EQ(platform::graphresult(), platform::grOk)
      << platform::grapherrormsg(platform::graphresult());
}

void HeadlessTest::Ouvre(const platform::Config& config) {
  // ecran_ is kept, so the folder and its files stay, and Journal() still reads the same log path.
  platform::configure(config);
  ChoisitLangue(LangueCourante());
  platform::initgraph();
  ASSERT_EQ(platform::graphresult(), platform::grOk)
      << platform::grapherrormsg(platform::graphresult());
}

std::vector<TexteJournal> HeadlessTest::TextesVisibles() const {
  std::vector<TexteJournal> visibles;
  for (const auto& t : Textes())
    if (t.couleur != 0) visibles.push_back(t);
  return visibles;
}

bool HeadlessTest::Ecrit(const std::string& texte) const {
  // Colour-0 erasures count here too, unlike in Commencant.
  for (const auto& t : Textes())
    if (t.texte == texte) return true;
  return false;
}

std::vector<TexteJournal> HeadlessTest::Commencant(const std::string& prefixe) const {
  std::vector<TexteJournal> trouves;
  for (const auto& t : TextesVisibles())
    if (t.texte.rfind(prefixe, 0) == 0) trouves.push_back(t);
  return trouves;
}

std::string HeadlessTest::Console() const {
  const std::string saut = "\u25D9";
  std::string texte;
  // Outputs are joined with nothing between them; 8 is the length of "console ".
  for (const auto& r : ecran_->journal("console ")) texte += r.substr(8);
  for (auto i = texte.find(saut); i != std::string::npos; i = texte.find(saut, i))
    texte.replace(i, saut.size(), "\n");
  return texte;
}

std::vector<TexteJournal> Trace::depuis(const std::string& debut) const {
  auto tous = textes();
  // With no match the start stays at 0 and the whole list comes back. For texts A, B, A, C and
  // debut A, premier ends at 2 and A, C are given.
  std::size_t premier = 0;
  for (std::size_t i = 0; i < tous.size(); ++i)
    if (tous[i].texte.rfind(debut, 0) == 0) premier = i;
  return {tous.begin() + static_cast<std::ptrdiff_t>(premier), tous.end()};
}

int Trace::compte(const std::string& ligne) const {
  int c = 0;
  for (const auto& l : log) c += l == ligne ? 1 : 0;
  return c;
}

int Trace::compte_debut(const std::string& debut) const {
  int c = 0;
  for (const auto& t : textes()) c += t.texte.rfind(debut, 0) == 0 ? 1 : 0;
  return c;
}

Visite Visiter(int32_t n, int32_t b, const std::string& touches) {
  Visite v;
  v.n = n;
  v.b = b;
  v.log = Filme(touches, [&] { AffichePlan(v.n, v.b); }).log;
  return v;
}

Session::Session(const std::string& touches)
    : Headless(touches), precedent_(std::filesystem::current_path().string()) {
  // precedent_ was taken in the initialiser list, before this change of folder. OuvreGraphique()
  // comes last, so it starts with the fresh etat.
  std::filesystem::current_path(dossier());
  etat = Etat{};
  OuvreGraphique();
}

Session::~Session() {
  // Graphics mode is left while the session's folder is still the current one.
  Ferme();
  std::filesystem::current_path(precedent_);
}

std::vector<std::string> Session::Journal(const std::string& prefixe) {
  Ferme();
  return journal(prefixe);
}

void Session::Ferme() {
  // Journal() and the destructor both come here; the flag keeps graphics mode from being left
  // twice.
  if (ouvert_) FermeGraphique();
  ouvert_ = false;
}
