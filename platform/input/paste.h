// Text pasted into a line being read: the window's clipboard on Ctrl+V or Shift+Ins, the
// page's paste event, the key script's paste:"TEXT". Kept until the line takes it.
#pragma once
#include <string>

namespace platform {

// The code a paste arrives as in the key queue (Ctrl+V), so that a waiting read wakes.
constexpr int kPasteKey = 22;

// Keeps the bytes (in place of any not taken yet) and pushes kPasteKey.
void push_paste(std::string bytes);
// Takes what was pasted: false when nothing is.
bool take_paste(std::string& bytes);
// Forgets what was pasted (a new run).
void reset_paste();

}  // namespace platform
