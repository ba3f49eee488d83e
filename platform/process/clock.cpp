/*
 * Reads time through the backend and keeps the virtual count of headless runs, which only grows
 * between resets.
 */
#include "platform/process/clock.h"

#include <ctime>

#include "platform/backend.h"

namespace platform {

namespace {
// The headless runs' one clock, moved by the key script's waits.
int64_t g_virtual_ms = 0;
}  // namespace

void reset_virtual_clock() {
  g_virtual_ms = 0;
}

int64_t virtual_clock_ms() {
  return g_virtual_ms;
}

int64_t calendar_clock_ms() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return static_cast<int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

int64_t clock_ms() {
  return backend::current().clock_ms();
}

// Rounds down below zero, to agree with clock_hundredths: -1 ms is second -1 and hundredth 99,
// where plain division would give second 0.
int64_t clock_seconds() {
  const int64_t ms = clock_ms();
  return ms >= 0 ? ms / 1000 : -((999 - ms) / 1000);
}

int clock_hundredths() {
  int64_t ms = clock_ms() % 1000;
  if (ms < 0) ms += 1000;
  return static_cast<int>(ms / 10);
}

void advance_virtual_clock(int64_t ms) {
  if (ms > 0) g_virtual_ms += ms;
}

}  // namespace platform
