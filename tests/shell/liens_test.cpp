// Every output applies the link rule to its name before it looks at what the name gives: a
// link that another user planted in a shared folder is refused even when it leads to a FIFO
// or a device, which would otherwise be written in place.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/run.h"

namespace fs = std::filesystem;

namespace {

TEST(LienVersUnFifo, ChaqueSortieLeRefuseAvantDEcrireSurPlace) {
  // nobody owns the sticky folder, so the kernel's own rule for such links lets root follow
  // them (whatever it is set to): only the program's rule stands between.
  if (geteuid() != 0) GTEST_SKIP() << "planting another user's link needs root";
  const std::string dir = make_temp_dir();
  chmod(dir.c_str(), 0755);
  const std::string partage = dir + "/partage";
  const std::string vues = partage + "/vues";
  const std::string fifo = dir + "/fifo";
  fs::create_directories(vues);
  for (const std::string& d : {partage, vues}) {
    ASSERT_EQ(chown(d.c_str(), kNobody, kNobody), 0);
    chmod(d.c_str(), 01777);
  }
  ASSERT_EQ(mkfifo(fifo.c_str(), 0666), 0);
  const std::string refus = " not saved: a link of another user in a shared folder\n";
  struct Cas {
    const char* nom;
    std::vector<std::string> arguments;
    std::string lien;  // in the shared folder
    int statut;
    std::string erreurs;
  };
  const std::vector<Cas> table = {
      {"render", {"--render", "61", "2", "x.png"}, "x.png", 1, "portrait: x.png" + refus},
      {"poster", {"--poster", "61", "2", "64", "x.png"}, "x.png", 1, "portrait: x.png" + refus},
      {"atlas", {"--atlas", "7", "64", "x.png"}, "x.png", 1, "portrait: x.png" + refus},
      {"gif",
       {"--start", "61", "2", "--keys", "Esc", "--gif", "x.gif"},
       "x.gif",
       1,
       "portrait: x.gif" + refus},
      {"shot",
       {"--start", "61", "2", "--keys", "Esc", "--shot", "vues"},
       "vues/0001.png",
       1,
       "portrait: vues/0001.png" + refus},
      {"log",
       {"--log", "x.log", "--keys", "Esc"},
       "x.log",
       2,
       "portrait: --log: cannot create x.log: a link of another user in a shared folder\n"
       "Try 'portrait --help'.\n"},
  };
  for (const std::string& cible : {fifo, std::string("/dev/null")}) {
    for (const Cas& c : table) {
      SCOPED_TRACE(std::string(c.nom) + " -> " + cible);
      const std::string lien = partage + "/" + c.lien;
      if (!links_as_nobody({{lien, cible}})) GTEST_SKIP() << "cannot become nobody";
      // A reader waits on the FIFO, as the attack needs.
      const int lecteur = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
      ASSERT_GE(lecteur, 0);
      testing::internal::CaptureStderr();
      const RunResult run = run_program(partage, c.arguments);
      const std::string erreurs = testing::internal::GetCapturedStderr();
      EXPECT_EQ(run.status, c.statut);
      EXPECT_EQ(erreurs.substr(erreurs.find("portrait: ")), c.erreurs);
      char octet = 0;
      EXPECT_LE(read(lecteur, &octet, 1), 0) << "the FIFO's reader got the output";
      close(lecteur);
      EXPECT_TRUE(fs::is_symlink(lien));
      fs::remove(lien);
    }
  }
  fs::remove_all(dir);
}

TEST(LienVersUnFifo, UnDossierCollantFermeAuxAutresSuitLeLien) {
  // The rule is for folders open to everyone's writes: nobody's link in nobody's sticky folder
  // that others may not write to is followed, as any link is.
  if (geteuid() != 0) GTEST_SKIP() << "planting another user's link needs root";
  const std::string dir = make_temp_dir();
  chmod(dir.c_str(), 0755);
  const std::string dossier = dir + "/collant";
  fs::create_directory(dossier);
  ASSERT_EQ(chown(dossier.c_str(), kNobody, kNobody), 0);
  chmod(dossier.c_str(), 01755);
  write_file(dir + "/cible.png", "old");
  if (!links_as_nobody({{dossier + "/x.png", dir + "/cible.png"}}))
    GTEST_SKIP() << "cannot become nobody";
  const RunResult run = run_program(dossier, {"--render", "61", "2", "x.png"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(read_file(dir + "/cible.png").substr(1, 3), "PNG");
  fs::remove_all(dir);
}

}  // namespace
