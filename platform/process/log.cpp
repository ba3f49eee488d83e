#include "platform/process/log.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <string>

#include "platform/files/safe_file.h"
#include "platform/text/text.h"

namespace platform::log {

namespace {

using Horloge = std::chrono::steady_clock;

// The run's one log (--log), written from every drawing call.
std::FILE* g_file = nullptr;
std::string g_path;
bool g_reported = false;
// Who tells of a log cut short, above the log: the title names the file not saved, and the
// bell rings, which the log itself writes.
void (*g_report_failure)(const std::string& path) = nullptr;

// A log cut short (a full disk, a size limit) is told once, and the run ends with status 1.
void check(bool ok) {
  if (ok || g_reported) return;
  g_reported = true;
  note_write_failure(errno);
  if (g_report_failure != nullptr) g_report_failure(g_path);
}
// When the log was last written out.
Horloge::time_point g_flushed;
// A portrait writes tens of thousands of lines: one system call each would cost more than
// the drawing.
constexpr auto kFlushEvery = std::chrono::milliseconds(50);

// Flushed at every wait for a key, at the end, and at least every 50 ms while the program
// draws: a crash loses at most the lines of its last moments.
void write_line(const std::string& line) {
  std::fputs(line.c_str(), g_file);
  std::fputc('\n', g_file);
  const auto now = Horloge::now();
  if (now - g_flushed >= kFlushEvery) {
    std::fflush(g_file);
    g_flushed = now;
  }
}

}  // namespace

void on_failure(void (*report)(const std::string& path)) {
  g_report_failure = report;
}

void open(const std::string& path) {
  close();
  g_reported = false;
  g_path = path;
  if (path.empty()) return;
  g_file = std::fopen(path.c_str(), "wb");
  if (g_file != nullptr) std::setvbuf(g_file, nullptr, _IOFBF, 1 << 16);
  g_flushed = Horloge::now();
  check(g_file != nullptr);
}

void flush() {
  if (g_file == nullptr) return;
  const bool ok = std::fflush(g_file) == 0 && std::ferror(g_file) == 0;
  g_flushed = Horloge::now();
  check(ok);
}

void close() {
  if (g_file == nullptr) return;
  const bool ok = std::fflush(g_file) == 0 && std::ferror(g_file) == 0;
  std::FILE* file = g_file;
  check(ok);
  g_file = nullptr;
  check(std::fclose(file) == 0);
}

bool is_open() {
  return g_file != nullptr;
}

void text(int x, int y, int colour, const char* bytes) {
  if (g_file == nullptr) return;
  write_line("text " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(colour) +
             " " + cp437_to_utf8(bytes == nullptr ? "" : bytes));
}

void console(const char* bytes) {
  if (g_file == nullptr) return;
  write_line("console " + cp437_to_utf8(bytes == nullptr ? "" : bytes));
}

void bell() {
  if (g_file == nullptr) return;
  write_line("bell");
}

}  // namespace platform::log

namespace platform {

void flush_log() {
  log::flush();
}

}  // namespace platform
