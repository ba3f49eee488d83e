// The gallery file: its bytes, the reader's error pages and replacements, the missing-file
// page, the copy of a file that was no gallery, and the two random draws.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "common/state/state.h"
#include "gallery/gallery.h"
#include "platform/files/safe_file.h"
#include "platform/files/system_calls.h"
#include "platform/process/title.h"
#include "tests/support/fixtures.h"
#include "tests/support/headless.h"
#include "tests/support/journal.h"
#include "tests/support/run.h"

namespace fs = std::filesystem;

namespace {

// One Enter for each page that waits for a key; the trailing space does no harm to the script.
std::string Touches(int entrees) {
  std::string script;
  for (int i = 0; i < entrees; ++i) script += "Enter ";
  return script;
}

const std::string kSortie = "A moins de sortir avec <Ctrl>C ou <Ctrl><Pause>";
const std::string kInvite = "Appuyez sur une touche pour continuer";

// The third line: the range accepted, or for a base line without a number, that it has none.
std::string TroisiemeLigne(bool base, long lu) {
  // A base of 0 is inside [0,5549], so an error page for a base that read 0 can only mean that no
  // number was found. A number of 0 is outside [2,5550] and keeps the range message.
  if (base && lu == 0) return "Cette ligne ne contient pas de nombre";
  return std::string(base ? "La base " : "Le nombre ") + std::to_string(lu) +
         " n'est pas dans la fourchette " + (base ? "[0,5549]" : "[2,5550]");
}

// The eight texts of one error page in the order they are drawn, which is the order of the log.
// `ligne` counts from 1, `lu` is the value read and `remplacement` the random value put in its
// place.
std::vector<std::string> PageErreur(bool base, bool shift, int ligne, long lu, long remplacement,
                                    const std::string& nom) {
  const std::string k = std::to_string((ligne - 1) / 5 + 1);
  return {
      ligne_centree(71, 2, "E R R E U R  ! ! !"),
      ligne_centree(99, 13, "Ligne " + std::to_string(ligne)),
      ligne_centree(127, 13, TroisiemeLigne(base, lu)),
      ligne_centree(155, 2, "Revoyez votre fichier " + nom),
      ligne_centree(
          183, 15,
          std::string("C'est la touche ") + (shift ? "<Shift>F" : "F") + k + " qui est concernée"),
      ligne_centree(211, 2,
                    std::string(base ? "Une base aléatoire sera choisie : "
                                     : "Un nombre aléatoire sera choisi : ") +
                        std::to_string(remplacement)),
      ligne_texte(1, 253, 13, kSortie),
      ligne_texte(1, 463, 13, kInvite),
  };
}

// The order is that of the drawing, not of the screen: the line at y = 155 is logged before the
// one at y = 99. Sorting these by height would break the comparison with the log.
std::vector<std::string> PageAbsente(const std::string& nom) {
  return {
      ligne_centree(71, 2, "======= A T T E N T I O N ======="),
      ligne_centree(155, 2, "======= F I C H I E R   P O R T R A I T ======="),
      ligne_centree(99, 13, "Le fichier " + nom + " n'existe pas, il sera créé"),
      ligne_texte(1, 253, 13, kSortie),
      ligne_texte(1, 463, 13, kInvite),
  };
}

// A gallery's 65 lines; entry k holds (n, b, ns, bs) = (10 + k, 3, 20 + k, 5).
std::vector<std::string> LignesGalerie() {
  // Key k has its label at index 5(k - 1) and its four values in the next four places, so F3 has
  // its label at 10 and its number at 11. The tests below change lines by these indexes.
  std::vector<std::string> l;
  for (int k = 1; k <= 12; ++k) {
    l.push_back("touche F" + std::to_string(k));
    l.push_back(std::to_string(10 + k));
    l.push_back("3");
    l.push_back(std::to_string(20 + k));
    l.push_back("5");
  }
  // Five lines of legend after 12 x 5 = 60 lines of keys.
  for (const char* legende :
       {"", "1 - Nombre pour la touche", "2 - Base pour la touche",
        "3 - Nombre pour <Shift> la touche", "4 - Base pour <Shift> la touche"})
    l.push_back(legende);
  return l;
}
// Field `champ` of key k, numbered as in the file: 0 number, 1 base, 2 shifted number, 3 shifted
// base. k is the key's own number, 1 to 12, because the array is indexed from 1.
int32_t Champ(int k, int champ) {
  const EntreeGalerie& e = etat.gl_Galerie[static_cast<std::size_t>(k)];
  const int32_t valeurs[4] = {e.Nombre, e.Base, e.NombreShift, e.BaseShift};
  return valeurs[champ];
}

TEST(LitGalerie, FichierVideDonne48Pages) {
  // Twelve keys of four values, all missing, make 48 pages, and each one waits for an Enter.
  Session session(Touches(48));
  write_file(session.chemin("g.qor"), "");
  etat.gl_NomFichier = "g.qor";
  LitGalerie();
  // Every page seeds with the clock's milliseconds, 0 on the headless clock. Seed 0 draws 0
  // (the state 12345 is below 65536): the number 150 + 0 and the base 0 mod 148 + 2.
  const long nombre = 150;
  const long base = 2;
  std::vector<std::string> attendu;
  for (int k = 1; k <= 12; ++k) {
    const int l = 5 * k - 4;
    for (const auto& page : {PageErreur(false, false, l + 1, 0, nombre, "g.qor"),
                             PageErreur(true, false, l + 2, 0, base, "g.qor"),
                             PageErreur(false, true, l + 3, 0, nombre, "g.qor"),
                             PageErreur(true, true, l + 4, 0, base, "g.qor")})
      attendu.insert(attendu.end(), page.begin(), page.end());
    EXPECT_EQ(Champ(k, 0), nombre);
    EXPECT_EQ(Champ(k, 1), base);
    EXPECT_EQ(Champ(k, 2), nombre);
    EXPECT_EQ(Champ(k, 3), base);
  }
  // The whole text log is compared, so a page too many, a page missing or a change of order fails
  // here.
  EXPECT_EQ(session.Journal("text"), attendu);
  // The reader writes nothing back.
  EXPECT_EQ(read_file(session.chemin("g.qor")), "");
}

TEST(LitGalerie, GraineDesMillisecondesSeules) {
  // A quarter of a second passes before the first page's key: the second page seeds 250.
  Session session("wait:0.25 Enter Enter");
  std::vector<std::string> l = LignesGalerie();
  l[1] = "0";  // F1 number
  l[3] = "1";  // F1 shifted number
  write_file(session.chemin("g.qor"), Joint(l));
  etat.gl_NomFichier = "g.qor";
  // A length other than 0 lets the seed show in the result; with 0 both draws would give 100. The
  // two replaced values are numbers because a base is drawn in another way.
  etat.gl_LongueurAlea = 5000;
  etat.gl_DebutAlea = 100;
  LitGalerie();
  // Seed 0 draws 0, seed 250 draws 15272: 100 + trunc(15272 / 32768.0 * 5000) = 2430.
  EXPECT_EQ(Champ(1, 0), 100);
  EXPECT_EQ(Champ(1, 2), 2430);
}

// One change to a good gallery and what the reader must make of it. Lines not named in `lignes`
// keep their valid text, and `pages` is empty when the reader must accept everything.
struct CasValeurs {
  const char* nom;
  std::vector<std::pair<int, std::string>> lignes;  // line number (from 1), new text
  int32_t debut, longueur;
  std::vector<std::pair<int, std::string>> pages;  // "Ligne" of each page, its third text
  std::vector<std::array<int32_t, 3>> champs;      // key, field, value afterwards
};

TEST(LitGalerie, TableDesValeurs) {
  // The cases stand on both sides of each limit: 5550 and 5549 are accepted as number and base,
  // 5551 and 5550 refused. A base is not held below its own number, so 5000 under 7 stays. A
  // length of 0 makes the random replacement equal to `debut`, so it can be checked; where the
  // length is 2350 the replaced values are left out of `champs`.
  const std::vector<CasValeurs> table = {
      {"valide", {}, 150, 2350, {}, {{1, 0, 11}, {1, 1, 3}, {12, 2, 32}, {12, 3, 5}}},
      {"5500_accepte", {{2, "5500"}, {3, "5499"}}, 150, 2350, {}, {{1, 0, 5500}, {1, 1, 5499}}},
      // Every pair the program can store reads back as it stands.
      {"5550_accepte",
       {{2, "5550"}, {3, "5549"}, {4, "5501"}, {5, "0"}},
       150,
       2350,
       {},
       {{1, 0, 5550}, {1, 1, 5549}, {1, 2, 5501}, {1, 3, 0}}},
      {"nombre_2",
       {{7, "2"}, {8, "1"}, {9, "2"}, {10, "0"}},
       150,
       2350,
       {},
       {{2, 0, 2}, {2, 1, 1}, {2, 2, 2}, {2, 3, 0}}},
      {"base_au_dela_du_nombre",
       {{7, "7"}, {8, "5000"}, {9, "13"}, {10, "13"}},
       150,
       2350,
       {},
       {{2, 0, 7}, {2, 1, 5000}, {2, 2, 13}, {2, 3, 13}}},
      {"zeros_ecrits",
       {{3, " -0"}, {5, "+00"}, {8, "\t0x"}},
       150,
       2350,
       {},
       {{1, 1, 0}, {1, 3, 0}, {2, 1, 0}}},
      {"5551_refuse",
       {{2, "5551"}},
       300,
       0,
       {{2, "Le nombre 5551 n'est pas dans la fourchette [2,5550]"}},
       {{1, 0, 300}, {1, 1, 3}}},
      {"base_5550_refusee",
       {{8, "5550"}, {10, "-1"}},
       150,
       2350,
       {{8, "La base 5550 n'est pas dans la fourchette [0,5549]"},
        {10, "La base -1 n'est pas dans la fourchette [0,5549]"}},
       {{2, 0, 12}}},
      // A base line without a number reads 0, which lies in the range: the page says what it
      // lacks.
      {"base_sans_nombre",
       {{3, "abc"}, {5, ""}, {8, "x0"}},
       150,
       2350,
       {{3, "Cette ligne ne contient pas de nombre"},
        {5, "Cette ligne ne contient pas de nombre"},
        {8, "Cette ligne ne contient pas de nombre"}},
       {}},
      {"nombres_ecrits", {{2, " 12abc"}, {7, "+7"}}, 150, 2350, {}, {{1, 0, 12}, {2, 0, 7}}},
      {"moins_3",
       {{12, "-3"}},
       150,
       0,
       {{12, "Le nombre -3 n'est pas dans la fourchette [2,5550]"}},
       {{3, 0, 150}}},
      {"nombre_0",
       {{2, "0"}, {3, "200"}},
       300,
       0,
       {{2, "Le nombre 0 n'est pas dans la fourchette [2,5550]"}},
       {{1, 0, 300}, {1, 1, 200}}},
      {"decale",
       {{14, "1"}},
       150,
       0,
       {{14, "Le nombre 1 n'est pas dans la fourchette [2,5550]"}},
       {{3, 2, 150}, {3, 3, 5}}},
      {"etiquette_78", {{1, std::string(78, 'x')}}, 150, 2350, {}, {{1, 0, 11}}},
  };
  for (const CasValeurs& cas : table) {
    SCOPED_TRACE(cas.nom);
    // Two Enters more than the expected pages, so that up to two unwanted pages still get their
    // key and show up in the comparison at the end.
    Session session(Touches(static_cast<int>(cas.pages.size()) + 2));
    std::vector<std::string> lignes = LignesGalerie();
    // The line is replaced, not inserted, so the others keep their numbers.
    for (const auto& [numero, texte] : cas.lignes)
      lignes[static_cast<std::size_t>(numero - 1)] = texte;
    write_file(session.chemin("g.qor"), Joint(lignes));
    etat.gl_NomFichier = "g.qor";
    etat.gl_DebutAlea = cas.debut;
    etat.gl_LongueurAlea = cas.longueur;
    LitGalerie();
    for (const auto& [k, champ, valeur] : cas.champs) EXPECT_EQ(Champ(k, champ), valeur) << k;
    std::vector<std::pair<int, std::string>> pages;
    const auto journal = session.Journal("text");
    // Rebuilds the list of error pages from the log: a title, then the line number, then the third
    // text. The bound is written i + 2 < size because size - 2 would wrap on an empty log.
    for (std::size_t i = 0; i + 2 < journal.size(); ++i) {
      if (journal[i].find(" E R R E U R  ! ! !") == std::string::npos) continue;
      const std::string ligne = journal[i + 1].substr(journal[i + 1].find("Ligne ") + 6);
      const std::string troisieme = journal[i + 2];
      std::istringstream mots(troisieme);
      std::string mot;
      // Skips the word "text", x, y and the colour, then the one space after them, so that getline
      // takes the message with its own spaces.
      for (int m = 0; m < 4; ++m) mots >> mot;
      mots.get();
      std::string texte;
      std::getline(mots, texte);
      pages.emplace_back(std::stoi(ligne), texte);
    }
    // For an accepted file this also proves that no error page was drawn.
    EXPECT_EQ(pages, cas.pages);
  }
}

TEST(LitGalerie, EtiquetteDe79Caracteres) {
  // Two reads: the line end is read as the number, and every later line moves down one place.
  Session session(Touches(60));
  std::vector<std::string> lignes = LignesGalerie();
  lignes[0] = std::string(79, 'x');
  write_file(session.chemin("g.qor"), Joint(lignes));
  etat.gl_NomFichier = "g.qor";
  // With a length of 0 the replacement for the unreadable number is the start of the range, 150.
  etat.gl_LongueurAlea = 0;
  LitGalerie();
  EXPECT_EQ(Champ(1, 0), 150);
  EXPECT_EQ(Champ(1, 1), 11);
  EXPECT_EQ(Champ(1, 2), 3);
  const auto journal = session.Journal("text");
  ASSERT_GE(journal.size(), 8u);
  EXPECT_EQ(journal[1], ligne_centree(99, 13, "Ligne 2"));
  // F1 has become (150, 11, 3, 21): its number was read from the leftover line end, and its old
  // number, base and shifted number each moved one field on. The page's "Ligne 2" is a count of
  // reads, not the place in the file.
  EXPECT_EQ(Champ(1, 3), 21);
  EXPECT_EQ(journal[2],
            ligne_centree(127, 13, "Le nombre 0 n'est pas dans la fourchette [2,5550]"));
  // The next key's label is read as its number.
  EXPECT_EQ(journal[9], ligne_centree(99, 13, "Ligne 7"));
  EXPECT_EQ(journal[10],
            ligne_centree(127, 13, "Le nombre 0 n'est pas dans la fourchette [2,5550]"));
}

TEST(LitGalerie, DerniereLigneSansFinDeLigne) {
  // The read that reaches the end of the file gives 0, even with digits on it.
  Session session(Touches(2));
  std::vector<std::string> lignes = LignesGalerie();
  lignes.resize(60);
  std::string texte = Joint(lignes);
  // Takes off the last CR LF, two bytes: the file now ends right after the digit 5.
  texte.resize(texte.size() - 2);
  write_file(session.chemin("g.qor"), texte);
  etat.gl_NomFichier = "g.qor";
  LitGalerie();
  const auto journal = session.Journal("text");
  // Eight texts are exactly one page: the 59 lines before are read normally.
  ASSERT_EQ(journal.size(), 8u);
  EXPECT_EQ(journal[1], ligne_centree(99, 13, "Ligne 60"));
  EXPECT_EQ(journal[2], ligne_centree(127, 13, "Cette ligne ne contient pas de nombre"));
}

TEST(LitGalerie, LfCommeCrLf) {
  Session session;
  write_file(session.chemin("g.qor"), Joint(LignesGalerie(), "\n"));
  etat.gl_NomFichier = "g.qor";
  LitGalerie();
  for (int k = 1; k <= 12; ++k) {
    EXPECT_EQ(Champ(k, 0), 10 + k);
    EXPECT_EQ(Champ(k, 3), 5);
  }
  // No key is scripted and nothing at all may be logged, neither a page nor a beep.
  EXPECT_TRUE(session.Journal().empty());
}

TEST(LitGalerie, FichierAbsent) {
  Session session("Enter");
  etat.gl_NomFichier = ".\\PORTRAIT.QOR";
  LitGalerie();
  // The page shows the name as it was given, with its ".\", although the file is created without
  // it.
  EXPECT_EQ(session.Journal("text"), PageAbsente(".\\PORTRAIT.QOR"));
  std::vector<std::string> attendu;
  // Each key starts with 7 and 3, plain and shifted. The comparison goes through std::string
  // because two char pointers would compare addresses, not text.
  for (int k = 1; k <= 12; ++k)
    for (const char* l : {"touche F", "7", "3", "7", "3"})
      attendu.push_back(l == std::string("touche F") ? l + std::to_string(k) : l);
  for (const char* l : {"", "1 - Nombre pour la touche", "2 - Base pour la touche",
                        "3 - Nombre pour <Shift> la touche", "4 - Base pour <Shift> la touche"})
    attendu.push_back(l);
  // The name ".\PORTRAIT.QOR" is the file PORTRAIT.QOR of the current directory.
  EXPECT_EQ(read_file(session.chemin("PORTRAIT.QOR")), Joint(attendu));
}

// The page is shown and the defaults 7 and 3 go into memory, but no file may appear in the folder.
TEST(LitGalerie, NomVide) {
  Session session("Enter");
  etat.gl_NomFichier = "";
  LitGalerie();
  EXPECT_EQ(session.Journal("text"), PageAbsente(""));
  EXPECT_EQ(Champ(5, 0), 7);
  EXPECT_EQ(Champ(5, 1), 3);
  EXPECT_TRUE(fs::is_empty(session.dossier()));
}

TEST(EcritGalerie, OctetsEtAllerRetour) {
  Session session;
  etat.gl_NomFichier = "g.qor";
  for (int k = 1; k <= 12; ++k)
    etat.gl_Galerie[static_cast<std::size_t>(k)] = {10 + k, 3, 20 + k, 5};
  EcritGalerie();
  EXPECT_EQ(read_file(session.chemin("g.qor")), Joint(LignesGalerie()));
  // Values are written as they stand, negative ones included.
  etat.gl_Galerie[4] = {-1, 0, 2147483647, -2147483647 - 1};
  EcritGalerie();
  std::vector<std::string> lignes = LignesGalerie();
  // F4 has its label at index 15, so its four values are at 16 to 19.
  lignes[16] = "-1";
  lignes[17] = "0";
  lignes[18] = "2147483647";
  lignes[19] = "-2147483648";
  EXPECT_EQ(read_file(session.chemin("g.qor")), Joint(lignes));
  // The reader would refuse the values above and draw pages, for which this session has no keys;
  // valid ones go back before the round trip.
  etat.gl_Galerie[4] = {14, 3, 24, 5};
  EcritGalerie();
  // Memory is emptied first, so the values checked below can only come from the file.
  etat.gl_Galerie = {};
  LitGalerie();
  for (int k = 1; k <= 12; ++k) EXPECT_EQ(Champ(k, 2), 20 + k);
  EXPECT_FALSE(fs::exists(session.chemin("g.qor.bak")));
}

TEST(EcritGalerie, CopieDUnFichierQuiNEtaitPasUneGalerie) {
  struct Cas {
    const char* nom;
    std::string contenu;
    bool copie;
  };
  const std::string galerie = Joint(LignesGalerie());
  std::string etiquette = galerie;
  // The same length, but F8 now stands twice and F7 is missing: one wrong label is enough for a
  // copy.
  etiquette.replace(etiquette.find("touche F7"), 9, "touche F8");
  std::vector<std::string> lignes = LignesGalerie();
  lignes[62] = "2 - Base, mes notes";
  const std::string legende = Joint(lignes);
  // `legende` is already joined, so cutting the lines here leaves it whole; the 60 lines of the
  // keys remain.
  lignes.resize(60);
  const std::string sans_legende = Joint(lignes);
  const std::string lf = Joint(LignesGalerie(), "\n");
  const std::vector<Cas> table = {
      {"notes", "Mes notes\r\n12\r\n", true},
      {"etiquette", etiquette, true},
      {"galerie", galerie, false},
      {"vide", "", false},
      // The user's lines after the gallery, or in its legend; not a legend left out, nor
      // other line ends.
      {"notes_apres", galerie + "Mes notes\r\n", true},
      {"un_octet_apres", galerie + "\n", true},
      {"legende", legende, true},
      {"sans_legende", sans_legende, false},
      {"sans_fin_de_ligne", galerie.substr(0, galerie.size() - 2), false},
      {"lf", lf, false},
  };
  for (const Cas& cas : table) {
    SCOPED_TRACE(cas.nom);
    // Enough keys for the worst files of the table, where all 48 values are missing.
    Session session(Touches(48));
    write_file(session.chemin("g.qor"), cas.contenu);
    etat.gl_NomFichier = "g.qor";
    LitGalerie();
    // Reading alone changes nothing on disk, however bad the file is: the copy belongs to the
    // first write.
    EXPECT_TRUE(fs::exists(session.chemin("g.qor"))) << "read only";
    EXPECT_FALSE(fs::exists(session.chemin("g.qor.bak")));
    EcritGalerie();
    // The second write finds a real gallery in place. It must not make a copy over the first one,
    // which still has to hold the user's own bytes.
    etat.gl_Galerie[1].Nombre = 99;
    EcritGalerie();
    EXPECT_EQ(fs::exists(session.chemin("g.qor.bak")), cas.copie);
    if (cas.copie) {
      EXPECT_EQ(read_file(session.chemin("g.qor.bak")), cas.contenu);
    }
    // The label and its line end are 11 bytes, "99" and its line end 4.
    EXPECT_EQ(read_file(session.chemin("g.qor")).substr(0, 15), "touche F1\r\n99\r\n");
  }
}

TEST(EcritGalerie, LaCopieNEcraseAucunFichier) {
  // g.qor.bak and g.qor.bak.1 (a dangling link) are taken: the copy goes to g.qor.bak.2.
  Session session(Touches(48));
  write_file(session.chemin("g.qor"), "Mes notes\r\n");
  write_file(session.chemin("g.qor.bak"), "copie plus ancienne");
  // fs::exists follows links and would call this name free. A copy written through it would create
  // "nulle-part", which is checked below.
  fs::create_symlink("nulle-part", session.chemin("g.qor.bak.1"));
  etat.gl_NomFichier = "g.qor";
  LitGalerie();
  EcritGalerie();
  EXPECT_EQ(read_file(session.chemin("g.qor.bak")), "copie plus ancienne");
  EXPECT_TRUE(fs::is_symlink(session.chemin("g.qor.bak.1")));
  EXPECT_FALSE(fs::exists(session.chemin("nulle-part")));
  EXPECT_EQ(read_file(session.chemin("g.qor.bak.2")), "Mes notes\r\n");
  EXPECT_EQ(read_file(session.chemin("g.qor")).substr(0, 11), "touche F1\r\n");
}

TEST(EcritGalerie, UneSeuleCopieDuMemeContenu) {
  // The gallery cannot be replaced (its new bytes pass a file size limit, the small damaged
  // file does not): every write tries again, but the same content is copied once.
  Session session;
  etat.gl_NomFichier = "g.qor";
  // One failed write, with its message. The results are kept outside the inner block and checked
  // after it, when the file size limit is gone and cannot touch anything else.
  const auto ecrit = [&] {
    bool ecrite = true;
    std::string erreurs;
    {
      // The text of a gallery is well over 100 bytes; the damaged files used here are under 20, so
      // their copies succeed.
      const FileSizeLimit limite(100);
      EXPECT_TRUE(limite.set());
      // Set before each write, so that none of them depends on what an earlier one left in the
      // flag.
      etat.galerie_a_sauvegarder = true;
      testing::internal::CaptureStderr();
      ecrite = EcritGalerie();
      erreurs = testing::internal::GetCapturedStderr();
    }
    EXPECT_FALSE(ecrite);
    EXPECT_EQ(erreurs, "portrait: g.qor not saved: File too large\n");
  };
  const auto noms = [&] { return file_names(session.dossier()); };
  write_file(session.chemin("g.qor"), "Mes notes\r\n");
  for (int depart = 0; depart < 3; ++depart) ecrit();
  // The full list of names also shows that the failed writes left no temporary or lock file
  // behind.
  EXPECT_EQ(noms(), (std::vector<std::string>{"g.qor", "g.qor.bak"}));
  // Other damaged bytes are another copy, made once too.
  write_file(session.chemin("g.qor"), "Autres notes\r\n");
  for (int depart = 0; depart < 3; ++depart) ecrit();
  EXPECT_EQ(noms(), (std::vector<std::string>{"g.qor", "g.qor.bak", "g.qor.bak.1"}));
  EXPECT_EQ(read_file(session.chemin("g.qor.bak")), "Mes notes\r\n");
  EXPECT_EQ(read_file(session.chemin("g.qor.bak.1")), "Autres notes\r\n");
}

TEST(EcritGalerie, PrendLesPairesDUneAutreCopie) {
  // Another copy stored (31, 17) under F3 and (41, 5) under Shift+F9 since this one read the
  // file; this one stores under F12 and its reader replaced the bad F5: those stay its own.
  Session session(Touches(1));
  std::vector<std::string> lignes = LignesGalerie();
  lignes[21] = "0";  // F5's number, replaced by the reader
  write_file(session.chemin("g.qor"), Joint(lignes));
  etat.gl_NomFichier = "g.qor";
  LitGalerie();
  // The random replacement is kept for later, as its value is not known in advance.
  const EntreeGalerie f5 = etat.gl_Galerie[5];
  // The file as the other copy leaves it. Besides its two new pairs it holds 77 for F5 and 99 for
  // F12, which clash with values changed on this side and must lose.
  lignes = LignesGalerie();
  lignes[11] = "31";
  lignes[12] = "17";
  lignes[43] = "41";
  lignes[44] = "5";
  lignes[21] = "77";
  lignes[56] = "99";
  write_file(session.chemin("g.qor"), Joint(lignes));
  // Stores the pair and writes the file by itself: no call to EcritGalerie stands between it and
  // the checks below.
  GardeSousF12(1013, 170);
  // What is taken from the file goes into memory too, so the recall keys give the other copy's
  // pairs at once.
  EXPECT_EQ(etat.gl_Galerie[3].Nombre, 31);
  EXPECT_EQ(etat.gl_Galerie[3].Base, 17);
  EXPECT_EQ(etat.gl_Galerie[9].NombreShift, 41);
  EXPECT_EQ(etat.gl_Galerie[9].BaseShift, 5);
  EXPECT_EQ(etat.gl_Galerie[5].Nombre, f5.Nombre);
  EXPECT_EQ(etat.gl_Galerie[12].Nombre, 1013);
  EXPECT_EQ(etat.gl_Galerie[12].Base, 170);
  const std::vector<std::string> ecrites = Lignes(read_file(session.chemin("g.qor")));
  EXPECT_EQ(ecrites[11], "31");
  EXPECT_EQ(ecrites[44], "5");
  EXPECT_EQ(ecrites[21], std::to_string(f5.Nombre));
  EXPECT_EQ(ecrites[56], "1013");
  // A pair the file holds that the reader would refuse is not taken.
  lignes = ecrites;
  lignes[12] = "-4";
  write_file(session.chemin("g.qor"), Joint(lignes));
  EcritGalerie();
  // The base -4 is outside [0,5549], so the 17 in memory stays and is written back over it.
  EXPECT_EQ(etat.gl_Galerie[3].Base, 17);
  EXPECT_EQ(Lignes(read_file(session.chemin("g.qor")))[12], "17");
}

TEST(EcritGalerie, LesNotesDeLUtilisateurNArretentPasLaFusion) {
  // A gallery with the user's lines after its legend: another copy stores F3 meanwhile, this
  // one F12. Both are in the file, and the notes stay in their copy.
  Session session(Touches(0));
  std::vector<std::string> lignes = LignesGalerie();
  lignes.push_back("Mes notes");
  write_file(session.chemin("g.qor"), Joint(lignes));
  etat.gl_NomFichier = "g.qor";
  LitGalerie();
  lignes[11] = "31";
  write_file(session.chemin("g.qor"), Joint(lignes));
  GardeSousF12(1013, 170);
  EXPECT_EQ(etat.gl_Galerie[3].Nombre, 31);
  const std::vector<std::string> ecrites = Lignes(read_file(session.chemin("g.qor")));
  ASSERT_EQ(ecrites.size(), 65u);
  EXPECT_EQ(ecrites[11], "31");
  EXPECT_EQ(ecrites[56], "1013");
  EXPECT_EQ(read_file(session.chemin("g.qor.bak")), Joint(lignes));
}

// Another copy's write that comes right after this one's rename, as one without the lock
// may: its gallery (entry 3 its own) replaces the file once.
std::string g_ecriture_concurrente;
int Renomme(const char* de, const char* vers) {
  const int r = platform::real_system_calls().rename(de, vers);
  if (r == 0 && !g_ecriture_concurrente.empty() && fs::path(vers).filename() == "g.qor") {
    write_file(vers, g_ecriture_concurrente);
    g_ecriture_concurrente.clear();
  }
  return r;
}

TEST(EcritGalerie, UneEcritureVenueEntreDeuxEstFusionneeAussi) {
  // The check after the write finds its F12 gone and writes again, with the other's F3. When
  // F3 came from another copy's file before, a third copy's newer F3 wins over it too.
  const struct {
    const char* cas;
    const char* f3_du_fichier;  // another copy's F3 in the file before the store, or none
    const char* f3_concurrent;  // the F3 of the write that comes right after the rename
  } table[] = {
      {"seule", nullptr, "31"},
      {"apres_une_autre", "31", "47"},
  };
  for (const auto& c : table) {
    SCOPED_TRACE(c.cas);
    Session session(Touches(0));
    write_file(session.chemin("g.qor"), Joint(LignesGalerie()));
    etat.gl_NomFichier = "g.qor";
    LitGalerie();
    if (c.f3_du_fichier != nullptr) {
      std::vector<std::string> lignes = LignesGalerie();
      lignes[11] = c.f3_du_fichier;
      write_file(session.chemin("g.qor"), Joint(lignes));
    }
    std::vector<std::string> autre = LignesGalerie();
    autre[11] = c.f3_concurrent;
    g_ecriture_concurrente = Joint(autre);
    platform::system_calls().rename = Renomme;
    GardeSousF12(1013, 170);
    platform::system_calls() = platform::real_system_calls();
    EXPECT_TRUE(g_ecriture_concurrente.empty()) << "the other write never came";
    const std::vector<std::string> ecrites = Lignes(read_file(session.chemin("g.qor")));
    ASSERT_EQ(ecrites.size(), 65u);
    EXPECT_EQ(ecrites[11], c.f3_concurrent);
    EXPECT_EQ(ecrites[56], "1013");
    EXPECT_EQ(etat.gl_Galerie[3].Nombre, std::atoi(c.f3_concurrent));
  }
}

TEST(EcritGalerie, VerrouTenuAilleursFusionneQuandMemeEtLeDit) {
  // Another process keeps the lock past the wait: the other copy's F3 is merged all the
  // same, and the write says it went without the lock, in the title for a few seconds too.
  Session session;
  etat.gl_NomFichier = "g.qor";
  for (int k = 1; k <= 12; ++k)
    etat.gl_Galerie[static_cast<std::size_t>(k)] = {10 + k, 3, 20 + k, 5};
  etat.galerie_fichier = etat.gl_Galerie;
  etat.gl_Galerie[7].Nombre = 1013;
  std::vector<std::string> lignes = LignesGalerie();
  lignes[11] = "31";
  write_file(session.chemin("g.qor"), Joint(lignes));
  bool ecrit = false;
  std::string erreurs;
  {
    const platform::FileLock autre(session.chemin("g.qor"), 0);
    ASSERT_TRUE(autre.held());
    EXPECT_TRUE(fs::exists(session.chemin(".g.qor.lock")));
    const auto debut = std::chrono::steady_clock::now();
    testing::internal::CaptureStderr();
    ecrit = EcritGalerie();
    erreurs = testing::internal::GetCapturedStderr();
    EXPECT_GE(std::chrono::steady_clock::now() - debut, std::chrono::milliseconds(1900));
  }
  EXPECT_TRUE(ecrit);
  EXPECT_EQ(erreurs,
            "portrait: g.qor merged without the lock: .g.qor.lock is held by another process "
            "for more than 2 s\n");
  EXPECT_NE(platform::window_title().find(" - fusionné sans verrou : g.qor"), std::string::npos)
      << platform::window_title();
  std::vector<std::string> attendues = lignes;
  attendues[31] = "1013";
  EXPECT_EQ(read_file(session.chemin("g.qor")), Joint(attendues));
  EXPECT_FALSE(fs::exists(session.chemin(".g.qor.lock")));
  // Free again: the next write merges under the lock, without a word.
  lignes[12] = "17";
  write_file(session.chemin("g.qor"), Joint(lignes));
  testing::internal::CaptureStderr();
  EXPECT_TRUE(EcritGalerie());
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(etat.gl_Galerie[3].Base, 17);
}

}  // namespace
