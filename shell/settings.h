// INIT.TXT: the start pair, the random range and the colour thresholds.
#pragma once

// Returns true when the file was missing (a first start).
bool LitInit();
void EcritInit();
