// A write that fails is told: a line on the standard error naming the file and the system's
// reason, a beep, the window title, and the exit status of the run.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/process/title.h"
#include "tests/support/fixtures.h"
#include "tests/support/run.h"

namespace fs = std::filesystem;

namespace {

struct Cas {
  const char* nom;
  std::vector<std::string> dossiers;  // made in the run's folder before the run
  std::string galerie;                // the gallery name given
  const char* touches;
  int statut;
  std::string erreurs;  // the standard error, $ standing for the run's folder
  const char* titre;    // what the title says is not saved
};

std::string Remplace(std::string texte, const std::string& dir) {
  for (std::size_t p; (p = texte.find('$')) != std::string::npos;) texte.replace(p, 1, dir);
  return texte;
}

TEST(EcrituresRatees, DitesEtStatut) {
  const std::string long_nom(300, 'g');
  const std::vector<Cas> table = {
      // A first start: the welcome page, the help page, the missing gallery's page.
      {"init_est_un_dossier",
       {"INIT.TXT"},
       "g.qor",
       "Enter Enter Enter Esc",
       1,
       "portrait: INIT.TXT not saved: Is a directory\n",
       " - non enregistré : INIT.TXT"},
      {"dossier_absent",
       {},
       "absent/g.qor",
       "Enter Esc",
       1,
       "portrait: absent/g.qor not saved: No such file or directory\n"
       "portrait: absent/g.qor not saved: No such file or directory\n",
       " - non enregistré : absent/g.qor"},
      {"nom_trop_long",
       {},
       long_nom,
       "Enter Esc",
       1,
       "portrait: " + long_nom + " not saved: File name too long\n" + "portrait: " + long_nom +
           " not saved: File name too long\n",
       ""},
      // A folder in the gallery's place is no missing file: no attempt at start.
      {"ins_rate_puis_fin_ratee",
       {"g.qor"},
       "g.qor",
       "Enter Ins Esc",
       1,
       "portrait: g.qor not saved: Is a directory\n"
       "portrait: g.qor not saved: Is a directory\n",
       " - non enregistré : g.qor"},
      // Two names: no gallery file, nothing to write, nothing failed.
      {"deux_noms", {}, "", "Enter Esc", 0, "", ""},
  };
  for (const Cas& c : table) {
    SCOPED_TRACE(c.nom);
    const std::string dir = make_temp_dir();
    for (const auto& d : c.dossiers) fs::create_directory(dir + "/" + d);
    if (c.dossiers.empty() || c.dossiers[0] != "INIT.TXT")
      write_file(dir + "/INIT.TXT", InitTxt({1013, 170}));
    std::vector<std::string> args = {"--keys", c.touches};
    if (c.galerie.empty()) {
      args.insert(args.end(), {"a.qor", "b.qor"});
    } else {
      args.push_back(c.galerie);
    }
    testing::internal::CaptureStderr();
    const RunResult run = run_program(dir, args);
    const std::string erreurs = testing::internal::GetCapturedStderr();
    EXPECT_EQ(run.status, c.statut);
    EXPECT_EQ(erreurs, Remplace(c.erreurs, dir));
    // One beep per failure, beside those the pages may sound.
    const std::size_t echecs =
        static_cast<std::size_t>(std::count(c.erreurs.begin(), c.erreurs.end(), '\n'));
    EXPECT_GE(log_lines(run, "bell").size(), echecs);
    const std::string titre = platform::window_title();
    if (c.statut == 0) {
      EXPECT_EQ(titre.find("non enregistré"), std::string::npos) << titre;
    } else if (!std::string(c.titre).empty()) {
      EXPECT_NE(titre.find(c.titre), std::string::npos) << titre;
    }
    fs::remove_all(dir);
  }
}

TEST(EcrituresRatees, DisquePleinALaFin) {
  // A file size limit fails both writes half-way, as a full disk does: both old files stay.
  const std::string dir = make_temp_dir();
  const std::string init = InitTxt({1013, 170});
  const std::string galerie = Galerie();
  write_file(dir + "/INIT.TXT", init);
  write_file(dir + "/g.qor", galerie);
  RunResult run;
  std::string erreurs;
  {
    // The log lies in the run's folder too: it is limited as well, so it is read from stderr,
    // which is captured in a file under the same limit. The log's failure is told as well.
    const FileSizeLimit limite(300);
    ASSERT_TRUE(limite.set());
    testing::internal::CaptureStderr();
    run = run_program(dir, {"--keys", "Right Esc", "g.qor"});
    erreurs = testing::internal::GetCapturedStderr();
  }
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(erreurs, "portrait: " + dir +
                         "/.run.log not saved: File too large\n"
                         "portrait: INIT.TXT not saved: File too large\n"
                         "portrait: g.qor not saved: File too large\n");
  EXPECT_EQ(read_file(dir + "/INIT.TXT"), init);
  EXPECT_EQ(read_file(dir + "/g.qor"), galerie);
  EXPECT_EQ(file_names(dir), (std::vector<std::string>{"INIT.TXT", "g.qor"}));
  fs::remove_all(dir);
}

TEST(EcrituresRatees, UneVueRateeNArretePasLeProgramme) {
  // The second shot's name is taken by a folder: told, and the run goes on to its end.
  const std::string dir = make_temp_dir();
  write_file(dir + "/INIT.TXT", InitTxt({1013, 170}));
  write_file(dir + "/g.qor", Galerie());
  fs::create_directories(dir + "/vues/0002.png");
  testing::internal::CaptureStderr();
  const RunResult run =
      run_program(dir, {"--shot", dir + "/vues", "--keys", "Right Right Esc", "g.qor"});
  const std::string erreurs = testing::internal::GetCapturedStderr();
  // The run goes on, and ends with the failure's status.
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(erreurs, "portrait: " + dir + "/vues/0002.png not saved: Is a directory\n");
  EXPECT_TRUE(fs::is_regular_file(dir + "/vues/0001.png"));
  EXPECT_TRUE(fs::is_regular_file(dir + "/vues/0003.png"));
  EXPECT_EQ(Lignes(read_file(dir + "/INIT.TXT"))[3], "172");
  fs::remove_all(dir);
}

}  // namespace
