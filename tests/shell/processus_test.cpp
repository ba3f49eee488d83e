// The program as a process of its own: ended by signals, and killed while it writes.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "shell/app.h"
#include "tests/support/fixtures.h"
#include "tests/support/gif_reader.h"
#include "tests/support/run.h"

namespace fs = std::filesystem;

namespace {

// Runs the program headless in `dir` in a child process, its log in `journal`.
pid_t Lance(const std::string& dir, const std::string& journal, std::vector<std::string> args) {
  return spawn_program(dir, journal, args);
}

// Waits until the log holds a line that begins with `debut`, for at most ten seconds.
bool AttendLigne(const std::string& journal, const std::string& debut) {
  for (int i = 0; i < 1000; ++i) {
    for (const auto& ligne : read_lines(journal))
      if (ligne.rfind(debut, 0) == 0) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

TEST(Signaux, TermEtHupGardentLaPaireIntNEcritRien) {
  const struct {
    int signal;
    bool ecrit;
  } table[] = {{SIGTERM, true}, {SIGHUP, true}, {SIGINT, false}};
  for (const auto& c : table) {
    SCOPED_TRACE(c.signal);
    const std::string dir = make_temp_dir();
    const std::string journal = dir + ".log";
    const std::string init = InitTxt({1013, 170});
    const std::string galerie = Galerie();
    write_file(dir + "/INIT.TXT", init);
    write_file(dir + "/g.qor", galerie);
    // A slide show of most of a day of virtual time: it runs until the signal comes.
    const pid_t enfant = Lance(dir, journal, {"--keys", "e wait:80000", "--gif", "a.gif", "g.qor"});
    ASSERT_TRUE(AttendLigne(journal, "text 1 29 "));
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    ASSERT_EQ(kill(enfant, c.signal), 0);
    int statut = 0;
    ASSERT_EQ(waitpid(enfant, &statut, 0), enfant);
    if (c.ecrit) {
      ASSERT_TRUE(WIFEXITED(statut));
      EXPECT_EQ(WEXITSTATUS(statut), 0);
      // Rewritten by the program, with its captions; the animation written at the end.
      EXPECT_EQ(Lignes(read_file(dir + "/INIT.TXT"))[0], "Au d\xE9marrage on affiche le nombre:");
      GifRead gif;
      EXPECT_TRUE(read_gif(dir + "/a.gif", gif));
      EXPECT_FALSE(gif.frames.empty());
    } else {
      ASSERT_TRUE(WIFSIGNALED(statut));
      EXPECT_EQ(WTERMSIG(statut), SIGINT);
      EXPECT_EQ(read_file(dir + "/INIT.TXT"), init);
      EXPECT_FALSE(fs::exists(dir + "/a.gif"));
    }
    EXPECT_EQ(read_file(dir + "/g.qor"), galerie);
    fs::remove(journal);
    fs::remove_all(dir);
  }
}

// Runs the program in `dir` in a child whose files may not grow past `limite` bytes, with
// SIGXFSZ as the system leaves it (it would kill the process); gives its wait status.
int LanceSousLimite(const std::string& dir, rlim_t limite, std::vector<std::string> args) {
  std::fflush(stderr);
  const pid_t enfant = fork();
  if (enfant == 0) {
    std::signal(SIGXFSZ, SIG_DFL);
    struct rlimit r {};
    getrlimit(RLIMIT_FSIZE, &r);
    r.rlim_cur = limite;
    if (setrlimit(RLIMIT_FSIZE, &r) != 0 || chdir(dir.c_str()) != 0) _exit(99);
    std::vector<std::string> mots = {"portrait"};
    if (const char* polices = std::getenv("PORTRAIT_FONT_DIR")) {
      mots.push_back("--font-dir");
      mots.push_back(polices);
    }
    mots.insert(mots.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& m : mots) argv.push_back(m.data());
    argv.push_back(nullptr);
    _exit(app_main(static_cast<int>(mots.size()), argv.data()));
  }
  int statut = 0;
  waitpid(enfant, &statut, 0);
  return statut;
}

TEST(LimiteDeTaille, UnEchecDitPasUnSignal) {
  // Past the size limit a write fails like any other: told, exit 1, the old file whole.
  const std::string dir = make_temp_dir();
  write_file(dir + "/INIT.TXT", InitTxt({1013, 170}));
  const struct {
    const char* nom;
    std::vector<std::string> args;
  } table[] = {
      {"render", {"--render", "5483", "2", "big.png", "--scale", "8"}},
      {"init", {"--headless", "--keys", "Right Esc", ""}},
  };
  for (const auto& c : table) {
    SCOPED_TRACE(c.nom);
    const std::string init = read_file(dir + "/INIT.TXT");
    const int statut = LanceSousLimite(dir, 100, c.args);
    ASSERT_TRUE(WIFEXITED(statut)) << "killed by signal " << WTERMSIG(statut);
    EXPECT_EQ(WEXITSTATUS(statut), 1);
    EXPECT_EQ(read_file(dir + "/INIT.TXT"), init);
    EXPECT_FALSE(fs::exists(dir + "/big.png"));
  }
  fs::remove_all(dir);
}

// The plain pair of entry k of the gallery file g.qor in dir; (-1, -1) when it does not read.
Paire EntreeDe(const std::string& dir, int k) {
  return EntreeFichier(Partie{dir, {}}, k);
}

// Waits, for at most twenty seconds, until check() holds.
bool Attend(const std::function<bool()>& check) {
  for (int i = 0; i < 2000; ++i) {
    if (check()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

TEST(DeuxCopies, AucunePaireRangeeNEstPerdue) {
  // Copies of the program in one folder store pairs under different keys while the others
  // still run, then all end at once: every stored pair is in the file. Copy i stores
  // (1013 + i, 170) under Fi, then runs a slide show until SIGTERM ends it as a closed window.
  for (const int copies : {2, 8}) {
    SCOPED_TRACE(copies);
    const std::string dir = make_temp_dir();
    write_file(dir + "/INIT.TXT", InitTxt({1013, 170}));
    write_file(dir + "/" + std::string(kGalerie), Galerie());
    std::vector<pid_t> enfants;
    for (int i = 1; i <= copies; ++i) {
      std::string touches;
      for (int j = 0; j < i; ++j) touches += "Up ";
      touches += "Ctrl+F" + std::to_string(i) + " o e wait:80000";
      enfants.push_back(
          Lance(dir, dir + "." + std::to_string(i) + ".log", {"--keys", touches, kGalerie}));
    }
    const auto toutes = [&] {
      for (int i = 1; i <= copies; ++i)
        if (EntreeDe(dir, i) != Paire{1013 + i, 170}) return false;
      return true;
    };
    EXPECT_TRUE(Attend(toutes)) << "the stores while all run";
    // The first ends alone, then the others all at once.
    for (std::size_t i = 0; i < enfants.size(); ++i) {
      kill(enfants[i], SIGTERM);
      if (i == 0) waitpid(enfants[0], nullptr, 0);
    }
    for (std::size_t i = 1; i < enfants.size(); ++i) {
      int statut = 0;
      ASSERT_EQ(waitpid(enfants[i], &statut, 0), enfants[i]);
      EXPECT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0) << statut;
    }
    for (int i = 1; i <= copies; ++i) EXPECT_EQ(EntreeDe(dir, i), (Paire{1013 + i, 170})) << i;
    for (int k = copies + 1; k <= 12; ++k) EXPECT_EQ(EntreeDe(dir, k), (Paire{7, 3})) << k;
    // Nothing left beside the files: no lock, no temporary.
    EXPECT_EQ(file_names(dir), (std::vector<std::string>{"INIT.TXT", kGalerie}));
    for (int i = 1; i <= copies; ++i) fs::remove(dir + "." + std::to_string(i) + ".log");
    fs::remove_all(dir);
  }
}

TEST(Restes, LeDemarrageOteCeuxDesEcrivainsDisparus) {
  // A writer that is gone, and one that still runs (the test's parent).
  const std::string mort = std::to_string(gone_pid());
  const std::string vivant = std::to_string(getppid());
  const std::string dir = make_temp_dir();
  write_file(dir + "/INIT.TXT", InitTxt({1013, 170}));
  fs::create_directory(dir + "/sous");
  write_file(dir + "/sous/g.qor", Galerie());
  fs::create_symlink("sous/g.qor", dir + "/lien.qor");
  const struct {
    std::string nom;
    bool ote;
  } table[] = {
      {".INIT.TXT.tmp." + mort + ".abcdef", true},
      {"sous/.g.qor.tmp." + mort + ".abcdef", true},
      {"sous/.g.qor.bak.tmp." + mort + ".ABCDEF", true},
      {".INIT.TXT.tmp." + vivant + ".abcdef", false},
      // Beside the link rather than the file, another file's, another naming.
      {".lien.qor.tmp." + mort + ".abcdef", false},
      {"sous/.autre.tmp." + mort + ".abcdef", false},
      {".INIT.TXT.tmp." + mort + ".abcdefg", false},
  };
  for (const auto& c : table) write_file(dir + "/" + c.nom, "reste");
  const RunResult run = run_program(dir, {"--keys", "Esc", "lien.qor"});
  EXPECT_EQ(run.status, 0);
  for (const auto& c : table) EXPECT_EQ(fs::exists(dir + "/" + c.nom), !c.ote) << c.nom;
  fs::remove_all(dir);
}

TEST(EcritureTuee, ChaqueFichierAncienOuNeufEntierSansReste) {
  // A gallery with wrong labels is copied to g.qor.bak before it is first replaced; the big
  // tail after its 60 lines makes that copy last.
  std::string endommagee = Galerie();
  for (std::size_t p; (p = endommagee.find("touche F")) != std::string::npos;)
    endommagee.replace(p, 8, "Touche F");
  endommagee += std::string(4 << 20, 'x');
  const struct {
    const char* nom;
    std::string galerie;
  } table[] = {{"galerie", Galerie()}, {"galerie_endommagee", endommagee}};
  std::mt19937 hasard(13);
  for (const auto& c : table) {
    SCOPED_TRACE(c.nom);
    const std::string dir = make_temp_dir();
    const std::string journal = dir + ".log";
    const std::string init = InitTxt({1013, 170});
    const auto prepare = [&] {
      for (const auto& n : file_names(dir)) fs::remove(dir + "/" + n);
      write_file(dir + "/INIT.TXT", init);
      write_file(dir + "/g.qor", c.galerie);
    };
    const std::vector<std::string> args = {"--keys", "Right Ins Esc", "g.qor"};

    // One whole run gives the new files and the time it takes.
    prepare();
    const auto debut = std::chrono::steady_clock::now();
    int statut = 0;
    waitpid(Lance(dir, journal, args), &statut, 0);
    const auto duree = std::chrono::steady_clock::now() - debut;
    ASSERT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0);
    const std::string init_neuf = read_file(dir + "/INIT.TXT");
    const std::string galerie_neuve = read_file(dir + "/g.qor");
    ASSERT_NE(init_neuf, init);
    ASSERT_NE(galerie_neuve, c.galerie);

    const auto us = std::chrono::duration_cast<std::chrono::microseconds>(duree).count();
    std::uniform_int_distribution<long> moment(0, us + us / 5);
    // Until fifty kills came before the end of the run, whatever the load of the machine.
    int tues = 0;
    for (int essai = 0; tues < 50 && essai < 500; ++essai) {
      prepare();
      const pid_t enfant = Lance(dir, journal, args);
      std::this_thread::sleep_for(std::chrono::microseconds(moment(hasard)));
      kill(enfant, SIGKILL);
      waitpid(enfant, &statut, 0);
      if (WIFSIGNALED(statut)) ++tues;
      const std::string i = read_file(dir + "/INIT.TXT");
      const std::string g = read_file(dir + "/g.qor");
      EXPECT_TRUE(i == init || i == init_neuf) << essai;
      EXPECT_TRUE(g == c.galerie || g == galerie_neuve) << essai;
      if (fs::exists(dir + "/g.qor.bak")) {
        EXPECT_EQ(read_file(dir + "/g.qor.bak"), c.galerie);
      }

      // The next start leaves nothing but the program's files.
      waitpid(Lance(dir, journal, {"--keys", "Esc", "g.qor"}), &statut, 0);
      EXPECT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0) << essai << " " << statut;
      for (const auto& n : file_names(dir))
        EXPECT_TRUE(n == "INIT.TXT" || n == "g.qor" || n == "g.qor.bak") << n;
    }
    EXPECT_EQ(tues, 50);
    fs::remove(journal);
    fs::remove_all(dir);
  }
}

}  // namespace
