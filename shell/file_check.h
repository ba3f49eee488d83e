// What the program's own readers would do with a file, before a page keeps it as INIT.TXT
// or as the gallery: the values they would replace, as a JSON array, one object a value.
//   gallery:  {"line", "value": "number" | "base", "key", "shift", "missing", "text"}
//   INIT.TXT: {"line", "value": "number" | "base" | "start" | "length", "read",
//              "replacement", "limit"}: limit is n - 1 for a base, and for a number the
//              base that replaces the line's along with it.
// The reader's rules stay in the readers; the page only words what they found.
#pragma once
#include <string>

std::string ConstatsFichier(const std::string& octets, bool galerie);

extern "C" {
// The page's call: the same, for bytes in the program's memory; the text lives until the
// next call.
const char* portrait_check_file(const char* octets, int taille, int galerie);
}
