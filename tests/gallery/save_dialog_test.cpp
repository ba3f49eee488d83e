// The save dialog in whole headless runs: its page, its one key, the store and the rewrite.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/fixtures.h"
#include "tests/support/journal.h"
#include "tests/support/run.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> Page(bool alt, int k, Paire p) {
  const std::string kk = std::to_string(k);
  return {
      ligne_centree(71, 2, "A T T E N T I O N"),
      ligne_centree(99, 15, "E N R E G I S T R E M E N T"),
      ligne_centree(183, 15,
                    "Vous vous apprêtez à enregistrer " + std::to_string(p.first) + " en base " +
                        std::to_string(p.second)),
      ligne_centree(127, 13,
                    std::string("Vous venez d'appuyer sur ") + (alt ? "<Alt>F" : "<Ctrl>F") + kk),
      ligne_centree(211, 15,
                    std::string("En l'associant avec la touche ") + (alt ? "<Shift>F" : "F") + kk),
      ligne_centree(323, 2, std::string("Bientôt sur ") + (alt ? "<Shift>F" : "F") + kk),
      ligne_centree(239, 2, "Dans votre galerie de portrait"),
      ligne_centree(281, 15, "Pour confirmer l'enregistrement, appuyez sur 'O' ou 'o' (comme oui)"),
      ligne_centree(295, 13, "(Toute autre touche sera considérée comme une annulation)"),
      "text 1 463 13 Appuyez sur une touche (o) pour continuer",
  };
}

// The texts drawn after the first portrait, up to the next portrait.
std::vector<std::string> TextesDeLaPage(const RunResult& run) {
  std::vector<std::string> page;
  int portraits = 0;
  for (const auto& l : log_lines(run, "text ")) {
    if (l.find(" 1 29 ") != std::string::npos && l.find("Base=") != std::string::npos) {
      if (++portraits == 2) break;
      continue;
    }
    if (portraits == 1 && l.find(" A T T E N T I O N") != std::string::npos) page.clear();
    if (portraits == 1) page.push_back(l);
  }
  return page;
}

TEST(EnregistrePortrait, UneToucheUnEnregistrement) {
  // Entry 3 holds (13, 5) and (11, 2); the run ends on a break, so the file holds only what
  // the dialog wrote.
  const std::string galerie = Galerie({{3, Entree{13, 5, 11, 2}}});
  const struct {
    const char* touches;
    bool alt;
    int k;
    std::vector<std::string> lignes_12_a_15;
    bool ecrit;
  } table[] = {
      {"Alt+F3 O", true, 3, {"13", "5", "7", "3"}, true},
      {"Alt+F3 o", true, 3, {"13", "5", "7", "3"}, true},
      {"Ctrl+F3 o", false, 3, {"7", "3", "11", "2"}, true},
      {"Ctrl+F3 Enter", false, 3, {"13", "5", "11", "2"}, false},
      {"Alt+F3 F1", true, 3, {"13", "5", "11", "2"}, false},
      {"Ctrl+F12 Esc", false, 12, {"13", "5", "11", "2"}, false},
  };
  for (const auto& c : table) {
    SCOPED_TRACE(c.touches);
    const std::string dir = make_temp_dir();
    write_file(dir + "/INIT.TXT", InitTxt({7, 3}));
    write_file(dir + "/g.qor", galerie);
    const RunResult run =
        run_program(dir, {"--keys", std::string(c.touches) + " Right Ctrl+C", "g.qor"});
    EXPECT_EQ(run.status, 130);
    EXPECT_EQ(TextesDeLaPage(run), Page(c.alt, c.k, {7, 3}));
    // The dialog's key is not the loop's: the program goes on to the next key.
    EXPECT_EQ(Portraits(run), (std::vector<Paire>{{7, 3}, {7, 3}, {7, 4}}));
    const std::string ecrit = read_file(dir + "/g.qor");
    const auto l = Lignes(ecrit);
    ASSERT_EQ(l.size(), 65u);
    EXPECT_EQ(std::vector<std::string>(l.begin() + 11, l.begin() + 15), c.lignes_12_a_15);
    EXPECT_EQ(ecrit != galerie, c.ecrit);
    fs::remove_all(dir);
  }
}

TEST(EnregistrePortrait, FenetreFermeePendantLaQuestion) {
  // The script ends while the dialog waits: the end sequence writes the table as it stood.
  const std::string dir = make_temp_dir();
  write_file(dir + "/INIT.TXT", InitTxt({7, 3}));
  const std::string galerie = Galerie({{3, Entree{13, 5, 11, 2}}});
  write_file(dir + "/g.qor", galerie);
  const RunResult run = run_program(dir, {"--keys", "Alt+F3", "g.qor"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(read_file(dir + "/g.qor"), galerie);
  fs::remove_all(dir);
}

TEST(EnregistrePortrait, PaireAffecteeTelleQuelle) {
  // A base of 0 is stored and shown as it stands.
  const std::string dir = make_temp_dir();
  write_file(dir + "/INIT.TXT", InitTxt({7, 0}));
  write_file(dir + "/g.qor", Galerie());
  const RunResult run = run_program(dir, {"--keys", "Alt+F11 O Esc", "g.qor"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(TextesDeLaPage(run), Page(true, 11, {7, 0}));
  const auto l = Lignes(read_file(dir + "/g.qor"));
  ASSERT_EQ(l.size(), 65u);
  EXPECT_EQ(l[53], "7");
  EXPECT_EQ(l[54], "0");
  fs::remove_all(dir);
}

TEST(EnregistrePortrait, LesVingtQuatreTouchesPuisUnRedemarrage) {
  // Right before each dialog moves the base: Ctrl+Fk stores (31, 2 + k) in the plain pair of
  // entry k, Alt+Fk stores (31, 14 + k) in its shifted pair.
  const std::string dir = make_temp_dir();
  write_file(dir + "/INIT.TXT", InitTxt({31, 2}));
  write_file(dir + "/g.qor", Galerie());
  std::string touches;
  std::vector<std::string> pages;
  for (const char* modificateur : {"Ctrl", "Alt"}) {
    for (int k = 1; k <= 12; ++k) {
      touches += std::string("Right ") + modificateur + "+F" + std::to_string(k) + " o ";
      pages.push_back(ligne_centree(
          127, 13,
          std::string("Vous venez d'appuyer sur <") + modificateur + ">F" + std::to_string(k)));
    }
  }
  const RunResult run = run_program(dir, {"--keys", touches + "Esc", "g.qor"});
  EXPECT_EQ(run.status, 0);
  std::vector<std::string> vues;
  for (const auto& l : log_lines(run, "text "))
    if (l.find("Vous venez d'appuyer sur ") != std::string::npos) vues.push_back(l);
  EXPECT_EQ(vues, pages);
  const auto l = Lignes(read_file(dir + "/g.qor"));
  ASSERT_EQ(l.size(), 65u);
  for (int k = 1; k <= 12; ++k) {
    const auto i = static_cast<std::size_t>(5 * k - 4);
    EXPECT_EQ((std::vector<std::string>(l.begin() + i, l.begin() + i + 4)),
              (std::vector<std::string>{"31", std::to_string(2 + k), "31", std::to_string(14 + k)}))
        << k;
  }

  // The next start recalls them.
  const RunResult suite = run_program(dir, {"--keys", "F5 Shift+F11 Esc", "g.qor"});
  EXPECT_EQ(suite.status, 0);
  EXPECT_EQ(Portraits(suite), (std::vector<Paire>{{31, 26}, {31, 7}, {31, 25}}));
  fs::remove_all(dir);
}

}  // namespace
