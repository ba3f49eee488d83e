// The function-key gallery and its file.
#pragma once
#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

#include "common/state/state.h"

// What the reader accepts: every pair the program can store, so that what it writes it reads
// back unchanged. Numbers as far as the work arrays go, bases as they stand, whatever the
// number.
constexpr int32_t GALERIE_NOMBRE_MAX = TAILLE_TABLEAUX;
constexpr int32_t GALERIE_BASE_MAX = TAILLE_TABLEAUX - 1;

// One value line as read: its value (0 past the end of the file), its line number, and
// whether its number begins with the digit 0, read before the end of the file; its text
// without the line end, and whether the end of the file came first (absente).
struct ValeurLue {
  int32_t valeur = 0;
  int ligne = 0;
  bool zero_ecrit = false;
  bool absente = false;
  std::string texte;
};

// The 60 lines the reader reads: for F1 to F12 the number, base, shifted number and shifted
// base, in file order, and whether every label read as its key's.
struct LectureGalerie {
  std::array<ValeurLue, 48> valeurs{};
  bool galerie = true;
  // Lines 61 to 65 that are not the legend the writer writes, or lines after them: the
  // user's notes, which a rewrite would drop.
  bool notes = false;
};
LectureGalerie LitTexteGalerie(std::FILE* fichier);
bool NombreAccepte(const ValeurLue& lue);
// A base of 0 only when written as 0: a line without a number is no base.
bool BaseAcceptee(const ValeurLue& lue);
// The file's bytes for the table as it stands.
std::string TexteGalerie();

// The page of a file that exists but cannot be read (`erreur`, the system's error), in the
// manner of the missing-file page: it is not changed in this run.
void PageFichierIllisible(const std::string& nom, int erreur, bool galerie);
// When `erreur` is not 0 (the file `nom` could not be read at start), tells that the file is
// not saved and returns true: it must not be written.
bool RefuseFichierIllisible(const std::string& nom, int erreur);

// Reads etat.gl_NomFichier; fills etat.gl_Galerie[1 .. 12] (a bad value is announced and
// drawn at random from etat.gl_DebutAlea, gl_LongueurAlea) and sets galerie_a_sauvegarder
// when the file did not read as a gallery. A missing file is made afresh, announced by a page
// when `annonce_absent`.
void LitGalerie(bool annonce_absent = true);
// Writes etat.gl_Galerie to the file etat.gl_NomFichier (none for an empty name), after a
// copy of a file that did not read as a gallery; clears galerie_a_sauvegarder. False when
// the file could not be written (the failure is told).
bool EcritGalerie();
// Ins, and Enter or Ins at the end of a slide show: clears the screen, keeps (n, b) in
// etat.gl_Galerie[12] and rewrites the file.
void GardeSousF12(int32_t n, int32_t b);
// Ctrl+Fk (shift 0) and Alt+Fk (shift 1): confirm; on o or O store (n, b) in
// etat.gl_Galerie[k] (Nombre, Base or the Shift pair) and rewrite the file.
void EnregistrePortrait(int16_t shift, int16_t k, int32_t n, int32_t b);
