#include "platform/keyboard.h"

#include <array>

#include "platform/backend.h"
#include "platform/internal.h"
#include "platform/platform.h"

namespace platform {

namespace {

// A ring of at most 15 keys, as the PC keyboard buffer held.
std::array<Key, kKeyQueueSize> g_queue{};
int g_head = 0;
int g_count = 0;
// The scan code still to give after read_key_raw returned 0 for an extended key.
int g_pending_scan = -1;
bool g_break = false;
bool g_closed = false;
// key_waiting reports a closed window once; the waits report it every time.
bool g_close_reported = false;

Key pop_key() {
  const Key key = g_queue[static_cast<std::size_t>(g_head)];
  g_head = (g_head + 1) % kKeyQueueSize;
  --g_count;
  return key;
}

bool wait_any(bool has_deadline, int64_t deadline_ms) {
  input::throw_if_ended();
  return backend::current().wait(has_deadline, deadline_ms);
}

}  // namespace

namespace input {

void reset_keyboard() {
  g_head = 0;
  g_count = 0;
  g_pending_scan = -1;
  g_break = false;
  g_closed = false;
  g_close_reported = false;
}

bool key_present() {
  return g_count > 0 || g_pending_scan >= 0;
}

void request_break() {
  g_break = true;
}

void request_close() {
  g_closed = true;
}

void throw_if_ended() {
  if (g_break) throw BreakRequested{};
  if (g_closed) {
    g_close_reported = true;
    throw WindowClosed{};
  }
}

}  // namespace input

bool key_waiting() {
  if (g_break) throw BreakRequested{};
  backend::current().present(true);
  if (g_break) throw BreakRequested{};
  if (g_closed && !g_close_reported) {
    g_close_reported = true;
    throw WindowClosed{};
  }
  return input::key_present();
}

int read_key_raw() {
  if (g_break) throw BreakRequested{};
  if (g_pending_scan >= 0) {
    const int scan = g_pending_scan;
    g_pending_scan = -1;
    return scan;
  }
  while (g_count == 0) wait_for_key();
  const Key key = pop_key();
  if (key.ascii != 0) return key.ascii;
  g_pending_scan = key.scan;
  return 0;
}

void wait_for_key() {
  while (!wait_any(false, 0)) {
  }
}

bool wait_for_key_until(int64_t deadline_ms) {
  return wait_any(true, deadline_ms);
}

void push_key(Key key, bool repeat) {
  if (key.ascii == 0 && key.scan == 0) return;
  // A held key's repeats stop as soon as the program lags behind: releasing it stops at once.
  if (repeat && input::key_present()) return;
  if (g_count == kKeyQueueSize) return;
  g_queue[static_cast<std::size_t>((g_head + g_count) % kKeyQueueSize)] = key;
  ++g_count;
}

}  // namespace platform
