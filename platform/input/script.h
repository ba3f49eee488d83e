// The headless key script (--keys): key names, characters, "strings", wait:SECONDS, now:KEY,
// the pointer's steps point:N, mouse:X,Y and click:X,Y, and paste:"TEXT" (pasted text).
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/keyboard.h"
#include "platform/input/pointer.h"

namespace platform {

struct ScriptStep {
  enum class Kind : uint8_t { Press, Wait, Break, Pointer, Paste };
  Kind kind = Kind::Press;
  Key key{};               // Press
  bool now = false;        // pressed together with the key before it
  int64_t wait_ms = 0;     // Wait
  PointerEvent pointer{};  // Pointer
  std::string text;        // Paste
};

// Parses a key script. Returns an empty string when it is well formed, else a message saying
// what is wrong (for a usage error); steps, when given, receives the parsed script.
std::string parse_key_script(std::string_view script, std::vector<ScriptStep>* steps = nullptr);

}  // namespace platform
