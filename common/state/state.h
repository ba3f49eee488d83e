// What the program remembers between screens: the current pair, the settings and the
// gallery. One plain struct, alive for the whole run; the census and the plan keep their
// work in structs of their own.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "numtheory/primes.h"

constexpr int32_t TAILLE_TABLEAUX = 5550;  // entries of each work array (census, plan)

// The settings of a first start, when INIT.TXT is missing; a value line holding 0 gives
// the threshold back its default.
constexpr int32_t NOMBRE_DEFAUT = 1013;
constexpr int32_t BASE_DEFAUT = 170;
constexpr int32_t DEBUT_ALEA_DEFAUT = 150;
constexpr int32_t LONGUEUR_ALEA_DEFAUT = 2350;
constexpr int32_t PALIER1_DEFAUT = 2500;
constexpr int32_t PALIER2_DEFAUT = 3200;
constexpr int32_t PALIER3_DEFAUT = 5000;

struct EntreeGalerie {
  int32_t Nombre = 0;
  int32_t Base = 0;
  int32_t NombreShift = 0;
  int32_t BaseShift = 0;
};
// Every entry of a gallery made afresh, when its file is missing.
constexpr EntreeGalerie ENTREE_GALERIE_DEFAUT{7, 3, 7, 3};

struct Etat {
  // The current pair and the settings of INIT.TXT.
  int32_t gl_Nombre = NOMBRE_DEFAUT;
  int32_t gl_Base = BASE_DEFAUT;
  int32_t gl_DebutAlea = DEBUT_ALEA_DEFAUT;
  int32_t gl_LongueurAlea = LONGUEUR_ALEA_DEFAUT;
  int32_t gl_Palier1 = PALIER1_DEFAUT;
  int32_t gl_Palier2 = PALIER2_DEFAUT;
  int32_t gl_Palier3 = PALIER3_DEFAUT;

  // Entries 1 to 12, one per function key; entry 0 is never used.
  std::array<EntreeGalerie, 13> gl_Galerie{};
  std::string gl_NomFichier;
  // The gallery file read at start did not look like a gallery: keep a copy before the
  // first rewrite.
  bool galerie_a_sauvegarder = false;
  // The system's error when INIT.TXT or the gallery file exists but could not be read: that
  // file is then never written in this run (0 when it was read, or missing).
  int init_illisible = 0;
  // INIT.TXT read with an error message: keep a copy before it is rewritten.
  bool init_a_sauvegarder = false;
  int galerie_illisible = 0;
  // For each entry, its plain pair [0] and shifted pair [1]: changed by this run since the
  // gallery file was last read or written. The other pairs are taken from the file at each
  // write, where another copy of the program may have stored them.
  std::array<std::array<bool, 2>, 13> galerie_changee{};
  // The table as the file held it when this run last read or wrote it: a pair that differs
  // from it has been changed here too.
  std::array<EntreeGalerie, 13> galerie_fichier{};

  // The main key loop's last key: Esc ends the loop, whichever page read it.
  int16_t derniere_touche = 0;
};

extern Etat etat;
