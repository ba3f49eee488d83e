/*
 * Writes a line to a file for each text, console output or bell it is told of, turning code page
 * 437 bytes into UTF-8. g_file is the only state: while it is null, the writers return at once.
 */
#include <cstdio>
#include <string>

#include "platform/internal.h"
#include "platform/text.h"

namespace platform::log {

namespace {

std::FILE* g_file = nullptr;

// Flushed line by line so that a crash still leaves every line written before it.
void write_line(const std::string& line) {
  std::fputs(line.c_str(), g_file);
  std::fputc('\n', g_file);
  std::fflush(g_file);
}

}  // namespace

// Closes an earlier log first, so its handle is not lost; an empty path leaves the log off.
void open(const std::string& path) {
  close();
  if (!path.empty()) g_file = std::fopen(path.c_str(), "wb");
}

void close() {
  if (g_file == nullptr) return;
  std::fclose(g_file);
  g_file = nullptr;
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
