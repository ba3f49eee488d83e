// INIT.TXT: the start pair, the random range and the colour thresholds.
#pragma once
#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

inline constexpr const char* NOM_INIT = "INIT.TXT";

// The seven values of the file as read, in file order (number, base, random start, random
// length, the three thresholds), the random range and the thresholds already corrected, and
// what the two corrections of the range replaced.
struct LectureInit {
  std::array<int32_t, 7> valeurs{};
  bool debut_corrige = false;
  int32_t debut_lu = 0;
  bool longueur_corrigee = false;
  int32_t longueur_lue = 0;
};
LectureInit LitTexteInit(std::FILE* fichier);
// The portrait needs 2 <= n <= 5550 (the work arrays); a base of 0 .. 5549 stands as it is,
// as the gallery keeps it, so that a pair the program stored comes back unchanged. Anything
// else comes from a hand-edited INIT.TXT: the default pair for a number outside, the
// base's residue for a base outside. Returns what it changed.
enum class PaireGardee { Telle, NombreRemplace, BaseRamenee };
PaireGardee GardePaireDepart(int32_t& n, int32_t& b);
// The file's bytes for the current values.
std::string TexteInit();

// Fills etat.gl_Nombre, gl_Base, gl_DebutAlea, gl_LongueurAlea and gl_Palier1..3 from the
// file, or with the defaults when it is missing. Returns true then (a first start). A file
// there that cannot be read gives the defaults too, with its page, but no first start; it
// is then never written (etat.init_illisible).
bool LitInit();
// Writes those seven fields back; false when the file could not be written (the failure
// is told).
bool EcritInit();
