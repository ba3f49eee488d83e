// INIT.TXT: the start pair, the random range and the colour thresholds.
#pragma once

// Fills etat.gl_Nombre, gl_Base, gl_DebutAlea, gl_LongueurAlea and gl_Palier1..3 from the
// file, or with the defaults when it is missing. Returns true then (a first start).
bool LitInit();
// Writes those seven fields back.
void EcritInit();
