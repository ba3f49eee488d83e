// The safe writes and the lock under failing system calls: each failure is told, and the
// user keeps the old file whole (or the new one, once renamed) with no temporary beside it.
#include "platform/files/system_calls.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/files/safe_file.h"
#include "tests/support/run.h"

namespace fs = std::filesystem;

namespace {

enum class Appel { Aucun, OuvreTemporaire, OuvreDossier, Ecrit, Fsync, Lie, Renomme, Verrouille };

// The failure in force: the `rang`-th call of that kind (from 1) fails with `erreur`, and so
// does every later one unless `une_fois`. With `sans_anonyme` the file system has no unnamed
// files, so the named temporary is taken.
struct Panne {
  Appel appel = Appel::Aucun;
  int rang = 1;
  int erreur = EIO;
  bool une_fois = false;
  bool sans_anonyme = false;
};
Panne g_panne;
int g_vus = 0;
// Named temporaries opened: a kill would leave them behind until a later start.
int g_nommes = 0;

bool Echoue(Appel appel) {
  if (appel != g_panne.appel) return false;
  ++g_vus;
  if (g_vus < g_panne.rang || (g_panne.une_fois && g_vus > g_panne.rang)) return false;
  errno = g_panne.erreur;
  return true;
}

const platform::SystemCalls& Vrais() {
  return platform::real_system_calls();
}

platform::SystemCalls AvecPanne() {
  platform::SystemCalls calls = Vrais();
  calls.open = [](const char* path, int flags, mode_t mode) -> int {
    if ((flags & O_TMPFILE) == O_TMPFILE && g_panne.sans_anonyme) {
      errno = EOPNOTSUPP;
      return -1;
    }
    const bool temporaire = (flags & O_TMPFILE) == O_TMPFILE || (flags & O_EXCL) != 0;
    if ((flags & O_EXCL) != 0) ++g_nommes;
    const bool dossier = (flags & O_TMPFILE) != O_TMPFILE && (flags & O_DIRECTORY) != 0;
    if ((temporaire && Echoue(Appel::OuvreTemporaire)) || (dossier && Echoue(Appel::OuvreDossier)))
      return -1;
    return Vrais().open(path, flags, mode);
  };
  calls.write = [](int fd, const void* bytes, size_t size) -> ssize_t {
    return Echoue(Appel::Ecrit) ? -1 : Vrais().write(fd, bytes, size);
  };
  calls.fsync = [](int fd) { return Echoue(Appel::Fsync) ? -1 : Vrais().fsync(fd); };
  calls.linkat = [](int a, const char* from, int b, const char* to, int flags) {
    return Echoue(Appel::Lie) ? -1 : Vrais().linkat(a, from, b, to, flags);
  };
  calls.rename = [](const char* from, const char* to) {
    return Echoue(Appel::Renomme) ? -1 : Vrais().rename(from, to);
  };
  calls.flock = [](int fd, int operation) {
    return Echoue(Appel::Verrouille) ? -1 : Vrais().flock(fd, operation);
  };
  return calls;
}

class AppelsSysteme : public ::testing::Test {
 protected:
  void SetUp() override { dir_ = make_temp_dir(); }
  void TearDown() override {
    platform::system_calls() = Vrais();
    g_panne = {};
    fs::remove_all(dir_);
  }
  void Pose(const Panne& panne) {
    g_panne = panne;
    g_vus = 0;
    g_nommes = 0;
    platform::system_calls() = AvecPanne();
  }
  std::string dir_;
};

TEST_F(AppelsSysteme, ChaquePanneDitEtGardeUnFichierEntierSansReste) {
  // ok: the write is said to have succeeded; neuf: the file holds the new bytes (else the old);
  // anonyme: the unnamed file went all the way, no named temporary was made.
  struct Cas {
    const char* nom;
    Panne panne;
    bool ok;
    bool neuf;
    bool anonyme = false;
  };
  const Cas table[] = {
      // The unnamed temporary file.
      {"write", {Appel::Ecrit}, false, false},
      {"fsync of the file", {Appel::Fsync, 1}, false, false},
      {"fsync of the folder", {Appel::Fsync, 2}, false, true},
      // A folder that cannot be opened cannot be synced: no failure of the file's.
      {"open of the folder to sync it", {Appel::OuvreDossier}, true, true},
      {"link, then a named temporary", {Appel::Lie}, true, true},
      {"a taken temporary name", {Appel::Lie, 1, EEXIST, true}, true, true, true},
      {"rename", {Appel::Renomme}, false, false},
      // The named temporary file.
      {"named: open", {Appel::OuvreTemporaire, 1, EACCES, false, true}, false, false},
      {"named: a taken temporary name",
       {Appel::OuvreTemporaire, 1, EEXIST, true, true},
       true,
       true},
      {"named: write", {Appel::Ecrit, 1, ENOSPC, false, true}, false, false},
      {"named: fsync of the file", {Appel::Fsync, 1, EIO, false, true}, false, false},
      {"named: fsync of the folder", {Appel::Fsync, 2, EIO, false, true}, false, true},
      {"named: rename", {Appel::Renomme, 1, EIO, false, true}, false, false},
  };
  const std::string f = dir_ + "/f";
  const std::string neuf(100000, 'n');
  for (const Cas& c : table) {
    SCOPED_TRACE(c.nom);
    write_file(f, "old");
    platform::note_write_failure(std::string("none"));
    Pose(c.panne);
    const bool ok = platform::replace_file(f, neuf);
    platform::system_calls() = Vrais();
    EXPECT_EQ(ok, c.ok);
    EXPECT_EQ(read_file(f), c.neuf ? neuf : "old");
    EXPECT_EQ(file_names(dir_), std::vector<std::string>{"f"});
    if (!c.ok) {
      EXPECT_EQ(platform::last_write_failure(), std::strerror(c.panne.erreur));
    }
    if (c.anonyme) {
      EXPECT_EQ(g_nommes, 0);
    }
    // The failure came where the case says, or the case proves nothing.
    EXPECT_GE(g_vus, c.panne.rang);
  }
}

TEST_F(AppelsSysteme, UnVerrouQuiNePeutEtrePrisLeDit) {
  const struct {
    const char* nom;
    Panne panne;
    const char* pourquoi;
  } table[] = {
      {"open", {Appel::OuvreTemporaire, 1, EMFILE}, ".f.lock: Too many open files"},
      {"flock", {Appel::Verrouille, 1, ENOLCK}, ".f.lock: No locks available"},
  };
  for (const auto& c : table) {
    SCOPED_TRACE(c.nom);
    Pose(c.panne);
    {
      const platform::FileLock verrou(dir_ + "/f", 0);
      EXPECT_FALSE(verrou.held());
      EXPECT_EQ(verrou.why_not(), c.pourquoi);
    }
    platform::system_calls() = Vrais();
    EXPECT_TRUE(fs::is_empty(dir_)) << file_names(dir_).front();
    for (const auto& n : file_names(dir_)) fs::remove(dir_ + "/" + n);
  }
}

}  // namespace
