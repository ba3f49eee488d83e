// The program's two text files: names as the user writes them, DOS text-mode line reads,
// and replacement that never leaves a half-written file behind.
#pragma once
#include <cstdio>
#include <string>

// The gallery's name when none is given: the file PORTRAIT.QOR of the current directory.
inline constexpr const char* NOM_GALERIE_DEFAUT = ".\\PORTRAIT.QOR";

// The path to open for a file name of the program: the default name is PORTRAIT.QOR in the
// current directory; a name given on the command line is used as typed.
std::string CheminFichier(const std::string& nom);

// Opens a file for reading without ever blocking (a FIFO or a terminal named by mistake
// reads as empty). Returns nullptr when it cannot be opened.
std::FILE* OuvreLecture(const std::string& chemin);
// The same, and why it did not open: 0 when it did, ENOENT when there is no such file (a
// missing name, a dangling link, an empty name, a name no file can have), otherwise the system's
// error (permission, too many open files, EISDIR for a folder in its place).
std::FILE* OuvreLecture(const std::string& chemin, int& erreur);

// One line read as a DOS text-mode fgets with a buffer of `taille` bytes: at most
// taille - 1 characters, CR LF read as one '\n', a bare LF also ending the line. Returns
// false when the end of the file came before any character. `fin` tells whether this read
// or an earlier one reached the end of the file.
bool LitLigneDos(std::FILE* fichier, char* tampon, int taille, bool& fin);

// Keeps `octets` as the file `chemin` through the platform: on the desktop a safe
// replacement, whole or not at all (platform/safe_file.h); in the web page the browser's
// storage as well. An empty name writes nothing. Returns true when the new bytes are in place.
bool RemplaceFichier(const std::string& chemin, const std::string& octets);

// Copies the regular file `source` over `destination` in the same safe way.
bool CopieFichier(const std::string& source, const std::string& destination);

// A file that did not read cleanly (not a gallery, the user's notes, a settings file with
// an error) is copied to NAME.bak before it is first replaced, or to NAME.bak.1, NAME.bak.2,
// ... when that name is taken: an older copy is one of the user's files too. A copy of the
// same bytes is not made twice. Returns false (told) when it should be kept but could not be.
bool GardeCopie(const std::string& chemin);

// RemplaceFichier, and a failure told: a line on the standard error with the system's reason,
// a beep, and the window title saying the file is not saved until a later write succeeds.
bool SauveFichier(const std::string& chemin, const std::string& octets);

// Removes what killed writers left beside the file `chemin` (and its .bak copies): only
// temporary files of the program's naming whose writer is gone. Returns how many.
int NettoieRestes(const std::string& chemin);
