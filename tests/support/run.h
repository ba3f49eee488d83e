// Runs the whole program in-process, headless, in a directory of its own.
#pragma once
#include <string>
#include <vector>

struct RunResult {
  int status = -1;
  std::vector<std::string> log;  // the lines of --log
};

// A new empty directory under the system's temporary folder, removed when the test program
// ends (a test may remove it sooner).
std::string make_temp_dir();

// Runs the program with --headless, --log and the given arguments in dir.
RunResult run_program(const std::string& dir, const std::vector<std::string>& args);

std::string read_file(const std::string& path);
void write_file(const std::string& path, const std::string& bytes);
// Every line of a file, without its '\n'.
std::vector<std::string> read_lines(const std::string& path);
// Lines of the log that begin with prefix.
std::vector<std::string> log_lines(const RunResult& run, const std::string& prefix);
