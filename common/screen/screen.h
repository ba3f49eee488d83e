// Screen conventions shared by every page: graphics mode, palettes, text places, keys.
#pragma once
#include <cstdint>
#include <string>

// A start-up failure that ends the program with this exit status (caught by app_main).
struct FinProgramme {
  int statut;
};

// Switches graphics mode on with the start palette; ends the program on failure.
void OuvreGraphique();
void FermeGraphique();

// Reads one key: the character code, or the negative scan code of an extended key.
int16_t LitTouche();

// Waits for a key and reads it, discarding it (an extended key's second code included).
void AttendTouche();

// Loads a table of 16 values into the palette record: value i into colour i + 1, count 15.
void ChargePalette(const int16_t table[16]);
void PaletteDepart();

// Text places: x of a centred text, x of a right-aligned text.
int XCentre(const char* texte);
int XDroite(const char* texte);

// Formatted texts drawn in the current colour: at (x, y), centred on row y, right-aligned
// on row y. Each is formatted into a buffer of 128 bytes first.
void Texte(int x, int y, const char* format, ...) __attribute__((format(printf, 3, 4)));
void TexteCentre(int y, const char* format, ...) __attribute__((format(printf, 2, 3)));
void TexteDroite(int y, const char* format, ...) __attribute__((format(printf, 2, 3)));
// The same formatting into the same 128 bytes, for a text drawn later or elsewhere.
std::string Formate(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The left column's texts start here; a character is 8 pixels wide.
constexpr int X_GAUCHE = 1;
constexpr int LARGEUR_CARACTERE = 8;
// The x of column c of the text grid, from the left column.
constexpr int XColonne(int c) {
  return X_GAUCHE + LARGEUR_CARACTERE * c;
}

// Rows of the line grid, 14 pixels apart from y = 1.
constexpr int YLigne(int k) {
  return 1 + 14 * k;
}
// The bottom prompt line.
constexpr int Y_INVITE = YLigne(33);

// Colour roles (palette indices): the palettes of the pages and of the portrait give each
// its hue.
constexpr int COULEUR_FOND = 0;     // erasing
constexpr int COULEUR_TITRE = 2;    // titles in spaced capitals, warnings, the number's line
constexpr int COULEUR_ALERTE = 5;   // what rings the bell
constexpr int COULEUR_TEXTE = 7;    // explanations, labels
constexpr int COULEUR_NOTE = 13;    // prompts, notes, factors
constexpr int COULEUR_REPERE = 14;  // landmarks: residue 0, the seed, the abundance
constexpr int COULEUR_TOUCHE = 15;  // key names, emphasis
constexpr int COULEUR_POINT = 15;   // the point of a period of one, or of an expansion that ends

// Blanks `largeur` characters from (1, y) with full blocks (code 219) in the background
// colour, which stays the current colour.
void Efface(int y, int largeur);

// A beep: the console bell.
void Bip();

// The window title follows the screen. A portrait is titled "Portrait N B"; another screen of
// a pair "Portrait - SCREEN N B" (the plan). The pair also names the screenshots and the
// recordings, portrait-N-B.
void TitrePaire(int32_t n, int32_t b, const std::string& ecran = "");
// A page without a pair: "Portrait - SCREEN" (UTF-8); the screenshots keep the last pair's
// name.
void TitrePage(const std::string& ecran);
