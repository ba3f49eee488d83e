// A file that exists but cannot be read is not a missing one: no first start, no new file in
// its place, and the end says it is not saved.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/fixtures.h"
#include "tests/support/run.h"

namespace fs = std::filesystem;

namespace {

TEST(FichierIllisible, NiPremierDemarrageNiFichierRemplace) {
  struct Cas {
    const char* nom;
    bool init_illisible;
    bool galerie_illisible;
    bool dossier;  // a folder in the file's place rather than a file without read permission
    const char* touches;
    std::string erreurs;
  };
  const std::string refus = " not saved: Permission denied\n";
  const std::vector<Cas> table = {
      {"init", true, false, false, "Enter Right Esc", "portrait: INIT.TXT" + refus},
      {"galerie", false, true, false, "Enter Ins Right Esc",
       "portrait: g.qor" + refus + "portrait: g.qor" + refus},
      {"les_deux", true, true, false, "Enter Enter Right Esc",
       "portrait: INIT.TXT" + refus + "portrait: g.qor" + refus},
      {"init_dossier", true, false, true, "Enter Right Esc",
       "portrait: INIT.TXT not saved: Is a directory\n"},
  };
  for (const Cas& c : table) {
    SCOPED_TRACE(c.nom);
    const std::string dir = make_temp_dir();
    const std::string init = InitTxt({1013, 170});
    const std::string galerie = Galerie({{4, {31, 3, 31, 17}}});
    if (c.dossier) {
      fs::create_directory(dir + "/INIT.TXT");
    } else {
      write_file(dir + "/INIT.TXT", init);
    }
    write_file(dir + "/g.qor", galerie);
    // Nobody owns the files too, so that only their modes keep them unread.
    if (geteuid() == 0) {
      for (const auto& nom : file_names(dir))
        ASSERT_EQ(lchown((dir + "/" + nom).c_str(), kNobody, kNobody), 0);
    }
    SansPrivileges(dir, [&] {
      if (c.init_illisible && !c.dossier) chmod((dir + "/INIT.TXT").c_str(), 0200);
      if (c.galerie_illisible) chmod((dir + "/g.qor").c_str(), 0200);
      testing::internal::CaptureStderr();
      const RunResult run = run_program(dir, {"--keys", c.touches, "g.qor"});
      const std::string erreurs = testing::internal::GetCapturedStderr();
      EXPECT_EQ(run.status, 1);
      EXPECT_EQ(erreurs, c.erreurs);
      chmod((dir + "/INIT.TXT").c_str(), 0600);
      chmod((dir + "/g.qor").c_str(), 0600);

      const std::string raison = c.dossier ? "Is a directory" : "Permission denied";
      EXPECT_EQ(Dessine(run, "Le fichier INIT.TXT existe mais ne peut pas être lu : " + raison),
                c.init_illisible);
      EXPECT_EQ(Dessine(run, "Le fichier g.qor existe mais ne peut pas être lu : " + raison),
                c.galerie_illisible);
      EXPECT_EQ(Compte(run, "text 233 127 13 Il ne sera pas modifié."),
                (c.init_illisible ? 1 : 0) + (c.galerie_illisible ? 1 : 0));
      // Neither the first start's pages nor the missing file's.
      EXPECT_FALSE(Dessine(run, "B I E N V E N U E  ! ! !"));
      for (const auto& ligne : run.log) EXPECT_EQ(ligne.find("n'existe pas"), std::string::npos);
      // The portraits of the defaults, the unreadable files as they were, no copy.
      EXPECT_EQ(Portraits(run).front(), (Paire{1013, 170}));
      if (c.init_illisible && !c.dossier) {
        EXPECT_EQ(read_file(dir + "/INIT.TXT"), init);
      }
      if (!c.init_illisible) {
        EXPECT_EQ(PaireFinale({dir, run}), (Paire{1013, 171}));
      }
      if (c.galerie_illisible) {
        EXPECT_EQ(read_file(dir + "/g.qor"), galerie);
      }
      EXPECT_FALSE(fs::exists(dir + "/g.qor.bak"));
    });
    fs::remove_all(dir);
  }
}

TEST(LienPlante, RienNEstEcritAuTraversNiCopie) {
  // In a folder open to all (sticky, like /tmp), nobody links INIT.TXT and the gallery to
  // private files of root's; root runs the program there. Both files would be copied to .bak
  // (an INIT.TXT message, the user's notes after the gallery) and rewritten.
  if (geteuid() != 0) GTEST_SKIP() << "planting another user's link needs root";
  const std::string dir = make_temp_dir();
  chmod(dir.c_str(), 0755);
  const std::string prive = dir + "/prive";
  const std::string partage = dir + "/partage";
  fs::create_directory(prive);
  fs::create_directory(partage);
  chmod(prive.c_str(), 0700);
  chmod(partage.c_str(), 01777);
  std::vector<std::string> lignes = Lignes(InitTxt({1013, 170}));
  lignes[5] = "1";
  const std::string init = Joint(lignes);
  const std::string galerie = Galerie() + "secret\r\n";
  write_file(prive + "/init", init);
  write_file(prive + "/galerie", galerie);
  chmod((prive + "/init").c_str(), 0600);
  chmod((prive + "/galerie").c_str(), 0600);
  if (!links_as_nobody(
          {{partage + "/INIT.TXT", prive + "/init"}, {partage + "/g.qor", prive + "/galerie"}}))
    GTEST_SKIP() << "cannot become nobody";

  testing::internal::CaptureStderr();
  const RunResult run = run_program(partage, {"--keys", "Enter Right Ins Esc", "g.qor"});
  const std::string erreurs = testing::internal::GetCapturedStderr();
  const std::string refus = " not saved: a link of another user in a shared folder\n";
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(erreurs,
            "portrait: g.qor" + refus + "portrait: INIT.TXT" + refus + "portrait: g.qor" + refus);
  EXPECT_EQ(read_file(prive + "/init"), init);
  EXPECT_EQ(read_file(prive + "/galerie"), galerie);
  EXPECT_EQ(file_names(partage), (std::vector<std::string>{"INIT.TXT", "g.qor"}));
  EXPECT_EQ(file_names(prive), (std::vector<std::string>{"galerie", "init"}));
  fs::remove_all(dir);
}

}  // namespace
