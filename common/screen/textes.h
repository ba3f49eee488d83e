// The texts of the screens, one table per language. A screen draws Txt().field where it drew
// a literal: the texts take the places the screen gives them, the numbers come from the
// screen's own format arguments. Console texts are in code page 437 (the _cp literals).
// A third language is one more table here and in explications.cpp, and one more name in
// Langue.
#pragma once
#include <string>

#include "common/screen/explications.h"

enum class Langue { Francais, Anglais };

// The language of a --lang or PORTRAIT_LANG word ("fr", "en"); false for any other word.
bool LangueDuMot(const std::string& mot, Langue& langue);

struct Textes {
  // The explanations: the strip of a pointed period, its page and the legend (their own
  // table, explications.cpp).
  const TextesExplication* explication;

  // Window captions of the pages ("Portrait - <caption>").
  const char* titre_aide;
  const char* titre_table;
  const char* titre_edition;
  const char* titre_enregistrement;
  const char* titre_galerie;
  const char* titre_reglages;
  const char* titre_bienvenue;
  const char* titre_sans_inverse;
  const char* titre_plan;
  const char* titre_enregistre;      // before the screenshot just saved
  const char* titre_non_enregistre;  // before the files not saved
  const char* titre_gif;             // before the recording's file
  const char* titre_sans_verrou;     // before a file merged without its lock

  // Prompts.
  const char* invite_touche;       // "press a key to continue"
  const char* invite_touche_plan;  // the plan's shorter one
  const char* console_entree;      // "\n<Enter> to continue" (code page 437)

  // The portrait's left and right columns.
  const char* premier;      // "%d premier"
  const char* prem;         // "Prem=%d"
  const char* non_premier;  // "Non premier"
  const char* graine;       // "Graine = %d"
  const char* fin;          // "Fin"
  const char* toujours_juste;
  const char* nb_bases;   // "Nb bases = %d"
  const char* abondance;  // "Abondance=%10.7f%%"
  const char* abond;      // "Abond.=%d/%d"
  // The census's counters: a prefix, the value drawn after it.
  const char* cpt_per;       // "CptPer:"
  const char* fin_a;         // "Fin à :" (code page 437)
  const char* lng_per_egal;  // "LngPer=%d=p-1"
  const char* seule_periode;
  const char* divid;    // "Divid:"
  const char* lng_per;  // "LngPer:"
  const char* no_per;   // "NoPer:"
  const char* der_div;  // "DerDiv:"
  const char* nb_per;   // "NbPer:"
  const char* aie;      // "Aie:%d/%d"

  // The plan.
  const char* plan_nombre;          // "Nombre=%ld"
  const char* plan_premier;         // "Premier=%ld"
  const char* plan_base;            // "Base   =%ld"
  const char* plan_base_inv;        // "BaseInv=%ld"
  const char* plan_pas_inverse;     // "Pas d'inverse"
  const char* plan_periode_unique;  // code page 437
  const char* plan_graine;          // "Graine = %ld"
  const char* plan_symetrique;      // code page 437
  const char* plan_anti_et_sym;
  const char* plan_antisymetrique;  // code page 437
  const char* plan_asymetrique;     // code page 437
  const char* plan_et_autres;       // "Et d'autre..."
  const char* plan_multiples;       // "Multiples:"
  const char* plan_f1_a_fk;         // "F1 à F%ld => multiples" (code page 437)

  // The help page: its lines in drawing order (the key lines drawn with arrows stay in code).
  static constexpr int kLignesAide = 49;
  const char* aide[kLignesAide];
  // The edit mode (code page 437).
  const char* edition_nombre;        // "Entrez un nombre entre 2 et %ld \nou ... (%ld):"
  const char* edition_nombre_garde;  // "\nNombre = %ld"
  const char* edition_nombre_remplace;
  const char* edition_premier;  // "\nPremier :%ld"
  const char* edition_liste;
  const char* edition_base;
  const char* edition_base_garde;  // "\nBase = %ld"
  const char* edition_base_remplacee;
  const char* edition_base_nombre_remplacee;

  // The save dialog.
  const char* sauve_attention;
  const char* sauve_enregistrement;
  const char* sauve_apprete;  // "... %ld en base %ld"
  const char* sauve_appui_alt;
  const char* sauve_appui_ctrl;
  const char* sauve_associe_shift;
  const char* sauve_associe;
  const char* sauve_bientot_shift;  // code page 437
  const char* sauve_bientot;
  const char* sauve_galerie;
  const char* sauve_confirme;
  const char* sauve_annulation;
  const char* sauve_invite;

  // The pages of the gallery file.
  const char* galerie_sortie;
  const char* galerie_attention;
  const char* galerie_fichier;
  const char* galerie_absent;  // "Le fichier %s n'existe pas, il sera créé"
  const char* galerie_erreur;
  const char* galerie_ligne;
  const char* galerie_sans_nombre;
  const char* galerie_base_hors;
  const char* galerie_nombre_hors;
  const char* galerie_revoyez;
  const char* galerie_touche_shift;
  const char* galerie_touche;
  const char* galerie_base_aleatoire;
  const char* galerie_nombre_aleatoire;
  // A file that exists but cannot be read (the gallery or INIT.TXT).
  const char* illisible;        // "Le fichier %s existe mais ne peut pas être lu : %s"
  const char* illisible_garde;  // "Il ne sera pas modifié."

  // The messages of INIT.TXT (code page 437).
  const char* init_erreur_ligne5;
  const char* init_debut;
  const char* init_erreur_ligne6;
  const char* init_longueur;

  // The first start.
  const char* bienvenue;
  const char* bienvenue_info;
  const char* bienvenue_aide;
  const char* bienvenue_ecran;

  // Failures at start, on the console (code page 437) and on the standard error (UTF-8).
  const char* erreur_graphique;  // "Erreur graphique : %s\n"
  const char* erreur_allocation;
  const char* erreur_allocation_utf8;  // "Erreur d'allocation mémoire pour %s\n"

  // The page of a base without inverse.
  const char* aie_titre;
  const char* sans_inverse;
  const char* sans_inverse_multiple;

  // Written on the pictures of the command line (code page 437).
  const char* legende_affiche;    // "%d / %d   période %d", under a poster
  const char* titre_atlas;        // "Nombre %d, bases 0 à %d"
  const char* titre_atlas_gamme;  // "Nombres %d à %d, base %d   (premiers en jaune)"
};

// The table of the language chosen; French until ChoisitLangue says otherwise.
const Textes& Txt();
Langue LangueCourante();
// Chooses the table, and the window title's words with it.
void ChoisitLangue(Langue langue);
