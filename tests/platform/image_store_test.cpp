/*
 * Checks that store_file writes the given bytes whole, zero bytes included, and that it returns
 * false and leaves existing entries alone when it cannot. Both tests count the directory entries
 * at the end, so a leftover working file would show.
 */
#include "platform/image_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/platform/screen_fixture.h"

namespace fs = std::filesystem;

namespace {

std::string Contenu(const std::string& chemin) {
  std::ifstream in(chemin, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

TEST(StoreFile, ReplacesTheFileWholeAndLeavesNothingBeside) {
  const std::string dir = scratch_dir();
  std::ofstream(dir + "/a.png") << "old";
  ASSERT_TRUE(platform::store_file(dir + "/a.png", std::string("new\0bytes", 9)));
  EXPECT_EQ(Contenu(dir + "/a.png"), std::string("new\0bytes", 9));
  ASSERT_TRUE(platform::store_file(dir + "/b.png", "b"));
  int fichiers = 0;
  for (const auto& e : fs::directory_iterator(dir)) {
    (void)e;
    ++fichiers;
  }
  EXPECT_EQ(fichiers, 2);
  // Made as an open for writing would make it.
  struct stat st {};
  ASSERT_EQ(stat((dir + "/b.png").c_str(), &st), 0);
  // The mask can only be read by setting it, so it is put back at once. With a mask of 022 the
  // file must have mode 0644.
  const mode_t masque = umask(0);
  umask(masque);
  EXPECT_EQ(st.st_mode & 0777, 0666 & ~masque);
  fs::remove_all(dir);
}

TEST(StoreFile, FailsWithoutTouchingAnything) {
  const std::string dir = scratch_dir();
  fs::create_directory(dir + "/d");
  std::ofstream(dir + "/f") << "a file";
  // The refused targets are a missing parent, a parent that is a plain file, a directory and an
  // empty path.
  EXPECT_FALSE(platform::store_file(dir + "/missing/a.png", "x"));
  EXPECT_FALSE(platform::store_file(dir + "/f/a.png", "x"));
  EXPECT_FALSE(platform::store_file(dir + "/d", "x"));
  EXPECT_FALSE(platform::store_file("", "x"));
  EXPECT_TRUE(fs::is_directory(dir + "/d"));
  EXPECT_EQ(Contenu(dir + "/f"), "a file");
  int fichiers = 0;
  for (const auto& e : fs::directory_iterator(dir)) {
    (void)e;
    ++fichiers;
  }
  EXPECT_EQ(fichiers, 2);
  fs::remove_all(dir);
}

}  // namespace
