// The files the command line asks the program to write besides its own two: checked before
// the run, so that a bad one is a usage error and never overwrites INIT.TXT or the gallery.
#pragma once
#include <string>

#include "platform/process/config.h"

// Whether two names are the same file: the same inode when it exists (through links, hard or
// symbolic), the same place after symbolic links when neither exists yet.
bool MemeFichier(const std::string& a, const std::string& b);

// An image written under a new or regular file's name must say what it is: the name ends in
// `extension` (".png", ".gif"), in any case. Devices, pipes and names under /dev/ take any
// name.
// Returns an empty string, or what is wrong, after "option: ".
std::string VerifieExtension(const std::string& option, const std::string& fichier,
                             const std::string& extension);

// Checks the log, the shots' folder and the image of --render against the settings file and
// the gallery file `galerie` (empty when there is none), and creates the log and the folder.
// Returns an empty string, or what is wrong.
std::string VerifieSorties(const platform::Config& config, const std::string& image,
                           const std::string& galerie);
