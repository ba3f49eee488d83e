// Results kept in tests/golden/ and compared whole: scripts/golden records them again, by
// name, through PORTRAIT_GOLDEN_RECORD ("all", or names separated by spaces or commas).
#pragma once
#include <string>

// Whether this run records the result named nom instead of comparing it.
bool GoldenAEnregistrer(const std::string& nom);

// The folder where a failed comparison leaves what was produced: golden-diff/ in the
// current folder (the build folder under ctest), made when missing.
std::string GoldenDossierDiff();

// Compares a text with the file `chemin`, line by line; records it under PORTRAIT_GOLDEN_RECORD
// (saying how many lines changed). On a difference, the first line that differs is told and
// the text is left in GoldenDossierDiff() as nom.txt.
void GoldenTexte(const std::string& chemin, const std::string& nom, const std::string& vu);
