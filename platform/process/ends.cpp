#include "platform/process/ends.h"

namespace platform {

namespace {
// The program's end without a display: one per process, given once by the program.
int (*g_end_without_display)() = nullptr;
}  // namespace

void on_display_lost(int (*end)()) {
  g_end_without_display = end;
}

int end_without_display() {
  if (g_end_without_display == nullptr) return 1;
  try {
    return g_end_without_display();
  } catch (...) {
    return 1;
  }
}

}  // namespace platform
