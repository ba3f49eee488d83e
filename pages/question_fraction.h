// The question "/" asks on the console: a fraction or an expansion, read exactly. Reads and
// changes no state; the pair comes and goes through its arguments and result.
#pragma once
#include <cstdint>

struct ReponseFraction {
  bool nouvelle = false;  // a new pair to show; otherwise the screen is put back as it was
  int32_t n = 0;
  int32_t b = 0;
  int32_t residu = 0;  // the residue to point, 0 when there is none to point
};

// Asks on the pair (n, b) on show. A refused line says why and what was read, waits for
// Enter and puts the screen back.
ReponseFraction QuestionFraction(int32_t n, int32_t b);
