#include "platform/input/keyboard.h"

#include <array>
#include <csignal>

#include "platform/backend.h"
#include "platform/channel/channel.h"
#include "platform/process/ends.h"
#include "platform/process/log.h"

namespace platform {

namespace {

// The one keyboard of the process: the backends push, the program reads.
// A ring of at most 15 keys, as the PC keyboard buffer held.
std::array<Key, kKeyQueueSize> g_queue{};
int g_head = 0;
int g_count = 0;
// The scan code still to give after read_key_raw returned 0 for an extended key.
int g_pending_scan = -1;
bool g_break = false;
// Set by the window, or by SIGTERM and SIGHUP from outside.
volatile std::sig_atomic_t g_closed = 0;
// key_waiting reports a closed window once; the waits report it every time.
bool g_close_reported = false;
// A key planned by push_key_after_checks, and how many key tests before it comes.
int g_checks_before_key = -1;
Key g_planned_key{};
// Whether the wait under way gives up for a request of the page (channel.h).
bool g_request_wanted = false;

Key pop_key() {
  const Key key = g_queue[static_cast<std::size_t>(g_head)];
  g_head = (g_head + 1) % kKeyQueueSize;
  --g_count;
  return key;
}

bool wait_any(bool has_deadline, int64_t deadline_ms) {
  input::throw_if_ended();
  // The program is idle until the key: the log is up to date meanwhile.
  log::flush();
  return backend::current().wait(has_deadline, deadline_ms);
}

void on_end_signal(int) {
  g_closed = 1;
}

}  // namespace

void end_on_termination_signals(bool on) {
  struct sigaction action {};
  action.sa_handler = on ? on_end_signal : SIG_DFL;
  sigemptyset(&action.sa_mask);
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGHUP, &action, nullptr);
}

namespace input {

void reset_keyboard() {
  g_head = 0;
  g_count = 0;
  g_pending_scan = -1;
  g_break = false;
  g_closed = 0;
  g_close_reported = false;
  g_checks_before_key = -1;
  // A request is kept: the page makes it before the program starts.
  g_request_wanted = false;
}

bool key_present() {
  return g_count > 0 || g_pending_scan >= 0;
}

void request_break() {
  g_break = true;
}

void request_close() {
  g_closed = 1;
}

bool request_waits() {
  return g_request_wanted && channel::request_pending();
}

void want_request(bool on) {
  g_request_wanted = on;
}

bool end_requested() {
  return g_break || g_closed;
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
  backend::present_soon();
  return key_waiting_unshown();
}

bool key_waiting_unshown() {
  if (g_break) throw BreakRequested{};
  if (g_closed && !g_close_reported) {
    g_close_reported = true;
    throw WindowClosed{};
  }
  if (g_checks_before_key >= 0) {
    if (g_checks_before_key == 0) push_key(g_planned_key);
    --g_checks_before_key;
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

bool wait_for_key_or_request() {
  struct Wanted {
    Wanted() { g_request_wanted = true; }
    ~Wanted() { g_request_wanted = false; }
    Wanted(const Wanted&) = delete;
    Wanted& operator=(const Wanted&) = delete;
  } wanted;
  while (!channel::request_pending()) {
    if (wait_any(false, 0)) return true;
  }
  return input::key_present();
}

void push_key(Key key, bool repeat) {
  if (key.ascii == 0 && key.scan == 0) return;
  // A held key's repeats stop as soon as the program lags behind: releasing it stops at once.
  if (repeat && input::key_present()) return;
  if (g_count == kKeyQueueSize) return;
  g_queue[static_cast<std::size_t>((g_head + g_count) % kKeyQueueSize)] = key;
  ++g_count;
}

void push_key_after_checks(int checks, Key key) {
  g_checks_before_key = checks;
  g_planned_key = key;
}

}  // namespace platform
