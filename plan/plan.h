// The plan view of a pair, with its own key loop.
#pragma once
#include <cstdint>

// Shows the plan of (n, b) and walks it with the plan's keys. On return the pair holds what
// the leaving key made of it: kept (Enter, End), the entry pair (Esc), or for a prime a
// chosen multiple as base (F1 to F10). The screen is left as the plan last drew it.
void AffichePlan(int32_t& n, int32_t& b);
