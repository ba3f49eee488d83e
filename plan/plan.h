// The plan view of a pair, with its own key loop.
#pragma once
#include <cstdint>

// Shows the plan of (n, b) and walks it with the plan's keys. On return the pair holds what
// the leaving key made of it: kept (Enter, End), the entry pair (Esc), or on a prime, F1 to
// F10: the chosen multiple as base, or the base as it stands when the list is shorter. The
// screen is left as the plan last drew it. Reads and changes no field of etat: the pair
// comes and goes through its arguments (the help page it may open reads nothing either).
void AffichePlan(int32_t& n, int32_t& b);
