// The question "/": a typed or pasted line gives the portrait of its fraction, pointed as
// after Tab; a refused line leaves the pair, the screen and both files as they were.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/screen/graphics.h"
#include "portrait/elements.h"
#include "tests/support/fixtures.h"
#include "tests/support/journal.h"
#include "tests/support/run.h"
#include "tests/support/voies.h"

namespace {

using Ecran = EcranVu;

// A run on the command line alone, in a folder of its own, and the screen it ends on.
Ecran EcranDe(const std::vector<std::string>& args) {
  const std::string dir = make_temp_dir();
  EXPECT_EQ(run_program(dir, args).status, 0);
  return EcranFinal();
}

// The strip's first lines, at the bottom or at the top.
std::vector<std::string> Bandeaux(const RunResult& run) {
  std::vector<std::string> lignes;
  TexteJournal t;
  for (const auto& l : run.log)
    if (lit_texte(l, t) && t.x == 1 && (t.y == 451 || t.y == 2)) lignes.push_back(t.texte);
  return lignes;
}

bool Console(const RunResult& run, const std::string& morceau) {
  for (const auto& l : log_lines(run, "console "))
    if (l.find(morceau) != std::string::npos) return true;
  return false;
}

// The period of 1/n in base b, written by a long division here.
std::string Periode(int64_t n, int64_t b) {
  std::string s;
  int64_t r = 1;
  do {
    s += static_cast<char>('0' + r * b / n);
    r = r * b % n;
  } while (r != 1);
  return s;
}

}  // namespace

// From (7, 3) by a fraction with its base, from (7, 10) by its expansion: the screen of a run
// that starts pointed there.
TEST(Question, EndsOnTheScreenOfAStartPointedThere) {
  const Ecran attendu = EcranDe({"--start", "7", "10", "--point", "1", "--keys", ""});
  for (const auto& [depart, touches] : std::vector<std::pair<Paire, std::string>>{
           {{7, 3}, "/ \"1/7 10\" Enter"}, {{7, 10}, "/ \"0,(142857)\" Enter"}}) {
    SCOPED_TRACE(touches);
    const Partie p = Lance(depart, touches);
    const Ecran ecran = EcranFinal();
    EXPECT_EQ(Bandeaux(p.run), std::vector<std::string>{"1/7 = 0,(142857)"});
    EXPECT_EQ(PixelDifferent(ecran.pixels, attendu.pixels), "");
    EXPECT_EQ(ecran.palette, attendu.palette);
    EXPECT_EQ(PaireFinale(p), Paire(7, 10));
  }
}

// A refused line, the empty line and an offer refused with Esc: the screen is put back, the
// pair and both files are what they would be without the question.
TEST(Question, ARefusedLineChangesNothing) {
  const Partie temoin = Lance({7, 10}, "Home");
  const Ecran avant = EcranFinal();
  const std::string init = read_file(temoin.dir + "/INIT.TXT");
  const std::string galerie = read_file(temoin.dir + "/" + kGalerie);
  struct Cas {
    std::string touches;
    std::string message;  // a piece of the console's message
  };
  const Cas cas[] = {
      {"/ \"1/0\" Enter Enter", "Division par zéro : '1/0'"},
      {"/ \"1/1\" Enter Enter", "Dénominateur 1"},
      {"/ \"1/6000\" Enter Enter", "Dénominateur 6000 au-dessus de 5550"},
      {"/ \"0,(9)\" Enter Enter", "Période de chiffres 9"},
      {"/ \"1,5\" Enter Enter", "Partie entière 1"},
      {"/ \"-0,5\" Enter Enter", "Pas de signe"},
      {"/ \"0,1A\" Enter Enter", "'A' n'est pas un chiffre de la base 10 : '0,1A'"},
      {"/ \"0,(12\" Enter Enter", "Parenthèse non fermée"},
      {"/ \"0,(1)(2)\" Enter Enter", "Une seule période"},
      {"/ \"chat\" Enter Enter", "Ni une fraction"},
      {"/ \"0,1234567890123\" Enter Enter", "ne commence ainsi"},
      {"/ \"0,142857\" Enter Esc", "0,142857 : 1/7 = 0,(142857) ?"},
      {"/ Enter", "Fraction ou développement (base 10) :"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.touches);
    const Partie p = Lance({7, 10}, c.touches);
    const Ecran ecran = EcranFinal();
    EXPECT_TRUE(Console(p.run, c.message));
    EXPECT_EQ(Portraits(p.run).size(), 1u);
    EXPECT_TRUE(Bandeaux(p.run).empty());
    EXPECT_EQ(PixelDifferent(ecran.pixels, avant.pixels), "");
    EXPECT_EQ(ecran.palette, avant.palette);
    EXPECT_EQ(read_file(p.dir + "/INIT.TXT"), init);
    EXPECT_EQ(read_file(p.dir + "/" + kGalerie), galerie);
  }
}

// The offer taken, and the lines that leave nothing to point.
TEST(Question, TheOfferTakenAndTheUnpointedCases) {
  struct Cas {
    Paire depart;
    std::string ligne;
    Paire paire;
    std::string bandeau;  // empty: nothing pointed
    std::string message;
  };
  const Cas cas[] = {
      {{13, 10}, "0,142857", {7, 10}, "1/7 = 0,(142857)", "1/7 = 0,(142857) ?"},
      {{13, 10}, "0/7", {7, 10}, "", "0/7 : le résidu 0"},
      {{13, 10}, "1/7 7", {7, 7}, "", "1/7 : tout développement se termine en base 7"},
      {{13, 10}, "0,5", {2, 10}, "", "1/2 : tout développement se termine en base 10"},
      {{13, 10}, "0,125", {8, 10}, "1/8 = 0,125", ""},
      {{13, 3}, "0,(0Z) 36", {37, 36}, "1/37 = 0,(0Z)", ""},
      {{13, 10}, "0,(1 29 28 32 18) 37", {41, 37}, "2/41 = 0,(1 29 28 32 18)", ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.ligne);
    const Partie p = Lance(c.depart, "/ \"" + c.ligne + "\" Enter Enter");
    EXPECT_EQ(PaireFinale(p), c.paire);
    const auto bandeaux = Bandeaux(p.run);
    if (c.bandeau.empty()) {
      EXPECT_TRUE(bandeaux.empty());
    } else {
      ASSERT_FALSE(bandeaux.empty());
      EXPECT_EQ(bandeaux.front(), c.bandeau);
    }
    EXPECT_TRUE(c.message.empty() || Console(p.run, c.message));
  }
}

// 1/5501 in base 2, its 5500 digits typed one by one, and pasted.
TEST(Question, ALongPeriodTypedInFullAndPasted) {
  const std::string periode = Periode(5501, 2);
  ASSERT_EQ(periode.size(), 5500u);
  const std::string ligne = "0,(" + periode + ") 2";
  for (const std::string& touches :
       {"/ \"" + ligne + "\" Enter", "/ \"0,\" paste:\"(" + periode + ") 2\" Enter"}) {
    const Partie p = Lance({7, 10}, touches);
    EXPECT_EQ(PaireFinale(p), Paire(5501, 2));
    const auto bandeaux = Bandeaux(p.run);
    ASSERT_FALSE(bandeaux.empty());
    EXPECT_EQ(bandeaux.front().rfind("1/5501 = 0,(" + periode.substr(0, 20), 0), 0u);
  }
}

// Whichever residue of 13, 17 and 61 is pointed, its point and its label stay in sight.
TEST(Question, TheStripNeverCoversThePointedResidue) {
  for (const int32_t n : {13, 17, 61}) {
    const Ecran portrait = EcranDe({"--start", std::to_string(n), "10", "--keys", ""});
    for (int32_t r = 1; r < n; ++r) {
      SCOPED_TRACE(std::to_string(r) + "/" + std::to_string(n));
      const Ecran ecran =
          EcranDe({"--start", std::to_string(n), "10", "--point", std::to_string(r), "--keys", ""});
      const auto pixel = [&](const Ecran& e, int x, int y) {
        return e.pixels[static_cast<std::size_t>(y * platform::kScreenWidth + x)];
      };
      const Point p = PointResidu(r, n, RayonCercle(n));
      EXPECT_NE(pixel(ecran, p.x, p.y), 12);
      const Point e = PointEtiquette(r, n);
      const int largeur = static_cast<int>(std::to_string(r).size()) * 8;
      int differents = 0;
      for (int y = e.y; y < e.y + 8; ++y)
        for (int x = e.x; x < e.x + largeur; ++x)
          differents += pixel(ecran, x, y) != pixel(portrait, x, y) && pixel(ecran, x, y) != 11;
      EXPECT_EQ(differents, 0);
    }
  }
}
