/*
 * Holds the key list as one constant table and serves it in two forms: a read-only view of the
 * rows, and a text with one line per row and the actions aligned in a column. Both read the same
 * array, so a row added or reworded there shows in each without other changes here.
 */
#include "shell/table_touches.h"

#include <cstring>

namespace {

// Row order is the order of the printed list. A row that leaves out the last field gets false from
// the struct's default, so just the window-only rows spell out true.
constexpr LigneTouches kTable[] = {
    {"Up, Down", "number + 1, - 1", "Up Down"},
    {"Right, Left, +, -", "base + 1, - 1 (+ and - go on to the next number at 0)",
     "Right Left + -"},
    {"Ctrl+Right, Ctrl+Left", "base by a prime stride", "Ctrl+Right Ctrl+Left"},
    {"Alt+Up, Alt+Down", "next, previous prime", "Alt+Up Alt+Down"},
    {"Alt+Right, Alt+Left", "a prime's next, previous single-period base", "Alt+Right Alt+Left"},
    {"PgUp, PgDn", "50 primes up, down; Ctrl+Up, Ctrl+Down: 10", "PgUp PgDn Ctrl+Up Ctrl+Down"},
    {"Ctrl+PgUp, Ctrl+PgDn", "the walk through the numbers 16k + 8", "Ctrl+PgUp Ctrl+PgDn"},
    {"i", "the inverse base", "i"},
    {"x, c, v", "a random pair, prime, base", "x c v"},
    {"e, E, p", "slide shows: Esc restores the pair, Enter keeps it", "e E p Ctrl+E"},
    {"End", "the plan: Enter or End leaves, Esc restores the pair", "End"},
    {".", "type a number and a base", "."},
    {"/", "type a fraction (1/7, 1/7 10) or an expansion (0,(142857)): its portrait, pointed", "/"},
    {"a", "the character table", "a"},
    {"h", "the help page", "h"},
    {"?", "the legend: every label and colour, and the other keys", "?"},
    {"Tab, Shift+Tab", "point at the next, previous period: its digits in a strip",
     "Tab Shift+Tab"},
    {"< >  (while pointing)", "the pointed residue - 1, + 1", "< >"},
    {"=    (while pointing)", "the whole period, page by page (PgDn, PgUp)", "="},
    {"Enter", "draw the portrait again", "Enter"},
    {"Ins", "keep the pair in the gallery under F12", "Ins"},
    {"F1..F12, Shift+F1..F12", "recall a pair of the gallery", "F1 F12 Shift+F1 Shift+F12"},
    {"Ctrl+Fk, Alt+Fk", "store the pair under Fk, Shift+Fk", "Ctrl+F1 Ctrl+F12 Alt+F1 Alt+F12"},
    {"Ctrl+Shift+Fk", "the same as Alt+Fk, where the desktop keeps Alt+Fk",
     "Ctrl+Shift+F1 Ctrl+Shift+F12"},
    {"Esc", "quit, keeping the pair for the next start", "Esc"},
    {"Alt+Enter", "full screen", "Alt+Enter", true},
    {"PrintScreen, Ctrl+S", "save the screen as portrait-N-B.png", "PrintScreen Ctrl+S"},
    {"Ctrl+G", "start, stop recording the screen as portrait-N-B.gif", "Ctrl+G", true},
};

// Where the actions start, after the indent and the keys.
constexpr std::size_t kColonne = 26;

}  // namespace

// The span points into an array with static storage, so it stays valid for the whole run and the
// caller frees nothing.
std::span<const LigneTouches> TableTouches() {
  return kTable;
}

// Window-only rows are listed like the others, since fenetre_seule is not looked at.
std::string ListeTouches() {
  std::string liste;
  for (const LigneTouches& ligne : kTable) {
    std::string touches = std::string("  ") + ligne.touches;
    // "Up, Down" with its indent takes 10 characters, so 16 spaces bring it to 26. The test comes
    // before the subtraction because size_t would wrap on a longer text; such a row gets one space
    // and its action starts further right. Widths count bytes, so the keys column lines up for
    // ASCII text.
    touches.append(touches.size() < kColonne ? kColonne - touches.size() : 1, ' ');
    liste += touches + ligne.action + "\n";
  }
  return liste;
}
