/*
 * Runs the program through app_main, either in this process with the working directory switched
 * for the call, or in a forked child whose id is returned without waiting. Around that it offers
 * temporary folders, file and log reading, a file size limit and work done as nobody. The forked
 * children end with _exit, so the destructor that removes the folders runs only in the parent, and
 * results come back as exit codes.
 */
#include "tests/support/run.h"

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "shell/app.h"

namespace {

// The folders of make_temp_dir, removed at the end of the test program.
struct Dossiers {
  std::vector<std::string> chemins;
  ~Dossiers() {
    std::error_code ignore;
    // The error_code form does not throw, so a folder that a test already removed is passed over
    // and nothing escapes the destructor.
    for (const auto& chemin : chemins) std::filesystem::remove_all(chemin, ignore);
  }
};
Dossiers g_dossiers;

}  // namespace

std::string make_temp_dir() {
  // mkdtemp replaces the six X in place, so this string becomes the real path.
  std::string pattern = (std::filesystem::temp_directory_path() / "portrait-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  g_dossiers.chemins.push_back(pattern);
  return pattern;
}

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  // A missing or empty file leaves `out` empty, so both read as "".
  out << in.rdbuf();
  return out.str();
}

void write_file(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

long gone_pid() {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  int status = 0;
  // Until it is reaped, the ended child stays a zombie and still holds its id.
  waitpid(child, &status, 0);
  return child;
}

bool links_as_nobody(const std::vector<std::pair<std::string, std::string>>& links) {
  std::fflush(stderr);
  const pid_t child = fork();
  if (child == 0) {
    // Groups go first and the user last: once setuid has left root, the process may no longer
    // change its groups. Exit code 77 is kept for this refusal.
    if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(77);
    for (const auto& [name, target] : links)
      if (symlink(target.c_str(), name.c_str()) != 0) _exit(1);
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  if (WIFEXITED(status) && WEXITSTATUS(status) == 77) return false;
  // A link that could not be made (exit code 1) fails the test here, yet the result stays true:
  // false only means that nobody was out of reach.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
  return true;
}

std::vector<std::string> file_names(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir))
    names.push_back(e.path().filename().string());
  // directory_iterator gives no fixed order.
  std::sort(names.begin(), names.end());
  return names;
}

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
  getrlimit(RLIMIT_FSIZE, &before_);
  struct rlimit limit = before_;
  // Only the soft limit drops; the hard one stays, so the destructor can raise it again without
  // privileges.
  limit.rlim_cur = bytes;
  signal_before_ = std::signal(SIGXFSZ, SIG_IGN);
  set_ = setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

FileSizeLimit::~FileSizeLimit() {
  // The limit goes back before the signal handler, so a write in between cannot raise a SIGXFSZ
  // that ends the process.
  setrlimit(RLIMIT_FSIZE, &before_);
  std::signal(SIGXFSZ, signal_before_);
}

std::vector<std::string> read_lines(const std::string& path) {
  std::istringstream in(read_file(path));
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

RunResult run_program(const std::string& dir, const std::vector<std::string>& args) {
  const std::string log = dir + "/.run.log";
  // An option given twice is a usage error: the test's own --log or --font-dir stands alone.
  const auto given = [&](const char* option) {
    // Words after "--" are not options: with {"--", "--log"} the run still adds its own --log.
    const auto stop = std::find(args.begin(), args.end(), "--");
    return std::find(args.begin(), stop, option) != stop;
  };
  std::vector<std::string> words = {"portrait", "--headless"};
  if (!given("--log")) {
    words.push_back("--log");
    words.push_back(log);
  }
  if (const char* fonts = std::getenv("PORTRAIT_FONT_DIR");
      fonts != nullptr && !given("--font-dir")) {
    words.push_back("--font-dir");
    words.push_back(fonts);
  }
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // argv points into the strings of `words`, which must not change from here on. The closing null
  // is not counted in argc.
  for (auto& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);

  const auto previous = std::filesystem::current_path();
  std::filesystem::current_path(dir);
  RunResult result;
  result.status = app_main(static_cast<int>(words.size()), argv.data());
  std::filesystem::current_path(previous);

  // When the test gave its own --log elsewhere, this file does not exist: the lines are empty and
  // remove does nothing.
  result.log = read_lines(log);
  std::filesystem::remove(log);
  return result;
}

int spawn_program(const std::string& dir, const std::string& journal,
                  const std::vector<std::string>& args, const std::string& errors) {
  std::vector<std::string> words = {"portrait", "--headless"};
  if (!journal.empty()) {
    words.push_back("--log");
    words.push_back(journal);
  }
  if (const char* fonts = std::getenv("PORTRAIT_FONT_DIR")) {
    words.push_back("--font-dir");
    words.push_back(fonts);
  }
  words.insert(words.end(), args.begin(), args.end());
  std::fflush(stderr);
  const pid_t child = fork();
  // A failed fork leaves here too, with -1.
  if (child != 0) return child;
  // The child moves before it opens anything, so relative `journal` and `errors` paths are taken
  // from `dir`. Exit code 99 means that this preparation failed.
  if (chdir(dir.c_str()) != 0) _exit(99);
  if (!errors.empty()) {
    const int fd = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0 || dup2(fd, 2) < 0) _exit(99);
  }
  std::vector<char*> argv;
  for (auto& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  _exit(app_main(static_cast<int>(words.size()), argv.data()));
}

std::vector<std::string> log_lines(const RunResult& run, const std::string& prefix) {
  std::vector<std::string> found;
  // rfind from position 0 tests only the start of the line; an empty prefix keeps every line.
  for (const auto& line : run.log)
    if (line.rfind(prefix, 0) == 0) found.push_back(line);
  return found;
}

void SansPrivileges(const std::string& dossier, const std::function<void()>& verifications) {
  if (geteuid() != 0) {
    verifications();
    return;
  }
  ASSERT_EQ(chown(dossier.c_str(), kNobody, kNobody), 0);
  // The child flushes stdout itself, so text still buffered at the fork would be printed twice.
  std::fflush(stdout);
  std::fflush(stderr);
  const pid_t enfant = fork();
  ASSERT_GE(enfant, 0);
  if (enfant == 0) {
    if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(77);
    verifications();
    std::fflush(stdout);
    // Failures recorded in the child stay in its memory; only this code tells the parent about
    // them.
    _exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  int statut = 0;
  ASSERT_EQ(waitpid(enfant, &statut, 0), enfant);
  ASSERT_TRUE(WIFEXITED(statut)) << "status " << statut;
  if (WEXITSTATUS(statut) == 77) GTEST_SKIP() << "root cannot become nobody here";
  EXPECT_EQ(WEXITSTATUS(statut), 0) << "the checks failed as nobody (see above)";
}
