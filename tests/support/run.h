// Runs the whole program in-process, headless, in a directory of its own.
#pragma once
#include <sys/resource.h>
#include <sys/types.h>

#include <csignal>
#include <functional>
#include <string>
#include <utility>
#include <vector>

struct RunResult {
  int status = -1;
  std::vector<std::string> log;  // the lines of --log
};

// The user the tests become, or give files to, when another user is needed.
constexpr uid_t kNobody = 65534;

// A new empty directory under the system's temporary folder, removed when the test program
// ends (a test may remove it sooner).
std::string make_temp_dir();

// Runs the program with --headless, --log and the given arguments in dir (the arguments'
// own --log or --font-dir instead of the run's, when they give one).
RunResult run_program(const std::string& dir, const std::vector<std::string>& args);

// Starts the program headless in `dir` in a child process, its log in `journal` (none when
// empty) and, when `errors` is given, its standard error in that file; gives the child's id.
int spawn_program(const std::string& dir, const std::string& journal,
                  const std::vector<std::string>& args, const std::string& errors = "");

std::string read_file(const std::string& path);
void write_file(const std::string& path, const std::string& bytes);
// The id of a process that has just ended and been reaped: no process runs under it.
long gone_pid();

// Runs checks as a user without privileges. Root writes everything, so as root they run in a
// child that becomes nobody (65534) and owns the folder; its failures print there and fail
// the test here (skipped where root cannot become nobody).
void SansPrivileges(const std::string& dossier, const std::function<void()>& verifications);
// Makes the symbolic links (name, target) as nobody (65534), as another user plants them;
// false when root cannot become nobody here.
bool links_as_nobody(const std::vector<std::pair<std::string, std::string>>& links);
// The names of the entries of a folder, sorted.
std::vector<std::string> file_names(const std::string& dir);
// Every line of a file, without its '\n'.
std::vector<std::string> read_lines(const std::string& path);
// Lines of the log that begin with prefix.
std::vector<std::string> log_lines(const RunResult& run, const std::string& prefix);

// While it lives, no file of this process grows past `bytes` (SIGXFSZ ignored, so the write
// fails with EFBIG), as on a full disk.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes);
  ~FileSizeLimit();
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  bool set() const { return set_; }

 private:
  struct rlimit before_ {};
  void (*signal_before_)(int) = SIG_DFL;
  bool set_ = false;
};
