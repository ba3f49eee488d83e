// Text pages: help, edit mode, character table. None of them reads or changes etat.
#pragma once
#include <cstdint>

// The help page; waits for a key and discards it.
void PageAide();
// The console dialogue that asks for a number, then a base; changes only its two
// arguments, once every answer has been read.
void ModeEdition(int32_t& nombre, int32_t& base);
// The table of the 256 character codes. Returns the key that closed the page.
int16_t TableCaracteres();
