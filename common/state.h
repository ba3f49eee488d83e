// The program's state: the current pair, the settings, the gallery and the work arrays.
// One plain struct, alive for the whole run.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "numtheory/primes.h"

constexpr int32_t TAILLE_TABLEAUX = 5550;  // entries of each work array

struct EntreeGalerie {
  int32_t Nombre = 0;
  int32_t Base = 0;
  int32_t NombreShift = 0;
  int32_t BaseShift = 0;
};

struct Etat {
  // The current pair and the settings of INIT.TXT.
  int32_t gl_Nombre = 1013;
  int32_t gl_Base = 170;
  int32_t gl_DebutAlea = 150;
  int32_t gl_LongueurAlea = 2350;
  int32_t gl_Palier1 = 2500;
  int32_t gl_Palier2 = 3200;
  int32_t gl_Palier3 = 5000;

  // Entries 1 to 12, one per function key; entry 0 is never used.
  std::array<EntreeGalerie, 13> gl_Galerie{};
  std::string gl_NomFichier;
  // The gallery file read at start did not look like a gallery: keep a copy before the
  // first rewrite.
  bool galerie_a_sauvegarder = false;

  // Work arrays, allocated at start.
  std::vector<int16_t> Nb_PeriodeEntiere;
  std::vector<int16_t> Nb_Periode;
  std::vector<int32_t> gl_Deja;
  int32_t gl_LngPer = 0;
  int32_t gl_NoPer = 0;
  int32_t gl_NbDeja = 0;

  // The main key loop's last key, and the two flags of the random modes.
  int16_t derniere_touche = 0;
  bool flag_nombre = false;
  bool flag_16k8 = false;
};

extern Etat etat;
