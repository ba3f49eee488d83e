#include "common/state/state.h"

// What the program remembers between screens, alive for the whole run: every screen reads
// the pair and the settings from here.
Etat etat;
