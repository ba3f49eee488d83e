// Inside the platform layer: write access to the screen for the console, which draws its
// cells and scrolls straight in the buffer.
#pragma once
#include <cstdint>

namespace platform::detail {

uint8_t* screen_buffer();  // kScreenWidth * kScreenHeight indices, row by row

}  // namespace platform::detail
