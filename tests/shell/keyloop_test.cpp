// The main key loop through headless runs: each key's change of the pair, its redraw and
// its beep, the pages it opens and the keys those pages hand back.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/state/lien.h"
#include "platform/channel/channel.h"
#include "platform/input/keyboard.h"
#include "platform/screen/graphics.h"
#include "tests/support/fixtures.h"
#include "tests/support/journal.h"
#include "tests/support/run.h"

namespace {

// A start pair, a script, and the pair of every portrait after the first one.
struct Marche {
  Paire depart;
  std::string touches;
  std::vector<Paire> apres;
};

void VerifieMarche(const Marche& m) {
  SCOPED_TRACE(m.touches + " from (" + std::to_string(m.depart.first) + ", " +
               std::to_string(m.depart.second) + ")");
  const Partie p = Lance(m.depart, m.touches);
  EXPECT_EQ(p.run.status, 0);
  std::vector<Paire> attendu = {m.depart};
  attendu.insert(attendu.end(), m.apres.begin(), m.apres.end());
  EXPECT_EQ(Portraits(p.run), attendu);
  EXPECT_EQ(PaireFinale(p), attendu.back());
}

TEST(BoucleTouches, SingleStepsAndTheirLimits) {
  const Marche cas[] = {
      {{1012, 1011}, "+", {{1013, 0}}},
      {{5500, 5499}, "+", {{5500, 0}}},
      {{1013, 1}, "-", {{1012, 0}}},
      {{2, 1}, "-", {{2, 0}}},
      {{2, 0}, "- -", {{2, 1}, {2, 0}}},
      {{5500, 7}, "Up", {{5500, 7}}},
      {{5499, 7}, "Up now:Up", {{5500, 7}, {5500, 7}}},
      {{2, 1}, "Down", {{2, 1}}},
      {{3, 1}, "Down Down", {{2, 1}, {2, 1}}},
      {{10, 9}, "Right Left Left", {{10, 0}, {10, 9}, {10, 8}}},
      {{10, 0}, "Left", {{10, 9}}},
      {{13, 5}, "Enter", {{13, 5}}},
  };
  for (const auto& m : cas) VerifieMarche(m);
}

// The number steps keep the base as it is, so it can end up at or above the number; the
// prime step then lands on a prime with that base (the pair of a hang in the portrait).
TEST(BoucleTouches, BaseLeftAboveTheNumber) {
  VerifieMarche({{8, 7}, "Down Down Alt+Down", {{7, 7}, {6, 7}, {5, 7}}});
  VerifieMarche({{8, 7}, "Down i Enter Right", {{7, 7}, {7, 7}, {7, 1}}});
}

// The beep of + and - is the only bell besides those of the portraits drawn.
TEST(BoucleTouches, PlusAndMinusBeepWhenTheNumberMoves) {
  const struct {
    Paire depart;
    const char* touche;
    Paire arrivee;
    int bips;
  } cas[] = {
      {{1012, 1011}, "+", {1013, 0}, 1}, {{5500, 5499}, "+", {5500, 0}, 0},
      {{1013, 1}, "-", {1012, 0}, 1},    {{2, 1}, "-", {2, 0}, 0},
      {{7, 3}, "+", {7, 4}, 0},
  };
  auto cloches_portrait = [](Paire p) {
    const std::string dir = make_temp_dir();
    const auto run =
        run_program(dir, {"--render", std::to_string(p.first), std::to_string(p.second), "p.png"});
    return Compte(run, "bell");
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.touche);
    const Partie p = Lance(c.depart, c.touche);
    EXPECT_EQ(PaireFinale(p), c.arrivee);
    EXPECT_EQ(Compte(p.run, "bell"),
              cloches_portrait(c.depart) + cloches_portrait(c.arrivee) + c.bips);
  }
}

TEST(BoucleTouches, BaseStride) {
  const Marche cas[] = {
      {{59, 10}, "Ctrl+Right", {{59, 11}}},        // 59 / 30 = 1: stride 1
      {{60, 10}, "Ctrl+Right", {{60, 12}}},        // 60 / 30 = 2: stride 2
      {{1013, 170}, "Ctrl+Right", {{1013, 201}}},  // 33: stride 31
      {{1013, 1000}, "Ctrl+Right", {{1013, 18}}},  // wraps
      {{1013, 10}, "Ctrl+Left", {{1013, 992}}},    // wraps the other way
      {{2, 1}, "Ctrl+Right Ctrl+Left", {{2, 0}, {2, 1}}},
      {{5500, 3}, "Ctrl+Right", {{5500, 184}}},  // 183: stride 181
  };
  for (const auto& m : cas) VerifieMarche(m);
}

TEST(BoucleTouches, PrimeSteps) {
  const Marche cas[] = {
      {{3, 1}, "Alt+Down", {{2, 1}}},
      {{2, 1}, "Alt+Down", {{2, 1}}},
      {{1013, 170}, "Alt+Up Alt+Down Alt+Down", {{1019, 170}, {1013, 170}, {1009, 170}}},
      {{5500, 7}, "Alt+Up", {{5501, 7}}},  // from 5501 the search goes down
      {{5500, 7}, "Alt+Down", {{5483, 7}}},
      {{5483, 7}, "Alt+Up now:Alt+Up", {{5501, 7}, {5501, 7}}},
  };
  for (const auto& m : cas) VerifieMarche(m);
}

// PgUp and PgDn step over 50 primes, Ctrl+Up and Ctrl+Down over 10, then take the first
// single-period base whose inverse is not below it, searched from b - step against the step;
// Alt+Right and Alt+Left take the prime from n itself, then the first single-period base from
// b + step along it. The 50th prime below 30 is 2, whose only base is 1; from 5500 the upward
// search gives the largest prime below the ceiling.
TEST(BoucleTouches, PrimeJumpsMoveTheBaseToASinglePeriodBase) {
  const Marche cas[] = {
      {{1013, 170}, "PgUp", {{1373, 162}}},      {{1013, 170}, "PgDn", {{659, 172}}},
      {{1013, 2}, "Ctrl+Up", {{1069, 978}}},     {{1013, 0}, "Ctrl+Down", {{941, 2}}},
      {{120, 119}, "Ctrl+Down", {{73, 53}}},     {{30, 2}, "PgDn", {{2, 1}}},
      {{5500, 100}, "Alt+Right", {{5483, 101}}}, {{1013, 1012}, "Alt+Right", {{1013, 3}}},
      {{1012, 170}, "Alt+Left", {{1009, 166}}},  {{1013, 1}, "Alt+Left", {{1013, 1010}}},
  };
  for (const auto& m : cas) VerifieMarche(m);
}

TEST(BoucleTouches, Walks16kPlus8) {
  const Marche cas[] = {
      {{1013, 170}, "Ctrl+PgUp Ctrl+PgUp Ctrl+PgUp", {{1016, 253}, {1016, 761}, {1032, 257}}},
      {{1016, 761}, "Ctrl+PgDn Ctrl+PgDn", {{1016, 253}, {1000, 749}}},
      {{1016, 100}, "Ctrl+PgUp Ctrl+PgDn", {{1032, 257}, {1016, 761}}},
      // The bottom of the walk: 8 keeps its number, its base goes to 1.
      {{24, 17}, "Ctrl+PgDn Ctrl+PgDn Ctrl+PgDn Ctrl+PgDn", {{24, 5}, {8, 5}, {8, 1}, {8, 1}}},
      {{5, 3}, "Ctrl+PgDn", {{5, 2}}},
      {{2, 1}, "Ctrl+PgUp", {{8, 1}}},
  };
  for (const auto& m : cas) VerifieMarche(m);
}

// The top of the upward walk passes the ceiling of the numbers and stays on 5512 (the keys
// follow each other at once: the portraits between are cut short).
TEST(BoucleTouches, Walk16kPlus8StopsAt5512) {
  VerifieMarche({{5496, 1373},
                 "Ctrl+PgUp now:Ctrl+PgUp now:Ctrl+PgUp now:Ctrl+PgUp",
                 {{5496, 4121}, {5512, 1377}, {5512, 4133}, {5512, 4133}}});
}

TEST(BoucleTouches, InverseBase) {
  // Down keeps the base, which reaches the pairs of a base at or above the number.
  const struct {
    Paire depart;
    const char* avant;
    Paire sous_i;         // the pair when i is pressed
    const char* message;  // nullptr: no page
    int x;                // the message centred: 8 * (40 - length / 2) + 1
    Paire arrivee;
  } cas[] = {
      {{10, 4}, "", {10, 4}, "La base 4 n'admet pas d'inverse pour 10", 169, {10, 4}},
      {{10, 0},
       "",
       {10, 0},
       "La base 0 est multiple de 10, elle n'admet pas d'inverse",
       97,
       {10, 0}},
      {{11, 10},
       "Down",
       {10, 10},
       "La base 10 est multiple de 10, elle n'admet pas d'inverse",
       97,
       {10, 10}},
      {{7, 3}, "", {7, 3}, nullptr, 0, {7, 5}},
      {{9, 8}, "Down Down", {7, 8}, nullptr, 0, {7, 1}},  // 8 is 1 modulo 7
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.depart.first);
    // The page's key closes it and is not a command: the Right never moves the base.
    const Partie p = Lance(c.depart, std::string(c.avant) + (c.message ? " i Right" : " i"));
    const auto portraits = Portraits(p.run);
    ASSERT_GE(portraits.size(), 2u);
    EXPECT_EQ(portraits.back(), c.arrivee);
    EXPECT_EQ(portraits[portraits.size() - 2], c.sous_i);
    EXPECT_EQ(PaireFinale(p), c.arrivee);
    const std::string titre = "text 273 71 2 A I E  ! ! !";  // 12 characters
    if (c.message == nullptr) {
      EXPECT_FALSE(Dessine(p.run, "A I E  ! ! !"));
      continue;
    }
    EXPECT_EQ(Compte(p.run, titre), 1) << titre;
    const std::string ligne = "text " + std::to_string(c.x) + " 127 15 " + c.message;
    EXPECT_EQ(Compte(p.run, ligne), 1) << ligne;
  }
}

// Pages that hand their closing key back: Esc redraws, then ends the program.
TEST(BoucleTouches, EscClosingAPageEndsTheProgramAfterTheRedraw) {
  const struct {
    Paire depart;
    const char* touches;
    std::vector<Paire> portraits;
  } cas[] = {
      {{10, 4}, "i Esc Right Right", {{10, 4}, {10, 4}}},
      {{13, 5}, "a Esc Right Right", {{13, 5}, {13, 5}}},
      {{13, 5}, "A F1 Right", {{13, 5}, {13, 5}, {13, 6}}},  // F1 is no command there
      {{13, 5}, "Esc Right", {{13, 5}}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.touches);
    const Partie p = Lance(c.depart, c.touches);
    EXPECT_EQ(p.run.status, 0);
    EXPECT_EQ(Portraits(p.run), c.portraits);
    EXPECT_EQ(PaireFinale(p), c.portraits.back());
  }
}

TEST(BoucleTouches, GalleryRecallAndIns) {
  const std::string galerie = Galerie({{1, {101, 5, 103, 6}},
                                       {10, {211, 2, 223, 3}},
                                       {11, {307, 7, 311, 17}},
                                       {12, {401, 3, 409, 21}}});
  const Partie p = Lance(
      {13, 5}, "F1 Shift+F1 F10 Shift+F10 F11 Shift+F11 F12 Shift+F12 F2 Shift+F2", {}, galerie);
  EXPECT_EQ(Portraits(p.run), (std::vector<Paire>{{13, 5},
                                                  {101, 5},
                                                  {103, 6},
                                                  {211, 2},
                                                  {223, 3},
                                                  {307, 7},
                                                  {311, 17},
                                                  {401, 3},
                                                  {409, 21},
                                                  {7, 3},
                                                  {11, 2}}));

  // Ins memorises the pair under F12 and rewrites the gallery file at once.
  const Partie ins = Lance({1013, 170}, "Ins Right Right F12", {}, galerie);
  EXPECT_EQ(Portraits(ins.run),
            (std::vector<Paire>{{1013, 170}, {1013, 170}, {1013, 171}, {1013, 172}, {1013, 170}}));
  EXPECT_EQ(EntreeFichier(ins, 12), (Paire{1013, 170}));
  EXPECT_EQ(EntreeFichier(ins, 11), (Paire{307, 7}));
}

// Keys outside the table are read and dropped: nothing drawn, no portrait, same screen.
TEST(BoucleTouches, UnknownKeysDrawNothing) {
  const Partie seul = Lance({61, 7}, "Right");
  std::vector<uint8_t> ecran_seul(platform::screen_pixels(), platform::screen_pixels() + 640 * 480);
  const Partie inconnues = Lance({61, 7}, "Home Del j z 7 Ctrl+Z Right Home Del");
  std::vector<uint8_t> ecran(platform::screen_pixels(), platform::screen_pixels() + 640 * 480);
  EXPECT_EQ(inconnues.run.log, seul.run.log);
  EXPECT_EQ(ecran, ecran_seul);
  EXPECT_EQ(PaireFinale(inconnues), (Paire{61, 8}));
}

// A key pressed while a census runs cuts it after the current dividend and is the next
// command: the cut portrait still counts its periods, shows no shortfall and no "Fin".
TEST(BoucleTouches, KeyDuringACensusIsTheNextCommand) {
  const Partie p = Lance({5499, 3}, "Up now:Left");
  EXPECT_EQ(Portraits(p.run), (std::vector<Paire>{{5499, 3}, {5500, 3}, {5500, 2}}));
  // The log lines of each portrait, from its base line on.
  std::vector<std::vector<std::string>> portraits;
  for (const auto& ligne : p.run.log) {
    if (ligne.rfind("text 1 29 ", 0) == 0) portraits.emplace_back();
    if (!portraits.empty()) portraits.back().push_back(ligne);
  }
  ASSERT_EQ(portraits.size(), 3u);
  auto lignes = [](const std::vector<std::string>& portrait, const std::string& debut) {
    std::vector<std::string> v;
    for (const auto& l : portrait)
      if (l.rfind(debut, 0) == 0) v.push_back(l);
    return v;
  };
  const auto& coupe = portraits[1];
  EXPECT_EQ(lignes(coupe, "text 1 113 13 Divid:"),
            std::vector<std::string>{"text 1 113 13 Divid:1"});
  EXPECT_EQ(lignes(coupe, "text 1 71 13 NbPer:"), std::vector<std::string>{"text 1 71 13 NbPer:0"});
  EXPECT_TRUE(lignes(coupe, "text 1 337 ").empty());
  EXPECT_TRUE(lignes(coupe, "text 1 239 ").empty());
  EXPECT_TRUE(lignes(coupe, "bell").empty());
  EXPECT_EQ(lignes(portraits[2], "text 1 239 14 Fin").size(), 1u);
  EXPECT_EQ(PaireFinale(p), (Paire{5500, 2}));
}

// The pages the loop opens come back to a portrait of the pair they leave.
TEST(BoucleTouches, PagesReturnToThePortrait) {
  const struct {
    Paire depart;
    const char* touches;
    std::vector<Paire> portraits;
  } cas[] = {
      {{13, 5}, "h Enter Right", {{13, 5}, {13, 5}, {13, 6}}},
      {{13, 5}, "H Esc Right", {{13, 5}, {13, 5}, {13, 6}}},  // the help page's Esc is its own
      {{13, 5}, "End Esc Right", {{13, 5}, {13, 5}, {13, 6}}},
      {{1013, 170}, ". \"7\" Enter \"4\" Enter", {{1013, 170}, {7, 4}}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.touches);
    const Partie p = Lance(c.depart, c.touches);
    EXPECT_EQ(Portraits(p.run), c.portraits);
    EXPECT_EQ(PaireFinale(p), c.portraits.back());
  }
}

// Ctrl+Fk stores the plain pair of entry k, Alt+Fk its shifted pair.
TEST(BoucleTouches, SaveDialogKeys) {
  const Partie p = Lance({1013, 170}, "Ctrl+F2 o Right Alt+F11 O Right Ctrl+F12 Esc Right");
  EXPECT_EQ(Portraits(p.run), (std::vector<Paire>{{1013, 170},
                                                  {1013, 170},
                                                  {1013, 171},
                                                  {1013, 171},
                                                  {1013, 172},
                                                  {1013, 172},
                                                  {1013, 173}}));
  const auto l = Lignes(read_file(p.dir + "/" + kGalerie));
  ASSERT_GE(l.size(), 60u);
  EXPECT_EQ(l[6], "1013");  // entry 2, number and base
  EXPECT_EQ(l[7], "170");
  EXPECT_EQ(l[53], "1013");  // entry 11, shifted number and base
  EXPECT_EQ(l[54], "171");
  EXPECT_EQ(EntreeFichier(p, 12), (Paire{7, 3}));
}

// On a first start the key that closed the first-start page is the loop's last key: Esc
// there ends the program once the help page and the first portrait are through.
TEST(BoucleTouches, FirstStartPageClosedWithEsc) {
  const struct {
    const char* touches;
    std::vector<Paire> portraits;
  } cas[] = {
      {"Esc Enter Right", {{1013, 170}}},
      {"Enter Esc Right", {{1013, 170}, {1013, 171}}},  // the help page's key is its own
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.touches);
    const std::string dir = make_temp_dir();
    write_file(dir + "/" + kGalerie, Galerie());
    const auto run = run_program(dir, {"--keys", c.touches, kGalerie});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(Portraits(run), c.portraits);
    const auto init = Lignes(read_file(dir + "/INIT.TXT"));
    ASSERT_GE(init.size(), 4u);
    EXPECT_EQ(init[3], std::to_string(c.portraits.back().second));
  }
}

}  // namespace

// A pair asked for from outside the keys (the page's address) replaces the start pair; one
// out of the pairs the keys reach is ignored.
TEST(BoucleTouches, ARequestedPairComesBeforeTheStartPair) {
  struct Cas {
    Paire demandee;
    std::vector<Paire> portraits;
  };
  const Cas cas[] = {
      {{61, 2}, {{61, 2}, {61, 3}}},
      {{5512, 4133}, {{5512, 4133}, {5512, 4134}}},
      {{1013, 1013}, {{1013, 1013}, {1013, 1}}},
      {{5551, 3}, {{1013, 170}, {1013, 171}}},
      {{12, 5550}, {{1013, 170}, {1013, 171}}},
      {{1, 0}, {{1013, 170}, {1013, 171}}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::to_string(c.demandee.first) + "," + std::to_string(c.demandee.second));
    platform::channel::request(TexteLien(c.demandee.first, c.demandee.second));
    const Partie p = Lance({1013, 170}, "Right");
    EXPECT_EQ(Portraits(p.run), c.portraits);
    EXPECT_EQ(PaireFinale(p), c.portraits.back());
    int32_t n = 0, b = 0;
    EXPECT_FALSE(PrendPaireDemandee(n, b));
  }
}
