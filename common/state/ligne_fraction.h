// A typed line that asks for a fraction: "k/n", "k/n b", or an expansion such as "0,(142857)",
// "0.1(6) 10" or, above base 36, "0,1 3(9 29)". Read exactly, in 64-bit integers only.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// The longest line the question takes: a period of every number up to 5550, written out,
// with the spaces of the digits above base 36 as well.
constexpr std::size_t LONGUEUR_LIGNE_FRACTION = 12000;

// Why a line is refused.
enum class RefusFraction {
  Aucun,
  Illisible,              // neither a fraction nor an expansion
  Signe,                  // a sign in front
  PartieEntiere,          // an integer part other than 0 (detail: it)
  Chiffre,                // a digit not of the base (detail: it)
  ParentheseOuverte,      // "(" without ")", or ")" without "("
  SecondeParenthese,      // a second bracket
  PeriodeVide,            // "()"
  PeriodeMaximale,        // a period of every digit b - 1: another writing of an end
  DenominateurNul,        // "k/0"
  DenominateurUn,         // "k/1"
  DenominateurGrand,      // above 5550 (detail: it)
  BaseGrande,             // above 5549 (detail: it)
  BaseSansDeveloppement,  // an expansion in base 0 or 1
  SansFraction,           // a period of no fraction with a denominator up to 5550
  SansDebut,              // an end that no such fraction begins with
};

struct LigneFraction {
  enum class Sorte {
    Vide,      // an empty line
    Fraction,  // the residue k (0 .. n - 1) of n in base b
    Offre,     // an expansion that ends beyond 5550: the fraction k/n in base b begins with it
    Refus,
  };
  Sorte sorte = Sorte::Vide;
  int32_t n = 0;
  int32_t b = 0;
  int32_t k = 0;
  RefusFraction refus = RefusFraction::Aucun;
  std::string detail;  // the piece of the line at fault
};

// Reads a line on the pair (n, b) on show: its base is the one an expansion or a fraction
// without a base of its own is read in, and zero written as an expansion is residue 0 of n.
// Without brackets and in a base up to 36, a base may follow the digits after a space; above
// base 36 the words are the digits, and a base follows only after a period's ")".
LigneFraction LitLigneFraction(std::string_view ligne, int32_t n, int32_t b);
