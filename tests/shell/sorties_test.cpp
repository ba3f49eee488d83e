// The command line's options and output files: usage errors before anything is written, and
// never an output over the settings file or the gallery.
#include "shell/sorties.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/fixtures.h"
#include "tests/support/run.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> Noms(const std::string& dir) {
  std::vector<std::string> noms;
  for (const auto& e : fs::recursive_directory_iterator(dir))
    noms.push_back(fs::relative(e.path(), dir).string());
  // Directory iteration has no specified order; sorting makes two listings comparable.
  std::sort(noms.begin(), noms.end());
  return noms;
}

TEST(Sorties, ErreursDUsage) {
  // Each row is a command line and the first line it must print on the error output. The last two
  // rows add up the waits of the whole script: 86400.001 seconds alone, and 43200 + 43200.5 =
  // 86400.5, both above the 86400 of a day.
  const struct {
    std::vector<std::string> args;
    std::string message;
  } table[] = {
      {{"-x"}, "unknown option -x"},
      {{"-"}, "unknown option -"},
      {{"-hx", "g.qor"}, "unknown option -hx"},
      {{"g.qor", "-v"}, "unknown option -v"},
      {{"--render", "7", "3", "a.png", "--render", "7", "3", "b.png"}, "--render given twice"},
      {{"--log", "absent/x.log"}, "--log: cannot create absent/x.log: No such file or directory"},
      {{"--shot", "fichier/vues", "--keys", "Esc"},
       "--shot: cannot create the folder fichier/vues: Not a directory"},
      {{"--render", "7", "3", "INIT.TXT"}, "--render: INIT.TXT is the file INIT.TXT"},
      {{"--render", "7", "3", "lien-dur.png"}, "--render: lien-dur.png is the file INIT.TXT"},
      {{"--log", "lien.log", "g.qor"}, "--log: lien.log is the file g.qor"},
      {{"--log", "./sous/../g.qor", "g.qor"}, "--log: ./sous/../g.qor is the file g.qor"},
      // The default gallery, not there yet.
      {{"--render", "7", "3", "./PORTRAIT.QOR"},
       "--render: ./PORTRAIT.QOR is the file PORTRAIT.QOR"},
      {{"--shot", ".", "--keys", "Esc", "0001.png"}, "--shot: . would hold the file 0001.png"},
      {{"--shot", "vues", "--keys", "Esc", "g.qor"}, "--shot: vues/0003.png is the file INIT.TXT"},
      // The gallery is never the settings file, under any name.
      {{"INIT.TXT"}, "the gallery INIT.TXT is the file INIT.TXT"},
      {{"./sous/../INIT.TXT"}, "the gallery ./sous/../INIT.TXT is the file INIT.TXT"},
      {{"lien-dur.png"}, "the gallery lien-dur.png is the file INIT.TXT"},
      // Outputs that name each other.
      {{"--gif", "x.gif", "--log", "x.gif", "--keys", "Esc"},
       "--gif: x.gif is also the file of --log"},
      {{"--render", "7", "3", "r.png", "--log", "./r.png"},
       "--log: ./r.png is also the file of --render"},
      {{"--shot", "d", "--log", "d/0001.png", "--keys", "Esc"},
       "--shot: d would hold the file of --log d/0001.png"},
      {{"--poster", "7", "3", "64", "p.png", "--log", "p.png"},
       "--poster: p.png is also the file of --log"},
      {{"--keys", "e wait:86400.001"}, "--keys: the waits add up to more than a day"},
      {{"--keys", "wait:43200 Esc wait:43200.5"}, "--keys: the waits add up to more than a day"},
  };
  for (const auto& c : table) {
    SCOPED_TRACE(c.message);
    const std::string dir = make_temp_dir();
    write_file(dir + "/INIT.TXT", InitTxt({1013, 170}));
    write_file(dir + "/g.qor", Galerie());
    // A plain file where a folder is wanted: creating fichier/vues must fail with "Not a
    // directory".
    write_file(dir + "/fichier", "");
    // Has to exist for ./sous/../g.qor to resolve to the gallery.
    fs::create_directory(dir + "/sous");
    // A hard link has a path of its own with nothing in it that points to INIT.TXT, so comparing
    // resolved paths would miss it.
    fs::create_hard_link(dir + "/INIT.TXT", dir + "/lien-dur.png");
    // A link's target is resolved from the folder that holds the link: g.qor here, and ../INIT.TXT
    // for the one inside vues.
    fs::create_symlink("g.qor", dir + "/lien.log");
    fs::create_directory(dir + "/vues");
    // The folder of screenshots is harmless by name, but a third image written as 0003.png would
    // go through this link into the settings.
    fs::create_symlink("../INIT.TXT", dir + "/vues/0003.png");
    // Taken once the folder is complete, so that any difference after the run is the program's
    // doing.
    const std::vector<std::string> avant = Noms(dir);
    testing::internal::CaptureStderr();
    const RunResult run = run_program(dir, c.args);
    const std::string erreurs = testing::internal::GetCapturedStderr();
    EXPECT_EQ(run.status, 2);
    // Only the first line is compared; what may follow it is left free.
    EXPECT_EQ(erreurs.substr(0, erreurs.find('\n')), "portrait: " + c.message);
    // Nothing written, nothing created.
    EXPECT_EQ(Noms(dir), avant);
    // The list of names would not show a file emptied or overwritten in place, so the contents are
    // compared too.
    EXPECT_EQ(read_file(dir + "/INIT.TXT"), InitTxt({1013, 170}));
    EXPECT_EQ(read_file(dir + "/g.qor"), Galerie());
    fs::remove_all(dir);
  }
}

TEST(Sorties, UnJournalCoupeEstDitEtFinitEnEchec) {
  // A full disk under the log: told once, the run goes on and writes its files, status 1.
  const std::string dir = make_temp_dir();
  write_file(dir + "/INIT.TXT", InitTxt({1013, 170}));
  write_file(dir + "/g.qor", Galerie());
  testing::internal::CaptureStderr();
  // On Linux, /dev/full opens normally and refuses each write with "No space left on device", so
  // the failure comes during the run and not among the usage errors.
  const RunResult run = run_program(dir, {"--log", "/dev/full", "--keys", "Right Esc", "g.qor"});
  const std::string erreurs = testing::internal::GetCapturedStderr();
  EXPECT_EQ(run.status, 1);
  // The whole error output is compared, so a message repeated for each lost line would fail here.
  EXPECT_EQ(erreurs, "portrait: /dev/full not saved: No space left on device\n");
  EXPECT_EQ(Lignes(read_file(dir + "/INIT.TXT"))[3], "171");
  fs::remove_all(dir);
}

TEST(Sorties, UnJournalVersUnFifoLuEstOuvertUneFois) {
  // A reader waits on the FIFO, as `cat f &` does, and leaves at its first end of file: the
  // log is opened once, for the run, and the reader gets all of it.
  const std::string dir = make_temp_dir();
  const std::string fifo = dir + "/f";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // Every close of the FIFO by a writer: the run's one, at its end, and no other.
  const int veille = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  ASSERT_GE(veille, 0);
  ASSERT_GE(inotify_add_watch(veille, fifo.c_str(), IN_CLOSE_WRITE), 0);
  // Open before the run, so that the program finds a reader; from the first writer on it
  // leaves when no writer is left, as cat does.
  const int fd = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(fd, 0);
  std::string lu;
  std::thread lecteur([&] {
    char bloc[4096];
    for (pollfd p{fd, POLLIN, 0}; poll(&p, 1, 20000) > 0; p.revents = 0) {
      const ssize_t n = read(fd, bloc, sizeof bloc);
      if (n > 0)
        lu.append(bloc, static_cast<std::size_t>(n));
      else if (n == 0 || errno != EAGAIN)
        break;
    }
    close(fd);
  });
  const pid_t enfant =
      spawn_program(dir, "", {"--log", "f", "--start", "7", "3", "--keys", "Esc", "g.qor"});
  int statut = -1;
  bool fini = false;
  for (int i = 0; i < 2000 && !fini; ++i) {
    fini = waitpid(enfant, &statut, WNOHANG) == enfant;
    if (!fini) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  if (!fini) {
    kill(enfant, SIGKILL);
    waitpid(enfant, &statut, 0);
  }
  lecteur.join();
  int fermetures = 0;
  alignas(inotify_event) char evenements[4096];
  for (ssize_t n; (n = read(veille, evenements, sizeof evenements)) > 0;) {
    for (ssize_t i = 0; i < n;) {
      const auto* e = reinterpret_cast<const inotify_event*>(evenements + i);
      if ((e->mask & IN_CLOSE_WRITE) != 0) ++fermetures;
      i += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
    }
  }
  close(veille);
  EXPECT_EQ(fermetures, 1) << "the log opened and closed before the run";
  EXPECT_TRUE(fini) << "the run hung on its log";
  EXPECT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0) << statut;
  EXPECT_EQ(lu.rfind("text 1 29 2 Base=3+7n\n", 0), 0u) << lu.substr(0, 200);
  fs::remove_all(dir);
}

TEST(Sorties, TiretHEstLAide) {
  const std::string dir = make_temp_dir();
  testing::internal::CaptureStdout();
  const RunResult run = run_program(dir, {"-h"});
  const std::string aide = testing::internal::GetCapturedStdout();
  EXPECT_EQ(run.status, 0);
  // Searching backwards from position 0 tests that the help begins with the usage line.
  EXPECT_EQ(aide.rfind("Usage: portrait [OPTIONS] [GALLERY]\n", 0), 0u);
  // Help ends before the program writes anything, not even INIT.TXT or the default gallery.
  EXPECT_TRUE(fs::is_empty(dir));
  fs::remove_all(dir);
}

TEST(Sorties, ApresDeuxTiretsUnNomDeFichier) {
  // After "--" a word that begins with '-' is the gallery's name; a day of waits is allowed.
  const std::string dir = make_temp_dir();
  write_file(dir + "/INIT.TXT", InitTxt({1013, 170}));
  // 86400 seconds is exactly the limit and passes, where 86400.001 is refused as a usage error.
  const RunResult run = run_program(dir, {"--keys", "Enter wait:86400 Esc", "--", "-h"});
  EXPECT_EQ(run.status, 0);
  // The gallery did not exist before the run; finding 65 lines under the name -h shows that the
  // word was taken as a file and not as the help option.
  EXPECT_EQ(Lignes(read_file(dir + "/-h")).size(), 65u);
  fs::remove_all(dir);
}

TEST(Sorties, MemeFichier) {
  const std::string dir = make_temp_dir();
  write_file(dir + "/a", "a");
  // The same content as a, to show that identical bytes do not make two names one file.
  write_file(dir + "/b", "a");
  fs::create_hard_link(dir + "/a", dir + "/dur");
  fs::create_symlink(dir + "/a", dir + "/lien");
  // Existing files match through hard and symbolic links. Names not there yet are compared as
  // paths, so absent and ./absent are the same, which covers an output that the run would create.
  // An empty name matches no file.
  const struct {
    std::string x, y;
    bool meme;
  } table[] = {
      {dir + "/a", dir + "/a", true},
      {dir + "/a", dir + "/dur", true},
      {dir + "/lien", dir + "/a", true},
      {dir + "/a", dir + "/b", false},
      {dir + "/absent", dir + "/./absent", true},
      {dir + "/absent", dir + "/autre", false},
      {dir + "/absent", dir + "/a", false},
      {"", dir + "/a", false},
  };
  for (const auto& c : table) EXPECT_EQ(MemeFichier(c.x, c.y), c.meme) << c.x << " " << c.y;
  fs::remove_all(dir);
}

}  // namespace
