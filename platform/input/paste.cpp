#include "platform/input/paste.h"

#include <utility>

#include "platform/input/keyboard.h"

namespace platform {

namespace {
// The one clipboard of the process, as the one key queue.
std::string g_pasted;
bool g_waiting = false;
}  // namespace

void push_paste(std::string bytes) {
  g_pasted = std::move(bytes);
  g_waiting = true;
  push_key({static_cast<uint8_t>(kPasteKey), 0});
}

bool take_paste(std::string& bytes) {
  if (!g_waiting) return false;
  bytes = std::move(g_pasted);
  g_pasted.clear();
  g_waiting = false;
  return true;
}

void reset_paste() {
  g_pasted.clear();
  g_waiting = false;
}

}  // namespace platform
