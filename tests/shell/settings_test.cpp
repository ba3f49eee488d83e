// INIT.TXT: the reading rules as one table, the bytes written, the round trip.
#include "shell/settings.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "common/state/state.h"
#include "platform/input/keyboard.h"
#include "platform/process/ends.h"
#include "tests/support/fixtures.h"
#include "tests/support/headless.h"
#include "tests/support/run.h"

namespace {

using Valeurs = std::array<int32_t, 7>;

Valeurs Lues() {
  return {etat.gl_Nombre,  etat.gl_Base,    etat.gl_DebutAlea, etat.gl_LongueurAlea,
          etat.gl_Palier1, etat.gl_Palier2, etat.gl_Palier3};
}

// Captions on the odd lines, the seven values on the even ones, as a user would keep them.
std::vector<std::string> Fichier(const std::array<std::string, 7>& v) {
  return {"Au demarrage on affiche le nombre:",
          v[0],
          "En base:",
          v[1],
          "Debut aleatoire:",
          v[2],
          "Longueur aleatoire:",
          v[3],
          "Couleurs :Palier1:",
          v[4],
          "Couleurs :Palier2:",
          v[5],
          "Couleurs :Palier3:",
          v[6],
          "",
          "Si vous...",
          "Le nombre...",
          "Les lignes..."};
}
const std::array<std::string, 7> kDefauts = {"1013", "170", "150", "2350", "2500", "3200", "5000"};
// v is taken by value, so kDefauts stays intact and calls nest to change several values: Avec(3,
// "5499", Avec(2, "1")) gives a lower bound of 1 and a length of 5499.
std::array<std::string, 7> Avec(int i, const std::string& valeur,
                                std::array<std::string, 7> v = kDefauts) {
  v[static_cast<std::size_t>(i)] = valeur;
  return v;
}

const std::string kBorne1 = "console ◙Erreur fichier INIT.TXT ligne 5:";
std::string Borne2(const std::string& lu) {
  return "console ◙La limite inférieure de l'aléatoire, " + lu + " sera remplacée par 2";
}
const std::string kLongueur1 = "console ◙Erreur fichier INIT.TXT ligne 6:";
// The replacement length is 5500 minus the lower bound: 5350 for a bound of 150, 5498 for a bound
// of 2.
std::string Longueur2(const std::string& lu, const std::string& nouvelle) {
  return "console ◙La longueur de l'aléatoire, " + lu + " sera remplacée par " + nouvelle;
}
const std::string kEntree = "console ◙<Entrée> pour continuer";

// contenu is written to INIT.TXT byte for byte; messages holds every console line expected, in
// order, so an empty list means a silent read.
struct Cas {
  const char* nom;
  std::string contenu;
  Valeurs attendu;
  std::vector<std::string> messages;
};

std::vector<Cas> Table() {
  const Valeurs defauts = {1013, 170, 150, 2350, 2500, 3200, 5000};
  const std::string ligne78(78, 'x'), ligne79(79, 'x');
  std::vector<std::string> long78 = Fichier(kDefauts), long79 = Fichier(kDefauts);
  long78[0] = ligne78;
  long79[0] = ligne79;
  // 79 characters fill one read: the line end is read as the next line, and every value
  // below moves down one line (the captions are read as values).
  const Valeurs decale = {0, 0, 2, 0, 2500, 3200, 5000};
  // The captions become numbers here, so a reader that took a value from an odd line would show 99
  // instead of the default.
  std::vector<std::string> impaires = Fichier(kDefauts);
  for (std::size_t i = 0; i < 14; i += 2) impaires[i] = "99";
  std::string sans_fin = Joint(Fichier(kDefauts), "\r\n");
  // The text is cut before the last value and ends on 4000 with no line end. 4000 differs from the
  // default 5000, so a dropped last line would be noticed.
  sans_fin = sans_fin.substr(0, sans_fin.find("5000\r\n")) + "4000";
  // The lower bound is corrected before the length is checked: in les_deux, 1 becomes 2, and 5499
  // then exceeds 5500 - 2 = 5498, though it would have fitted a bound of 1. A sum of exactly 5500
  // passes without a message. A length too big for 32 bits saturates at 2147483647 before it is
  // cut, and a negative one is kept. A missing or unreadable value reads as 0, which stays for the
  // number and the base, becomes 2 for the lower bound and gives the default for a Palier.
  return {
      {"defauts_crlf", Joint(Fichier(kDefauts), "\r\n"), defauts, {}},
      {"defauts_lf", Joint(Fichier(kDefauts), "\n"), defauts, {}},
      {"impaires_ignorees", Joint(impaires, "\r\n"), defauts, {}},
      {"borne_1",
       Joint(Fichier(Avec(2, "1")), "\r\n"),
       {1013, 170, 2, 2350, 2500, 3200, 5000},
       {kBorne1, Borne2("1"), kEntree}},
      {"longueur_6000",
       Joint(Fichier(Avec(3, "6000")), "\r\n"),
       {1013, 170, 150, 5350, 2500, 3200, 5000},
       {kLongueur1, Longueur2("6000", "5350"), kEntree}},
      {"les_deux",
       Joint(Fichier(Avec(3, "5499", Avec(2, "1"))), "\r\n"),
       {1013, 170, 2, 5498, 2500, 3200, 5000},
       {kBorne1, Borne2("1"), kEntree, kLongueur1, Longueur2("5499", "5498"), kEntree}},
      {"juste_5500",
       Joint(Fichier(Avec(3, "2500", Avec(2, "3000"))), "\r\n"),
       {1013, 170, 3000, 2500, 2500, 3200, 5000},
       {}},
      {"longueur_saturee",
       Joint(Fichier(Avec(3, "99999999999", Avec(2, "2"))), "\r\n"),
       {1013, 170, 2, 5498, 2500, 3200, 5000},
       {kLongueur1, Longueur2("2147483647", "5498"), kEntree}},
      {"longueur_negative",
       Joint(Fichier(Avec(3, "-2147483648")), "\r\n"),
       {1013, 170, 150, -2147483647 - 1, 2500, 3200, 5000},
       {}},
      {"paliers",
       Joint(Fichier(Avec(6, "-7", Avec(5, "Couleurs", Avec(4, "0")))), "\r\n"),
       {1013, 170, 150, 2350, 2500, 3200, -7},
       {}},
      {"nombres_ecrits",
       Joint(Fichier(Avec(6, "a7", Avec(1, "+7", Avec(0, " 1500 mots")))), "\r\n"),
       {1500, 7, 150, 2350, 2500, 3200, 5000},
       {}},
      {"quatre_lignes",
       "a\r\n7\r\nb\r\n3\r\n",
       {7, 3, 2, 0, 2500, 3200, 5000},
       {kBorne1, Borne2("0"), kEntree}},
      {"vide", "", {0, 0, 2, 0, 2500, 3200, 5000}, {kBorne1, Borne2("0"), kEntree}},
      {"derniere_sans_fin", sans_fin, {1013, 170, 150, 2350, 2500, 3200, 4000}, {}},
      {"ligne_78", Joint(long78, "\r\n"), defauts, {}},
      {"ligne_79_crlf", Joint(long79, "\r\n"), decale, {kBorne1, Borne2("0"), kEntree}},
      {"ligne_79_lf", Joint(long79, "\n"), decale, {kBorne1, Borne2("0"), kEntree}},
  };
}

TEST(LitInit, TableDesRegles) {
  for (const Cas& cas : Table()) {
    SCOPED_TRACE(cas.nom);
    // Two Enter cover the worst case, les_deux, which stops on two messages; the other cases leave
    // keys unread.
    Session session("Enter Enter");
    write_file(session.chemin("INIT.TXT"), cas.contenu);
    // False means that the file was there, even when it is empty or had values replaced; true is
    // kept for an absent file.
    EXPECT_FALSE(LitInit());
    EXPECT_EQ(Lues(), cas.attendu);
    // Journal leaves graphics mode before it reads the log, so it comes after everything that uses
    // the screen.
    EXPECT_EQ(session.Journal("console"), cas.messages);
  }
}

TEST(LitInit, MessageAttendEntree) {
  // The message waits for a line ended by Enter: what is typed before it is discarded.
  Session session("\"abc\" Enter");
  write_file(session.chemin("INIT.TXT"), Joint(Fichier(Avec(2, "1")), "\r\n"));
  LitInit();
  EXPECT_EQ(etat.gl_DebutAlea, 2);
  // The script is used up: nothing more could have been read.
  EXPECT_THROW(platform::read_key_raw(), platform::WindowClosed);
}

TEST(LitInit, FichierAbsentDonneLesDefauts) {
  Session session;
  // Two values unlike the defaults are set first, to show that LitInit overwrites what the state
  // held.
  etat.gl_Nombre = 7;
  etat.gl_Palier3 = 1;
  EXPECT_TRUE(LitInit());
  EXPECT_EQ(Lues(), (Valeurs{1013, 170, 150, 2350, 2500, 3200, 5000}));
  // With no prefix Journal returns every log line, so this rules out any logged output, not just
  // console messages.
  EXPECT_TRUE(session.Journal().empty());
  EXPECT_FALSE(std::filesystem::exists(session.chemin("INIT.TXT")));
}

TEST(EcritInit, OctetsEcrits) {
  Session session;
  etat.gl_Nombre = 1013;
  etat.gl_Base = -4;
  etat.gl_DebutAlea = 150;
  etat.gl_LongueurAlea = 2350;
  etat.gl_Palier1 = 2500;
  etat.gl_Palier2 = 3200;
  etat.gl_Palier3 = 5000;
  EcritInit();
  // The accented letters are single Latin-1 bytes. A literal is split after \xE9 when the next
  // letter is a hex digit (b, a, e), since the escape would otherwise swallow it; before m or t no
  // split is needed.
  const std::string attendu =
      "Au d\xE9marrage on affiche le nombre:\r\n1013\r\n"
      "En base:\r\n-4\r\n"
      "D\xE9"
      "but al\xE9"
      "atoire:\r\n150\r\n"
      "Longueur al\xE9"
      "atoire:\r\n2350\r\n"
      "Couleurs :Palier1:\r\n2500\r\n"
      "Couleurs :Palier2:\r\n3200\r\n"
      "Couleurs :Palier3:\r\n5000\r\n"
      "\r\n"
      "Si vous trafiquez ces lignes, gardez leurs leur place.\r\n"
      "Le nombre doit \xEAtre en ligne 2, la base en ligne 4 etc..\r\n"
      "Les lignes impaires sont ignor\xE9"
      "es.\r\n";
  EXPECT_EQ(read_file(session.chemin("INIT.TXT")), attendu);
}

TEST(EcritInit, UnFichierLuAvecUnMessageEstCopieAvantSaReecriture) {
  const struct {
    const char* nom;
    std::vector<std::string> lignes;
    int entrees;  // the messages' Enter
    bool copie;
  } table[] = {
      {"debut", Fichier(Avec(2, "1")), 1, true},
      {"longueur", Fichier(Avec(3, "6000")), 1, true},
      {"propre", Fichier(Avec(0, "1013")), 0, false},
  };
  for (const auto& c : table) {
    SCOPED_TRACE(c.nom);
    std::string touches;
    // One Enter for each message expected, as each waits for its own.
    for (int i = 0; i < c.entrees; ++i) touches += "Enter ";
    Session session(touches);
    const std::string contenu = Joint(c.lignes, "\r\n");
    write_file(session.chemin("INIT.TXT"), contenu);
    LitInit();
    EXPECT_TRUE(EcritInit());
    // The second write must not make another copy: the .bak keeps the bytes read before any
    // correction, and no .bak.1 appears.
    EXPECT_TRUE(EcritInit());
    EXPECT_EQ(std::filesystem::exists(session.chemin("INIT.TXT.bak")), c.copie);
    if (c.copie) {
      EXPECT_EQ(read_file(session.chemin("INIT.TXT.bak")), contenu);
    }
    EXPECT_FALSE(std::filesystem::exists(session.chemin("INIT.TXT.bak.1")));
    EXPECT_EQ(read_file(session.chemin("INIT.TXT")), TexteInit());
  }
}

TEST(EcritInit, AllerRetour) {
  // Only values the reader leaves alone can make the round trip: bound plus length is at most 5500
  // (2 + 5498, 5000 + 500), and no Palier is 0, which would come back as its default.
  const std::vector<Valeurs> table = {
      {1013, 170, 150, 2350, 2500, 3200, 5000},
      {5500, 0, 2, 5498, -1, 7, 2147483647},
      {2, 1, 5000, 500, 1, 1, 1},
  };
  for (const Valeurs& v : table) {
    Session session;
    etat.gl_Nombre = v[0];
    etat.gl_Base = v[1];
    etat.gl_DebutAlea = v[2];
    etat.gl_LongueurAlea = v[3];
    etat.gl_Palier1 = v[4];
    etat.gl_Palier2 = v[5];
    etat.gl_Palier3 = v[6];
    EcritInit();
    // The state is reset between writing and reading, so the values compared can only come from
    // the file.
    etat = Etat{};
    EXPECT_FALSE(LitInit());
    EXPECT_EQ(Lues(), v);
  }
}

}  // namespace
