// What the program stores, it reads back unchanged: every way a pair reaches the gallery or
// INIT.TXT, followed by a restart.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/fixtures.h"
#include "tests/support/run.h"

namespace fs = std::filesystem;

namespace {

struct Chemin {
  const char* nom;
  Paire depart;
  Reglages reglages;
  const char* touches;
  int ligne;      // the gallery line of the stored number (its base on the next line)
  Paire stockee;  // the pair found there
  Paire finale;   // the pair INIT.TXT keeps
};

Paire PaireA(const std::vector<std::string>& lignes, int ligne) {
  return {std::stoi(lignes.at(static_cast<std::size_t>(ligne - 1))),
          std::stoi(lignes.at(static_cast<std::size_t>(ligne)))};
}

TEST(Relecture, CheminsDeStockagePuisRedemarrage) {
  const Reglages defaut;
  const std::vector<Chemin> table = {
      {"16k8_Enter",
       {5500, 3},
       defaut,
       "wait:0.18 p Enter wait:0.08 p Enter Esc",
       57,
       {5528, 4145},
       {5528, 4145}},
      {"edition_puis_ctrl_f1",
       {50, 7},
       defaut,
       ". \"1013\" Enter \"1\" Enter Ctrl+F1 o Esc",
       2,
       {1013, 1},
       {1013, 1}},
      {"gauche_depuis_1_puis_ins", {1013, 1}, defaut, "Left Ins Esc", 57, {1013, 0}, {1013, 0}},
      {"ctrl_pgdn_a_2", {2, 1}, defaut, "Ctrl+PgDn Ins Esc", 57, {2, 0}, {2, 0}},
      {"bas_garde_la_base", {1013, 1012}, defaut, "Down Ins Esc", 57, {1012, 1012}, {1012, 1012}},
      {"bas_depuis_3", {3, 2}, defaut, "Down Alt+F3 o Esc", 14, {2, 2}, {2, 2}},
      {"premiers_gardent_la_base",
       {13, 5000},
       defaut,
       "Alt+Down Alt+Down Ins Esc",
       57,
       {7, 5000},
       {7, 5000}},
      {"init_seul", {2, 12}, defaut, "Esc", 57, {7, 3}, {2, 12}},
      {"diaporama_Ins", {5400, 3}, {5400, 100}, "e wait:12 Ins Esc", 57, {0, 0}, {0, 0}},
  };
  for (const Chemin& c : table) {
    SCOPED_TRACE(c.nom);
    const std::string dir = make_temp_dir();
    write_file(dir + "/INIT.TXT", InitTxt(c.depart, c.reglages));
    write_file(dir + "/g.qor", Galerie());
    const RunResult premier = run_program(dir, {"--keys", c.touches, "g.qor"});
    ASSERT_EQ(premier.status, 0);
    const std::string galerie = read_file(dir + "/g.qor");
    const std::string init = read_file(dir + "/INIT.TXT");
    ASSERT_GE(Lignes(galerie).size(), 60u) << galerie;
    const Paire stockee = PaireA(Lignes(galerie), c.ligne);
    const std::vector<std::string> lignes_init = Lignes(init);
    ASSERT_GE(lignes_init.size(), 14u);
    const Paire finale = {std::stoi(lignes_init[1]), std::stoi(lignes_init[3])};
    if (c.stockee != Paire{0, 0}) {
      EXPECT_EQ(stockee, c.stockee);
      EXPECT_EQ(finale, c.finale);
    } else {
      // A random pair: it is the one kept, and the one shown at the end.
      EXPECT_EQ(stockee, finale);
      EXPECT_GE(stockee.first, 5400);
    }

    // The next start shows the pair kept, with no error page, and writes the same bytes back.
    const RunResult second = run_program(dir, {"--keys", "Esc", "g.qor"});
    EXPECT_EQ(second.status, 0);
    for (const std::string& ligne : second.log)
      EXPECT_EQ(ligne.find("E R R E U R"), std::string::npos) << ligne;
    EXPECT_EQ(read_file(dir + "/g.qor"), galerie);
    EXPECT_EQ(read_file(dir + "/INIT.TXT"), init);
    fs::remove_all(dir);
  }
}

TEST(Relecture, RemplacementDuLecteurPourLeNombre2) {
  // The reader's own replacement for a pair of the number 2 is kept at the next start.
  const std::string dir = make_temp_dir();
  write_file(dir + "/INIT.TXT", InitTxt({1013, 170}));
  write_file(dir + "/g.qor", Galerie({{4, {2, 5551, 11, 2}}}));
  const RunResult premier = run_program(dir, {"--keys", "Enter Esc", "g.qor"});
  ASSERT_EQ(premier.status, 0);
  EXPECT_EQ(PaireA(Lignes(read_file(dir + "/g.qor")), 17), (Paire{2, 1}));
  const std::string galerie = read_file(dir + "/g.qor");
  const RunResult second = run_program(dir, {"--keys", "Esc", "g.qor"});
  EXPECT_EQ(second.status, 0);
  for (const std::string& ligne : second.log)
    EXPECT_EQ(ligne.find("E R R E U R"), std::string::npos) << ligne;
  EXPECT_EQ(read_file(dir + "/g.qor"), galerie);
  fs::remove_all(dir);
}

}  // namespace
