// The census of the periods and its figure by the fast path: the same screen, log lines,
// bells, counters and key tests as RecensePeriodes, without a long division per dividend.
#pragma once
#include <cstdint>

void RecensePeriodesRapide(int32_t n, int32_t b, int32_t inv, int32_t g, int32_t e1, int32_t e2);
