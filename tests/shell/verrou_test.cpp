// Copies of the program on one gallery when its lock cannot be had: something planted at the
// lock's name, or a holder that keeps it. Each copy still merges, says why it went without
// the lock, and leaves what was planted as it found it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/fixtures.h"
#include "tests/support/run.h"

namespace fs = std::filesystem;

namespace {

// Waits, for at most twenty seconds, until check() holds.
bool Attend(const std::function<bool()>& check) {
  for (int i = 0; i < 2000; ++i) {
    if (check()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

// A process that holds the lock file for 30 s, or until it is killed.
pid_t TientLeVerrou(const std::string& verrou) {
  const pid_t enfant = fork();
  if (enfant == 0) {
    const int fd = open(verrou.c_str(), O_RDWR | O_CREAT, 0600);
    if (fd < 0 || flock(fd, LOCK_EX) != 0) _exit(1);
    sleep(30);
    _exit(0);
  }
  Attend([&] {
    const int fd = open(verrou.c_str(), O_RDONLY);
    const bool tenu = fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) != 0;
    if (fd >= 0) close(fd);
    return tenu;
  });
  return enfant;
}

TEST(VerrouIntrouvable, LesDeuxCopiesFusionnentEtDisentPourquoi) {
  const bool root = geteuid() == 0;
  struct Cas {
    const char* nom;
    std::function<void(const std::string& verrou, const std::string& dir)> plante;
    const char* cause;
    bool root;  // planting it needs root
  };
  const Cas table[] = {
      {"folder", [](const std::string& v, const std::string&) { fs::create_directory(v); },
       " is a folder", false},
      {"symbolic link",
       [](const std::string& v, const std::string& d) {
         write_file(d + "/cible", "cible");
         fs::create_symlink("cible", v);
       },
       " is a symbolic link", false},
      {"dangling symbolic link",
       [](const std::string& v, const std::string&) { fs::create_symlink("nulle-part", v); },
       " is a symbolic link", false},
      {"FIFO", [](const std::string& v, const std::string&) { mkfifo(v.c_str(), 0600); },
       " is a FIFO", false},
      {"device",
       [](const std::string& v, const std::string&) {
         mknod(v.c_str(), S_IFCHR | 0600, makedev(1, 3));
       },
       " is a device", true},
      {"another user's file",
       [](const std::string& v, const std::string&) {
         write_file(v, "theirs");
         chmod(v.c_str(), 0666);
         if (chown(v.c_str(), kNobody, kNobody) != 0) ADD_FAILURE() << "chown";
       },
       " belongs to another user", true},
      {"a holder for 30 s", nullptr, " is held by another process for more than 2 s", false},
  };
  for (const Cas& c : table) {
    SCOPED_TRACE(c.nom);
    if (c.root && !root) continue;
    const std::string dir = make_temp_dir();
    const std::string verrou = dir + "/." + std::string(kGalerie) + ".lock";
    write_file(dir + "/INIT.TXT", InitTxt({1013, 170}));
    write_file(dir + "/" + std::string(kGalerie), Galerie());
    pid_t tenant = -1;
    if (c.plante) {
      c.plante(verrou, dir);
    } else {
      tenant = TientLeVerrou(verrou);
    }
    struct stat avant {};
    ASSERT_EQ(lstat(verrou.c_str(), &avant), 0);
    // Copy i stores (1013 + i, 170) under Fi, then runs a slide show until SIGTERM.
    std::vector<pid_t> copies;
    for (int i = 1; i <= 2; ++i) {
      std::string touches;
      for (int j = 0; j < i; ++j) touches += "Up ";
      touches += "Ctrl+F" + std::to_string(i) + " o e wait:80000";
      const std::string n = dir + "." + std::to_string(i);
      copies.push_back(spawn_program(dir, n + ".log", {"--keys", touches, kGalerie}, n + ".err"));
    }
    const auto entree = [&](int k) { return EntreeFichier(Partie{dir, {}}, k); };
    EXPECT_TRUE(Attend([&] {
      return entree(1) == Paire{1014, 170} && entree(2) == Paire{1015, 170};
    })) << "the stores while both run";
    for (const pid_t copie : copies) kill(copie, SIGTERM);
    for (const pid_t copie : copies) {
      int statut = 0;
      ASSERT_EQ(waitpid(copie, &statut, 0), copie);
      EXPECT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0) << statut;
    }
    EXPECT_EQ(entree(1), (Paire{1014, 170}));
    EXPECT_EQ(entree(2), (Paire{1015, 170}));
    const std::string ligne = "portrait: " + std::string(kGalerie) + " merged without the lock: ." +
                              kGalerie + ".lock" + c.cause + "\n";
    for (int i = 1; i <= 2; ++i) {
      const std::string n = dir + "." + std::to_string(i);
      const std::string erreurs = read_file(n + ".err");
      EXPECT_NE(erreurs.find(ligne), std::string::npos) << i << ": " << erreurs;
      EXPECT_FALSE(log_lines(RunResult{0, read_lines(n + ".log")}, "note ").empty()) << i;
      fs::remove(n + ".err");
      fs::remove(n + ".log");
    }
    // What was planted is left as it was: never written, emptied or removed.
    struct stat apres {};
    ASSERT_EQ(lstat(verrou.c_str(), &apres), 0);
    EXPECT_EQ(apres.st_ino, avant.st_ino);
    EXPECT_EQ(apres.st_mode, avant.st_mode);
    EXPECT_EQ(apres.st_size, avant.st_size);
    if (fs::exists(dir + "/cible")) {
      EXPECT_EQ(read_file(dir + "/cible"), "cible");
    }
    if (tenant > 0) {
      kill(tenant, SIGKILL);
      waitpid(tenant, nullptr, 0);
      // The lock its holder left when killed is cleaned up by the next write.
      int statut = 0;
      waitpid(spawn_program(dir, dir + ".log", {"--keys", "Ins Esc", kGalerie}), &statut, 0);
      EXPECT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0) << statut;
      EXPECT_FALSE(fs::exists(verrou));
      fs::remove(dir + ".log");
    }
    fs::remove_all(dir);
  }
}

TEST(VerrouIntrouvable, DossierEnLectureSeuleGardeLaGalerieEtLeDit) {
  // No lock file can be made, nor any gallery: the old one stays whole, the failure is told.
  const std::string dir = make_temp_dir();
  write_file(dir + "/INIT.TXT", InitTxt({1013, 170}));
  write_file(dir + "/" + std::string(kGalerie), Galerie());
  SansPrivileges(dir, [&] {
    chmod(dir.c_str(), 0555);
    testing::internal::CaptureStderr();
    const RunResult run =
        run_program(dir, {"--log", "/dev/null", "--keys", "Up Ctrl+F1 o Esc", kGalerie});
    const std::string erreurs = testing::internal::GetCapturedStderr();
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(erreurs.find("portrait: " + std::string(kGalerie) + " not saved: Permission denied"),
              std::string::npos)
        << erreurs;
    EXPECT_EQ(erreurs.find("merged without the lock"), std::string::npos) << erreurs;
    EXPECT_EQ(read_file(dir + "/" + std::string(kGalerie)), Galerie());
    EXPECT_EQ(file_names(dir), (std::vector<std::string>{"INIT.TXT", kGalerie}));
  });
  chmod(dir.c_str(), 0755);
  fs::remove_all(dir);
}

}  // namespace
