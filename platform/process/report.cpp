#include "platform/process/report.h"

#include <cstdio>

#include "platform/files/safe_file.h"
#include "platform/process/bell.h"
#include "platform/process/log.h"
#include "platform/process/title.h"

namespace platform {

namespace {
// An output of the run (an image, the log) could not be written: the run ends with 1.
bool g_output_failed = false;
}  // namespace

bool report_write(const std::string& file, bool ok, bool image) {
  if (!ok) {
    std::fprintf(stderr, "portrait: %s not saved: %s\n", file.c_str(),
                 last_write_failure().c_str());
    bell();
  }
  note_written(file, ok, image);
  return ok;
}

void report_note(const std::string& line, const std::string& title) {
  std::fprintf(stderr, "portrait: %s\n", line.c_str());
  log::note(line);
  show_title_note(title);
}

void note_output_failure() {
  g_output_failed = true;
}

void report_output_failure(const std::string& file) {
  note_output_failure();
  report_write(file, false);
}

void reset_output_failure() {
  g_output_failed = false;
}

bool output_failed() {
  return g_output_failed;
}

}  // namespace platform
