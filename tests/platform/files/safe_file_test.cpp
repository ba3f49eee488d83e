// Safe replacement: the system's reason for a failure, and the leftovers of killed writers.
#include "platform/files/safe_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/run.h"

namespace fs = std::filesystem;

namespace {

// Every test works in a temporary folder of its own, so names() can be compared with the full list
// of files expected there.
class SafeFile : public ::testing::Test {
 protected:
  void SetUp() override { dir_ = make_temp_dir(); }
  void TearDown() override { fs::remove_all(dir_); }
  std::string path(const std::string& name) const { return dir_ + "/" + name; }
  std::vector<std::string> names(const std::string& sub = "") const {
    return file_names(path(sub));
  }
  std::string dir_;
};

TEST_F(SafeFile, FailuresGiveTheSystemsReason) {
  fs::create_directory(path("folder"));
  struct Case {
    std::string target;
    std::string reason;
  };
  // The reasons are the system's English error texts. The 300-character name exceeds the usual
  // limit of 255 for one path component.
  const std::vector<Case> table = {
      {path("folder"), "Is a directory"},
      {path("missing/f"), "No such file or directory"},
      {path(std::string(300, 'n')), "File name too long"},
      {"", "No such file or directory"},
  };
  for (const Case& c : table) {
    EXPECT_FALSE(platform::replace_file(c.target, "abc")) << c.target;
    EXPECT_EQ(platform::last_write_failure(), c.reason) << c.target;
  }
  // The folder made at the start is the sole entry, so no failed attempt left a temporary here.
  EXPECT_EQ(names(), std::vector<std::string>{"folder"});
}

TEST_F(SafeFile, FullDiskIsToldAndLeavesNothing) {
  // A file size limit fails the write half-way, as a full disk does.
  write_file(path("f"), "old");
  // Both start as true, so the checks after the block pass only if the calls themselves reported
  // failure.
  bool written = true;
  bool copied = true;
  {
    // The limit is confined to this block, and the results are examined after it. Both the 100
    // bytes and the running program's own file, used as the copy's source, exceed 10 bytes.
    const FileSizeLimit limit(10);
    ASSERT_TRUE(limit.set());
    written = platform::replace_file(path("f"), std::string(100, 'x'));
    copied = platform::copy_file_safely("/proc/self/exe", path("copy"));
  }
  EXPECT_FALSE(written);
  EXPECT_FALSE(copied);
  EXPECT_EQ(platform::last_write_failure(), "File too large");
  EXPECT_EQ(read_file(path("f")), "old");
  // Neither a partial copy nor a temporary may remain beside the old file.
  EXPECT_EQ(names(), std::vector<std::string>{"f"});
}

TEST_F(SafeFile, TemporaryNamesCarryThePid) {
  // The name is a dot, the file's name, .tmp., the process number and a six-character suffix.
  // Uncut, the 255-character name below would give 1 + 255 + 5 + 7 + 1 + 6 = 275 characters.
  EXPECT_EQ(platform::temporary_name("INIT.TXT", 4321, "aB3xYz"), ".INIT.TXT.tmp.4321.aB3xYz");
  // Long names are cut so that the temporary name still fits the file system's limit.
  EXPECT_LE(platform::temporary_name(std::string(255, 'n'), 4194304, "aB3xYz").size(), 255u);
}

TEST_F(SafeFile, LeftoversOfGoneWritersOnly) {
  const long dead = gone_pid();
  const std::string gone = std::to_string(dead);
  // The parent process and the test itself are both running, so temporaries carrying their numbers
  // may still be in use and must stay.
  const std::string alive = std::to_string(getppid());
  const std::string self = std::to_string(getpid());
  fs::create_directory(path("sub"));
  write_file(path("sub/f"), "gallery");
  fs::create_symlink("sub/f", path("link"));
  struct Case {
    std::string name;
    bool removed;
  };
  // The first three rows are the accepted forms: the file's own temporary, its .bak and a numbered
  // .bak. Each later row breaks one condition, such as a living writer, another file's name, a
  // suffix that is not six letters or digits, or a missing leading dot.
  const std::vector<Case> table = {
      {"sub/.f.tmp." + gone + ".abcdef", true},
      {"sub/.f.bak.tmp." + gone + ".Zz0Zz0", true},
      {"sub/.f.bak.12.tmp." + gone + ".abcdef", true},
      {"sub/.f.tmp." + alive + ".abcdef", false},
      {"sub/.f.tmp." + self + ".abcdef", false},
      {"sub/.g.tmp." + gone + ".abcdef", false},
      {"sub/.f.tmp." + gone + ".abc", false},
      {"sub/.f.tmp." + gone + ".abc-ef", false},
      {"sub/f.tmp." + gone + ".abcdef", false},
      {"sub/.f.bakx.tmp." + gone + ".abcdef", false},
      {"sub/.f.old.tmp." + gone + ".abcdef", false},
      {"sub/.f.tmp.x" + gone + ".abcdef", false},
      // Beside the link, not beside the file it points to.
      {".f.tmp." + gone + ".abcdef", false},
      {".link.tmp." + gone + ".abcdef", false},
  };
  for (const Case& c : table) write_file(path(c.name), "leftover");
  // A folder or a link of that naming is not a leftover.
  fs::create_directory(path("sub/.f.tmp." + gone + ".folder"));
  // The suffix linkss has six letters, as folder does, so the name matches and only the kind of
  // entry keeps it from removal.
  fs::create_symlink("f", path("sub/.f.tmp." + gone + ".linkss"));

  // The call is given the link but cleans beside its target in sub. The count of 3 matches the
  // rows marked true.
  EXPECT_EQ(platform::remove_leftovers(path("link")), 3);
  for (const Case& c : table) EXPECT_EQ(fs::exists(path(c.name)), !c.removed) << c.name;
  EXPECT_TRUE(fs::is_directory(path("sub/.f.tmp." + gone + ".folder")));
  EXPECT_TRUE(fs::is_symlink(path("sub/.f.tmp." + gone + ".linkss")));
  EXPECT_EQ(read_file(path("sub/f")), "gallery");
  // A second pass finds nothing more, so the entries kept are not counted as removed.
  EXPECT_EQ(platform::remove_leftovers(path("link")), 0);
}

TEST_F(SafeFile, CopyIsWholeAndLeavesNoTemporary) {
  // The large source replaces a three-byte file, so a short copy or remains of the old content
  // would show in the comparison.
  std::string big(300000, 'z');
  big[4567] = '\n';
  write_file(path("source"), big);
  write_file(path("copy"), "old");
  EXPECT_TRUE(platform::copy_file_safely(path("source"), path("copy")));
  EXPECT_EQ(read_file(path("copy")), big);
  EXPECT_EQ(names(), (std::vector<std::string>{"copy", "source"}));
}

}  // namespace
