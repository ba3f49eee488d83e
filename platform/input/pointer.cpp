/*
 * Keeps a small ring of pointer events between the backends that push them and the program that
 * takes them. Events enter only while wait_for_key_or_pointer runs; after it returns false, the
 * caller fetches them with take_pointer. Events left untaken stay in the ring and end the next
 * wait at once, unless a key comes first and clears them. Scaling a window position to a screen
 * pixel is separate and uses none of this state.
 */
#include "platform/input/pointer.h"

#include <array>

#include "platform/backend.h"
#include "platform/input/keyboard.h"
#include "platform/process/log.h"
#include "platform/screen/graphics.h"

namespace platform {

namespace {

constexpr int kPointerQueueSize = 16;
// The one pointer of the process: the backends push its events, the program reads them.
std::array<PointerEvent, kPointerQueueSize> g_events{};
int g_head = 0;
int g_count = 0;
bool g_wanted = false;

// Needs g_count > 0: with head and count both 0 the index would be -1.
PointerEvent& last_event() {
  return g_events[static_cast<std::size_t>((g_head + g_count - 1) % kPointerQueueSize)];
}

}  // namespace

namespace input {

void reset_pointer() {
  g_head = 0;
  g_count = 0;
  g_wanted = false;
}

bool pointer_present() {
  return g_wanted && g_count > 0;
}

bool pointer_wanted() {
  return g_wanted;
}

}  // namespace input

void push_pointer(PointerEvent event) {
  if (!g_wanted) return;
  // A run of moves takes one slot, but a move after a click gets its own, so the order of events
  // holds.
  if (event.kind == PointerEvent::Kind::Move && g_count > 0 &&
      last_event().kind == PointerEvent::Kind::Move) {
    last_event() = event;
    return;
  }
  // When full, the newest event is dropped and the older ones stay.
  if (g_count == kPointerQueueSize) return;
  g_events[static_cast<std::size_t>((g_head + g_count) % kPointerQueueSize)] = event;
  ++g_count;
}

bool wait_for_key_or_pointer(bool or_request) {
  struct Wanted {
    explicit Wanted(bool request) : request_(request) {
      g_wanted = true;
      if (request_) input::want_request(true);
    }
    // Runs also when a break or a closed window throws out of the loop, so both flags are off
    // again.
    ~Wanted() {
      g_wanted = false;
      if (request_) input::want_request(false);
    }
    Wanted(const Wanted&) = delete;
    Wanted& operator=(const Wanted&) = delete;
    bool request_;
  } wanted(or_request);
  for (;;) {
    if (key_waiting()) {
      // A key ends what the pointer did before it.
      g_count = 0;
      return true;
    }
    if (g_count > 0) return false;
    if (or_request && input::request_waits()) return false;
    // key_waiting reports a closed window once only; this throws for it each time.
    input::throw_if_ended();
    log::flush();
    backend::current().wait(false, 0);
  }
}

bool take_pointer(PointerEvent& event) {
  if (g_count == 0) return false;
  event = g_events[static_cast<std::size_t>(g_head)];
  g_head = (g_head + 1) % kPointerQueueSize;
  --g_count;
  return true;
}

bool screen_pixel_of(int view_x, int view_y, int left, int top, int width, int height, int32_t& x,
                     int32_t& y) {
  if (width <= 0 || height <= 0) return false;
  // 64 bits keep the difference and the product below from overflowing.
  const int64_t dx = static_cast<int64_t>(view_x) - left;
  const int64_t dy = static_cast<int64_t>(view_y) - top;
  if (dx < 0 || dy < 0 || dx >= width || dy >= height) return false;
  // Since dx < width, x stays below kScreenWidth: at width 1280 on a screen of 640, dx 1279 gives
  // 639.
  x = static_cast<int32_t>(dx * kScreenWidth / width);
  y = static_cast<int32_t>(dy * kScreenHeight / height);
  return true;
}

}  // namespace platform
