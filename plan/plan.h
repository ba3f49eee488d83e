// The plan view of a pair, with its own key loop.
#pragma once
#include <cstdint>

void AffichePlan(int32_t& n, int32_t& b);
