#include <cstdint>

#include "platform/process/clock.h"

namespace platform {

namespace {
// Seed 1 until the program seeds it, as the C library does.
uint32_t g_state = 1;
}  // namespace

void random_seed(uint16_t seed) {
  g_state = seed;
}

int random_next() {
  g_state = g_state * 1103515245u + 12345u;
  return static_cast<int>((g_state / 65536u) % 32768u);
}

}  // namespace platform
