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

// The whole expansion of r/n in base b, digit by digit, wrapped and paged: PgDn and PgUp turn
// the pages, any other key closes it and is discarded. Needs 2 <= n <= 5550, 0 <= r < n and
// 1 <= b < n.
void PagePeriode(int32_t n, int32_t b, int32_t r);
// The legend of every label of the portrait and the plan, and of the keys the help page does
// not list; paged as above.
void PageLegende();
