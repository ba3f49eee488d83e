// Text pages: help, edit mode, character table.
#pragma once
#include <cstdint>

void PageAide();
void ModeEdition(int32_t& nombre, int32_t& base);
// Returns the key that closed the page.
int16_t TableCaracteres();
