// The main key loop and the random display modes.
#pragma once

void BoucleTouches();
// A continuous random mode with the two flags already set in the state.
void ModeAleatoire();
// Reseeds the generator from its next output and the clock's milliseconds.
void Reseme();
