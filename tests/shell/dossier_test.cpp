// --dir: the program works in a folder of its own, made when missing; without it, in the
// current directory.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/fixtures.h"
#include "tests/support/run.h"

namespace fs = std::filesystem;

namespace {

// Runs the program with --dir in fresh temporary folders, then checks the exit status and what
// lies on disk afterwards. A relative name is resolved from the run's folder and may need several
// levels made, as a/b/c does, while an absolute path is used as it stands. The remaining cases put
// a plain file in the folder's way and compare the wording of the help.
TEST(DossierDeTravail, MadeWhenMissingAndHoldsBothFiles) {
  for (const std::string sous : {"maison", "a/b/c"}) {
    SCOPED_TRACE(sous);
    const std::string dir = make_temp_dir();
    const RunResult run = run_program(dir, {"--dir", sous, "--keys", "Esc Esc Esc"});
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(fs::exists(dir + "/" + sous + "/INIT.TXT"));
    EXPECT_TRUE(fs::exists(dir + "/" + sous + "/PORTRAIT.QOR"));
    EXPECT_FALSE(fs::exists(dir + "/INIT.TXT"));
    EXPECT_FALSE(fs::exists(dir + "/PORTRAIT.QOR"));
  }
}

// The pair 61, 5 read from the folder is the first portrait, and Right moves the base to 6. The
// fourth line of INIT.TXT holds that base, so finding 6 there proves the end wrote back to the
// same folder.
TEST(DossierDeTravail, AnExistingFolderIsReadFrom) {
  const std::string dir = make_temp_dir();
  fs::create_directory(dir + "/d");
  write_file(dir + "/d/INIT.TXT", InitTxt({61, 5}));
  write_file(dir + "/d/PORTRAIT.QOR", Galerie());
  const RunResult run = run_program(dir, {"--dir", dir + "/d", "--keys", "Right Esc"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(Portraits(run), (std::vector<Paire>{{61, 5}, {61, 6}}));
  EXPECT_EQ(Lignes(read_file(dir + "/d/INIT.TXT"))[3], "6");
}

// The first name is itself a plain file, the second needs that file as its parent. The empty log
// shows that the run stops before drawing.
TEST(DossierDeTravail, AFolderThatCannotBeMadeEndsWithStatusOne) {
  const std::string dir = make_temp_dir();
  write_file(dir + "/fichier", "x");
  for (const std::string cible : {"fichier", "fichier/sous"}) {
    SCOPED_TRACE(cible);
    testing::internal::CaptureStderr();
    const RunResult run = run_program(dir, {"--dir", cible, "--keys", "Esc Esc Esc"});
    const std::string erreurs = testing::internal::GetCapturedStderr();
    EXPECT_EQ(run.status, 1);
    // rfind with position 0 tests a prefix: the message must open the output.
    EXPECT_EQ(erreurs.rfind("portrait: cannot ", 0), 0u) << erreurs;
    EXPECT_NE(erreurs.find(cible), std::string::npos) << erreurs;
    EXPECT_TRUE(run.log.empty());
    EXPECT_EQ(read_file(dir + "/fichier"), "x");
    EXPECT_FALSE(fs::exists(dir + "/INIT.TXT"));
  }
}

TEST(DossierDeTravail, HelpTellsWhereTheFilesGo) {
  const std::string dir = make_temp_dir();
  testing::internal::CaptureStdout();
  const RunResult run = run_program(dir, {"--help"});
  const std::string aide = testing::internal::GetCapturedStdout();
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(aide.find("without it PORTRAIT.QOR in the\ncurrent directory"), std::string::npos);
  EXPECT_EQ(aide.find(".\\PORTRAIT.QOR"), std::string::npos);
  EXPECT_NE(aide.find("  --dir DIR "), std::string::npos);
  EXPECT_NE(aide.find("h in the program shows the help page"), std::string::npos);
  EXPECT_TRUE(fs::is_empty(dir));
}

}  // namespace
