#include "platform/process/log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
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
// The log opened by the check of the command line, for the run to take: a FIFO or a device
// is opened once, never opened and closed again before the run.
int g_prepared = -1;
std::string g_prepared_path;

// The log's own descriptor, the link rule applied first; -1 with errno set, or the reason
// in `refused`.
int open_descriptor(const std::string& path, std::string& refused) {
  refused = write_refusal(path);
  if (!refused.empty()) return -1;
  // Not blocking: a FIFO without a reader is refused at once rather than waited for.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) return -1;
  const int flags = fcntl(fd, F_GETFL);
  if (flags >= 0) fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  return fd;
}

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
  int fd = -1;
  if (g_prepared >= 0 && g_prepared_path == path) {
    fd = g_prepared;
  } else if (g_prepared >= 0) {
    ::close(g_prepared);
  }
  g_prepared = -1;
  if (path.empty()) {
    if (fd >= 0) ::close(fd);
    return;
  }
  std::string refused;
  if (fd < 0) fd = open_descriptor(path, refused);
  // Emptied when the run starts; a FIFO or a device has nothing to empty.
  struct stat st {};
  if (fd >= 0 && fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ftruncate(fd, 0) != 0) {
    ::close(fd);
    fd = -1;
  }
  if (fd >= 0) {
    g_file = fdopen(fd, "wb");
    if (g_file == nullptr) ::close(fd);
  }
  if (g_file != nullptr) std::setvbuf(g_file, nullptr, _IOFBF, 1 << 16);
  if (!refused.empty()) {
    g_reported = true;
    note_write_failure(refused);
    if (g_report_failure != nullptr) g_report_failure(g_path);
  }
  g_flushed = Horloge::now();
  check(g_file != nullptr);
}

}  // namespace platform::log

namespace platform {

std::string open_log(const std::string& path) {
  if (log::g_prepared >= 0) ::close(log::g_prepared);
  std::string refused;
  log::g_prepared = log::open_descriptor(path, refused);
  log::g_prepared_path = path;
  if (!refused.empty()) return refused;
  return log::g_prepared < 0 ? std::strerror(errno) : std::string();
}

}  // namespace platform

namespace platform::log {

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

void note(const std::string& text) {
  if (g_file == nullptr) return;
  write_line("note " + text);
}

}  // namespace platform::log

namespace platform {

void flush_log() {
  log::flush();
}

}  // namespace platform
