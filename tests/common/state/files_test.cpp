// File names, DOS line reads and safe replacement.
#include "common/state/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/files/safe_file.h"
#include "tests/support/run.h"

namespace fs = std::filesystem;

namespace {

class Dossier : public ::testing::Test {
 protected:
  void SetUp() override { dossier_ = make_temp_dir(); }
  void TearDown() override { fs::remove_all(dossier_); }
  std::string chemin(const std::string& nom) const { return dossier_ + "/" + nom; }
  std::vector<std::string> noms() const { return file_names(dossier_); }
  static mode_t mode(const std::string& chemin) {
    struct stat st {};
    stat(chemin.c_str(), &st);
    return st.st_mode & 07777;
  }
  std::string dossier_;
};

TEST(CheminFichier, Table) {
  const std::vector<std::pair<std::string, std::string>> table = {
      {".\\PORTRAIT.QOR", "PORTRAIT.QOR"},
      {"PORTRAIT.QOR", "PORTRAIT.QOR"},
      {"./a.qor", "./a.qor"},
      {"a\\b.qor", "a\\b.qor"},
      {".\\", ".\\"},
      {".\\a.qor", ".\\a.qor"},
      {"", ""},
  };
  for (const auto& [nom, chemin] : table) EXPECT_EQ(CheminFichier(nom), chemin) << nom;
}

TEST_F(Dossier, LignesDos) {
  struct Cas {
    std::string contenu;
    std::vector<std::string> lectures;  // every read that gave something, line end as '\n'
  };
  const std::string x79(79, 'x'), x78(78, 'x');
  const std::vector<Cas> table = {
      {"ab\r\ncd\nef", {"ab\n", "cd\n", "ef"}},
      {"", {}},
      {"\r\n\r\n", {"\n", "\n"}},
      {"a\rb\r\n\r", {"a\rb\n", "\r"}},
      {x78 + "\r\n" + "z", {x78 + "\n", "z"}},
      {x79 + "\r\n", {x79, "\n"}},
      {x79 + "yy\n", {x79, "yy\n"}},
  };
  for (const Cas& cas : table) {
    write_file(chemin("f"), cas.contenu);
    std::FILE* f = OuvreLecture(chemin("f"));
    ASSERT_NE(f, nullptr);
    std::vector<std::string> lues;
    bool fin = false;
    char tampon[80];
    for (int i = 0; i < 10 && LitLigneDos(f, tampon, sizeof tampon, fin); ++i)
      lues.push_back(tampon);
    EXPECT_TRUE(fin);
    EXPECT_EQ(lues, cas.lectures);
    std::fclose(f);
  }
}

TEST_F(Dossier, FinVueSurLaDerniereLecture) {
  // The read of a last line without a line end reaches the end of the file, one with a line
  // end does not.
  bool fin = false;
  char tampon[80];
  write_file(chemin("f"), "7\n3");
  std::FILE* f = OuvreLecture(chemin("f"));
  ASSERT_TRUE(LitLigneDos(f, tampon, sizeof tampon, fin));
  EXPECT_FALSE(fin);
  ASSERT_TRUE(LitLigneDos(f, tampon, sizeof tampon, fin));
  EXPECT_TRUE(fin);
  EXPECT_STREQ(tampon, "3");
  std::fclose(f);
}

TEST_F(Dossier, LectureSansBlocage) {
  // A FIFO without a writer reads as empty at once; a folder does not open.
  ASSERT_EQ(mkfifo(chemin("fifo").c_str(), 0600), 0);
  std::FILE* f = OuvreLecture(chemin("fifo"));
  ASSERT_NE(f, nullptr);
  bool fin = false;
  char tampon[80];
  EXPECT_FALSE(LitLigneDos(f, tampon, sizeof tampon, fin));
  std::fclose(f);
  fs::create_directory(chemin("d"));
  EXPECT_EQ(OuvreLecture(chemin("d")), nullptr);
  EXPECT_EQ(OuvreLecture(chemin("absent")), nullptr);
  EXPECT_EQ(OuvreLecture(""), nullptr);
}

TEST_F(Dossier, CreeUnNouveauFichier) {
  const mode_t masque = umask(022);
  EXPECT_TRUE(RemplaceFichier(chemin("nouveau"), "abc\r\n"));
  umask(masque);
  EXPECT_EQ(read_file(chemin("nouveau")), "abc\r\n");
  EXPECT_EQ(mode(chemin("nouveau")), 0644u);
  EXPECT_EQ(noms(), std::vector<std::string>{"nouveau"});
}

TEST_F(Dossier, RemplaceEnGardantLesDroits) {
  write_file(chemin("f"), "ancien contenu plus long");
  chmod(chemin("f").c_str(), 0640);
  EXPECT_TRUE(RemplaceFichier(chemin("f"), "neuf"));
  EXPECT_EQ(read_file(chemin("f")), "neuf");
  EXPECT_EQ(mode(chemin("f")), 0640u);
  EXPECT_EQ(noms(), std::vector<std::string>{"f"});
}

TEST_F(Dossier, SuitLesLiensSymboliques) {
  fs::create_directory(chemin("sous"));
  write_file(chemin("sous/cible"), "ancien");
  fs::create_symlink("cible", chemin("sous/lien1"));
  fs::create_symlink("sous/lien1", chemin("lien2"));
  EXPECT_TRUE(RemplaceFichier(chemin("lien2"), "neuf"));
  EXPECT_TRUE(fs::is_symlink(chemin("lien2")));
  EXPECT_TRUE(fs::is_symlink(chemin("sous/lien1")));
  EXPECT_EQ(read_file(chemin("sous/cible")), "neuf");
  // A dangling link: the file it names is created.
  fs::create_symlink("pas-encore", chemin("lien3"));
  EXPECT_TRUE(RemplaceFichier(chemin("lien3"), "x"));
  EXPECT_TRUE(fs::is_symlink(chemin("lien3")));
  EXPECT_EQ(read_file(chemin("pas-encore")), "x");
}

TEST_F(Dossier, NomVideNEcritRien) {
  const auto avant = fs::current_path();
  fs::current_path(dossier_);
  EXPECT_FALSE(RemplaceFichier("", "abc"));
  fs::current_path(avant);
  EXPECT_TRUE(noms().empty());
}

TEST_F(Dossier, EchecEnCoursLaisseLAncienFichierEntier) {
  // A file size limit makes the new bytes fail half-way, as a full disk would.
  const std::string ancien(100, 'a');
  write_file(chemin("f"), ancien);
  bool ecrit = true;
  {
    const FileSizeLimit limite(50);
    ASSERT_TRUE(limite.set());
    ecrit = RemplaceFichier(chemin("f"), std::string(200, 'b'));
  }
  EXPECT_FALSE(ecrit);
  EXPECT_EQ(read_file(chemin("f")), ancien);
  EXPECT_EQ(noms(), std::vector<std::string>{"f"});
}

TEST_F(Dossier, PeripheriqueEcritSurPlace) {
  // Never renamed over: the device stays a device. Root may rename over /dev/null itself, so
  // that a fault here would break the machine: as root a node of the null device of its own
  // stands in for it.
  std::string peripherique = "/dev/null";
  if (geteuid() == 0 && mknod(chemin("nul").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0)
    peripherique = chemin("nul");
  EXPECT_TRUE(RemplaceFichier(peripherique, "abc"));
  struct stat st {};
  ASSERT_EQ(stat(peripherique.c_str(), &st), 0);
  EXPECT_TRUE(S_ISCHR(st.st_mode));
}

TEST_F(Dossier, DroitsRefuses) {
  SansPrivileges(dossier_, [&] {
    // A read-only file stays as it is; in a read-only folder a writable file is never
    // written in place (a failure half-way would leave it cut short): it stays whole, and
    // the failure is told.
    write_file(chemin("lecture"), "garde");
    chmod(chemin("lecture").c_str(), 0444);
    EXPECT_FALSE(RemplaceFichier(chemin("lecture"), "neuf"));
    EXPECT_EQ(read_file(chemin("lecture")), "garde");
    fs::create_directory(chemin("ferme"));
    write_file(chemin("ferme/f"), "ancien");
    write_file(chemin("ferme/source"), "copie");
    chmod(chemin("ferme").c_str(), 0555);
    EXPECT_FALSE(RemplaceFichier(chemin("ferme/f"), "neuf"));
    EXPECT_EQ(platform::last_write_failure(), "Permission denied");
    EXPECT_FALSE(CopieFichier(chemin("ferme/source"), chemin("ferme/f")));
    {
      const FileSizeLimit limite(0);
      EXPECT_FALSE(RemplaceFichier(chemin("ferme/f"), "neuf"));
    }
    chmod(chemin("ferme").c_str(), 0755);
    EXPECT_EQ(read_file(chemin("ferme/f")), "ancien");
    EXPECT_EQ(file_names(chemin("ferme")), (std::vector<std::string>{"f", "source"}));
  });
}

TEST_F(Dossier, CopiesNeSontJamaisPlusOuvertes) {
  // A copy takes the mode of the file it copies, never a plain creation's; a replacement
  // keeps the mode of the file it replaces, never wider than the copied file's.
  struct Cas {
    mode_t source;
    bool destination_existe;
    mode_t destination;
    mode_t attendu;
  };
  const std::vector<Cas> table = {
      {0600, false, 0, 0600},   {0640, false, 0, 0640},   {0644, false, 0, 0644},
      {0600, true, 0644, 0600}, {0644, true, 0600, 0600}, {0755, false, 0, 0755},
  };
  const mode_t masque = umask(022);
  for (const Cas& cas : table) {
    write_file(chemin("source"), "secret");
    chmod(chemin("source").c_str(), cas.source);
    fs::remove(chemin("copie"));
    if (cas.destination_existe) {
      write_file(chemin("copie"), "ancien");
      chmod(chemin("copie").c_str(), cas.destination);
    }
    EXPECT_TRUE(CopieFichier(chemin("source"), chemin("copie")));
    EXPECT_EQ(read_file(chemin("copie")), "secret");
    EXPECT_EQ(mode(chemin("copie")), cas.attendu)
        << std::oct << cas.source << " " << cas.destination;
  }
  umask(masque);
}

TEST_F(Dossier, LienDUnAutreDansUnDossierPartage) {
  if (geteuid() != 0) GTEST_SKIP() << "planting another user's link needs root";
  fs::create_directory(chemin("prive"));
  chmod(chemin("prive").c_str(), 0700);
  write_file(chemin("prive/secret"), "secret");
  chmod(chemin("prive/secret").c_str(), 0600);
  fs::create_directory(chemin("partage"));
  chmod(chemin("partage").c_str(), 01777);
  chmod(dossier_.c_str(), 0755);
  if (!links_as_nobody({{chemin("partage/lien"), chemin("prive/secret")}}))
    GTEST_SKIP() << "root cannot become nobody here";
  EXPECT_FALSE(RemplaceFichier(chemin("partage/lien"), "neuf"));
  EXPECT_EQ(platform::last_write_failure(), "a link of another user in a shared folder");
  EXPECT_FALSE(CopieFichier(chemin("prive/secret"), chemin("partage/lien")));
  EXPECT_EQ(read_file(chemin("prive/secret")), "secret");
  // One's own link there, and another's link in a folder not open to all, work as ever.
  fs::create_symlink(chemin("prive/secret"), chemin("partage/mien"));
  EXPECT_TRUE(RemplaceFichier(chemin("partage/mien"), "neuf"));
  EXPECT_EQ(read_file(chemin("prive/secret")), "neuf");
  chmod(chemin("partage").c_str(), 0777);
  EXPECT_TRUE(RemplaceFichier(chemin("partage/lien"), "encore"));
  EXPECT_EQ(read_file(chemin("prive/secret")), "encore");
}

TEST_F(Dossier, CopieUnFichier) {
  std::string gros(200000, 'z');
  gros[123456] = '\n';
  write_file(chemin("source"), gros);
  EXPECT_TRUE(CopieFichier(chemin("source"), chemin("copie")));
  EXPECT_EQ(read_file(chemin("copie")), gros);
  EXPECT_FALSE(CopieFichier(chemin("absent"), chemin("copie2")));
  EXPECT_FALSE(fs::exists(chemin("copie2")));
}

}  // namespace
