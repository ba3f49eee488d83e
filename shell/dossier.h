// The folder the program works in (--dir): where INIT.TXT, the gallery and the screenshots
// go. Without it the program keeps the current directory.
#pragma once
#include <string>

// Makes `dossier` (with its parents) when missing and makes it the current directory.
// Returns an empty text, or what went wrong.
std::string EntreDansDossier(const std::string& dossier);
