// The display going away under the window (the X server gone): the program ends as for a
// closed window, writing its files and the recording under way after the first portrait,
// nothing before it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "shell/app.h"
#include "tests/support/fixtures.h"
#include "tests/support/run.h"
#include "tests/support/x_client.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kXvfb = "/usr/bin/Xvfb";

// An X server of its own; its display number, or -1.
struct Serveur {
  pid_t pid = -1;
  int ecran = -1;

  Serveur() {
    int tube[2];
    if (pipe(tube) != 0) return;
    pid = fork();
    if (pid == 0) {
      close(tube[0]);
      const std::string fd = std::to_string(tube[1]);
      execl(kXvfb, kXvfb, "-displayfd", fd.c_str(), "-nolisten", "tcp", "-screen", "0",
            "800x600x24", static_cast<char*>(nullptr));
      _exit(127);
    }
    close(tube[1]);
    std::string lu;
    char c = 0;
    while (read(tube[0], &c, 1) == 1 && c != '\n') lu += c;
    close(tube[0]);
    if (!lu.empty()) ecran = std::atoi(lu.c_str());
  }
  ~Serveur() { Tue(); }
  void Tue() {
    if (pid <= 0) return;
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    pid = -1;
  }
};

bool LigneVue(const std::string& journal, const std::string& debut) {
  for (int i = 0; i < 1500; ++i) {
    for (const auto& ligne : read_lines(journal))
      if (ligne.rfind(debut, 0) == 0) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

TEST(AffichagePerdu, FinCommePourUneFenetreFermee) {
  if (access(kXvfb, X_OK) != 0) GTEST_SKIP() << "no Xvfb";
  const struct {
    const char* nom;
    bool init;           // INIT.TXT there: no first start, the portrait comes first
    const char* attend;  // the log line after which the server goes
    int statut;
  } table[] = {
      {"apres_le_portrait", true, "text 1 29 ", 0},
      {"page_de_bienvenue", false, "text 225 71 2 B I E N V E N U E", 130},
  };
  for (const auto& c : table) {
    SCOPED_TRACE(c.nom);
    Serveur serveur;
    if (serveur.ecran < 0) GTEST_SKIP() << "Xvfb did not start";
    const std::string dir = make_temp_dir();
    const std::string journal = dir + ".log";
    // Captions of the user's: rewritten, the file has the program's own.
    std::vector<std::string> lignes = Lignes(InitTxt({1013, 170}));
    lignes[0] = "x";
    const std::string init = Joint(lignes);
    if (c.init) write_file(dir + "/INIT.TXT", init);
    write_file(dir + "/g.qor", Galerie());
    std::fflush(stderr);
    const pid_t enfant = fork();
    if (enfant == 0) {
      setenv("DISPLAY", (":" + std::to_string(serveur.ecran)).c_str(), 1);
      unsetenv("SDL_VIDEODRIVER");
      // SDL's own drawing: a GL driver's allocations are no part of what is tested here.
      setenv("SDL_RENDER_DRIVER", "software", 1);
      if (chdir(dir.c_str()) != 0) _exit(99);
      std::vector<std::string> mots = {"portrait", "--log", journal};
      if (const char* polices = std::getenv("PORTRAIT_FONT_DIR")) {
        mots.push_back("--font-dir");
        mots.push_back(polices);
      }
      mots.push_back("g.qor");
      std::vector<char*> argv;
      for (auto& m : mots) argv.push_back(m.data());
      argv.push_back(nullptr);
      _exit(app_main(static_cast<int>(mots.size()), argv.data()));
    }
    const bool vue = LigneVue(journal, c.attend);
    // After the portrait, a recording under way is written too.
    bool enregistre = false;
    if (vue && c.init) {
      // The title follows the log line, and the recording the key: on a loaded machine
      // either may take seconds.
      const std::string ecran = ":" + std::to_string(serveur.ecran);
      enregistre = WindowTitled(ecran, "Portrait 1013 170", 10000) &&
                   SendCtrlG(ecran, "Portrait 1013 170") &&
                   WindowTitled(ecran, "Portrait 1013 170 - enregistrement GIF", 10000);
    }
    serveur.Tue();
    int statut = 0;
    // Never a hang: the program goes within a few seconds.
    pid_t fini = 0;
    for (int i = 0; i < 1000 && fini == 0; ++i) {
      fini = waitpid(enfant, &statut, WNOHANG);
      if (fini == 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (fini == 0) {
      kill(enfant, SIGKILL);
      waitpid(enfant, &statut, 0);
    }
    ASSERT_TRUE(vue) << "the window never showed " << c.attend;
    EXPECT_NE(fini, 0) << "still running after the display went away";
    ASSERT_TRUE(WIFEXITED(statut)) << statut;
    EXPECT_EQ(WEXITSTATUS(statut), c.statut);
    if (c.init) {
      EXPECT_EQ(Lignes(read_file(dir + "/INIT.TXT"))[0], "Au d\xE9marrage on affiche le nombre:");
    } else {
      EXPECT_FALSE(fs::exists(dir + "/INIT.TXT"));
    }
    EXPECT_EQ(read_file(dir + "/g.qor"), Galerie());
    EXPECT_TRUE(enregistre || !c.init);
    if (enregistre) {
      EXPECT_EQ(read_file(dir + "/portrait-1013-170.gif").substr(0, 6), "GIF89a");
    }
    fs::remove(journal);
    fs::remove_all(dir);
  }
}

}  // namespace
