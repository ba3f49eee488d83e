// The keys of the main loop, each line once: --help prints its key list from here, and a test
// holds the README, the manual page and the web page's key list to it. A new key is a new
// line here, then in each of those documents.
#pragma once
#include <span>
#include <string>

struct LigneTouches {
  const char* touches;  // as --help writes them
  const char* action;   // what they do, in a few words
  // Every key of the line by its name, separated by spaces ("Ctrl+Up", "Shift+F12"): the
  // names the test looks for in the documents. A range names its ends.
  const char* noms;
  bool fenetre_seule = false;  // the desktop window's alone: the web page has none of it
};

std::span<const LigneTouches> TableTouches();

// The key list of --help: one line per line of the table, the keys in a column.
std::string ListeTouches();
