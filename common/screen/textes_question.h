// The texts of the question "/" asks (a fraction or an expansion), of its answers, and of the
// window title's hints, one table per language like textes.h. Console texts in code page 437,
// titles in UTF-8.
#pragma once
#include <string>

struct TextesQuestion {
  const char* titre;     // the page's caption
  const char* invite;    // "Fraction ou développement (base %ld) :"
  const char* refus;     // "%s : '%s'": why, and the line as read
  const char* offre;     // "%s : %s ?": the line as read, the fraction offered
  const char* oui_non;   // Enter takes it, Esc goes back
  const char* sans_fin;  // "%ld/%ld ...base %ld": every expansion ends, nothing pointed
  const char* zero;      // "%ld/%ld": residue 0, nothing pointed
  // Why a line is refused, in the order of RefusFraction: each formats the piece at fault
  // (%s), then the base (%ld), and uses what it needs.
  const char* raisons[16];
  const char* astuce;  // the title's hint, until the pointing is found
  const char* range;   // the title's note after Ins
};

const TextesQuestion& TxtQuestion();
