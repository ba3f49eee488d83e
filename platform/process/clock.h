// Time and chance.
#pragma once
#include <cstdint>

namespace platform {

// Milliseconds of the backend's clock: the calendar time in the window and the page, a
// virtual clock from 0 when headless (it moves only through the script's wait: tokens).
int64_t clock_ms();
// Whole seconds and hundredths of the current second of the same clock.
int64_t clock_seconds();
int clock_hundredths();

// Headless: lets virtual time pass.
void advance_virtual_clock(int64_t ms);

// Inside the platform layer: the virtual clock of the headless script, from 0, moved only by
// advance_virtual_clock; and the calendar's.
void reset_virtual_clock();
int64_t virtual_clock_ms();
int64_t calendar_clock_ms();

// The generator of the C standard's example: outputs 0 to 32767, a 16-bit seed.
void random_seed(uint16_t seed);
int random_next();

}  // namespace platform
