// The fast census and figure against the literal routines: the same pixels, palette, log
// lines, counters and pen, whole or cut short by a key, for every small pair and a fixed
// sample of large ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "common/state/state.h"
#include "common/state/voie.h"
#include "platform/screen/graphics.h"
#include "portrait/pen.h"
#include "portrait/portrait.h"
#include "tests/support/fixtures.h"
#include "tests/support/run.h"
#include "tests/support/voies.h"

namespace {

// What the census leaves besides the screen.
struct Compteurs {
  int32_t NoPer = 0, NbDeja = 0, LngPer = 0;
  int32_t crayon_x = 0, crayon_y = 0;
  FinRecensement fin = FinRecensement::Complet;
};

// Empty when both are the same; else the first field that differs.
std::string Difference(const Compteurs& a, const Compteurs& b) {
  const struct {
    const char* nom;
    int32_t a, b;
  } champs[] = {
      {"NoPer", a.NoPer, b.NoPer},
      {"NbDeja", a.NbDeja, b.NbDeja},
      {"LngPer", a.LngPer, b.LngPer},
      {"pen x", a.crayon_x, b.crayon_x},
      {"pen y", a.crayon_y, b.crayon_y},
      {"interrupted", a.fin == FinRecensement::Interrompu, b.fin == FinRecensement::Interrompu}};
  for (const auto& c : champs)
    if (c.a != c.b)
      return std::string(c.nom) + ": " + std::to_string(c.a) + " against " + std::to_string(c.b);
  return {};
}

struct Resultat {
  EcranCapte ecran;
  Compteurs compteurs;
};

// The portrait by the path named, which must be the one whose census ran (none for b = 0).
void Dessine(int32_t n, int32_t b, Voie voie, bool journal, int touche_apres, Resultat& r) {
  Dessin d;
  d.voie = voie;
  d.journal = journal;
  d.touche_apres = touche_apres;
  Capte(
      d,
      [&] {
        EtatNeufDuRecensement();
        Compteurs& c = r.compteurs;
        c.fin = Portrait(n, b, voie);
        c.NoPer = gl_Recensement.NoPer;
        c.NbDeja = gl_Recensement.NbDeja;
        c.LngPer = gl_Recensement.LngPer;
        c.crayon_x = gl_Crayon.x;
        c.crayon_y = gl_Crayon.y;
      },
      r.ecran);
  ASSERT_EQ(r.ecran.Entrees(Passage::Recensement, voie), b == 0 ? 0u : 1u) << NomVoie(voie);
}

// Both paths with a log, and the fast one without (where it holds texts back) too.
void Compare(int32_t n, int32_t b, int touche_apres = -1) {
  SCOPED_TRACE("(" + std::to_string(n) + ", " + std::to_string(b) + ") key after " +
               std::to_string(touche_apres));
  static Resultat litteral, rapide, muet;
  Dessine(n, b, Voie::Litterale, true, touche_apres, litteral);
  Dessine(n, b, Voie::Rapide, true, touche_apres, rapide);
  ASSERT_EQ(Difference(litteral.ecran, rapide.ecran), "");
  ASSERT_EQ(Difference(litteral.compteurs, rapide.compteurs), "");
  Dessine(n, b, Voie::Rapide, false, touche_apres, muet);
  muet.ecran.journal = litteral.ecran.journal;
  ASSERT_EQ(Difference(litteral.ecran, muet.ecran), "");
  ASSERT_EQ(Difference(litteral.compteurs, muet.compteurs), "");
}

// Every pair below 48, the bases n and n + 1 included.
TEST(VoieRapide, EverySmallPair) {
  for (int32_t n = 2; n < 48; ++n)
    for (int32_t b = 0; b <= n + 1; ++b) Compare(n, b);
}

// A key arriving at some key test of the drawing leaves the same partial figure.
TEST(VoieRapide, EverySmallPairCutShort) {
  const int apres[] = {0, 1, 2, 3, 5, 8, 13, 21, 40};
  int i = 0;
  for (int32_t n = 2; n < 40; ++n)
    for (int32_t b = 1; b <= n + 1; ++b) Compare(n, b, apres[i++ % 9]);
}

// Residue 51 of 62 lies at (104, 134), inside the block that erases row 127 at every
// dividend: its white pixel of base 1 survives only when a key stops the census right after
// dividend 51, and a chord through it only until the next erase.
TEST(VoieRapide, FigurePixelsUnderTheCounterErasers) {
  Resultat r;
  Dessine(62, 1, Voie::Litterale, false, 50, r);
  EXPECT_EQ(r.ecran.pixels[134 * 640 + 104], 15);
  Dessine(62, 1, Voie::Litterale, false, -1, r);
  EXPECT_EQ(r.ecran.pixels[134 * 640 + 104], 0);
  Compare(62, 1, 50);
  Compare(62, 1);
  for (int apres : {60, 61, 62, 100}) Compare(62, 61, apres);
  for (int apres : {63, 64, 65, 66, 150}) Compare(79, 78, apres);
}

// Chords that pass just outside the lower right corner of row 127's block, missing both its
// edges, yet light its corner pixel: the census, cut short right after one of them, must
// have drawn the row's held texts first.
TEST(VoieRapide, ChordsGrazingACounterBlock) {
  const struct {
    int32_t n, b;
    int touche_apres;
  } cas[] = {{63, 59, 71}, {65, 28, 33}, {67, 40, 44}, {83, 12, 4}, {91, 75, 2}, {92, 87, 4}};
  for (const auto& c : cas) Compare(c.n, c.b, c.touche_apres);
}

// A fixed sample above 47 up to the end of the work arrays (the radius changes at 62), with
// a base of every kind: 1, n - 1, a single-period base of a prime, bases sharing a factor
// with n, bases prime to it, 0, and bases of n and above.
TEST(VoieRapide, LargePairsWholeAndCutShort) {
  const std::vector<Paire> paires = {
      {5550, 37}, {5550, 5587}, {5501, 81},  {5483, 2},    {5040, 11}, {4951, 6},
      {3989, 2},  {3001, 3000}, {2310, 221}, {2048, 1},    {1871, 14}, {1013, 170},
      {997, 7},   {724, 362},   {613, 2},    {512, 2},     {401, 400}, {250, 0},
      {128, 129}, {97, 194},    {4096, 3},   {3125, 3127}, {101, 5},   {64, 63},
      {63, 1},    {62, 3},      {62, 61},    {61, 2},      {61, 60},   {53, 52}};
  for (const auto& [n, b] : paires) Compare(n, b);
  for (const auto& [n, b] : paires) Compare(n, b, (n * 7 + b) % 300);
}

// Pairs drawn by a fixed generator, numbers 48 .. 5550 and bases 0 .. n + 1: the same pairs
// at every run, none of them chosen by hand.
TEST(VoieRapide, FixedRandomSample) {
  std::minstd_rand tirage(20261224);
  const auto jusqua = [&](int32_t borne) {
    return static_cast<int32_t>(tirage() % static_cast<uint32_t>(borne + 1));
  };
  for (int k = 0; k < 16; ++k) {
    const int32_t n = 48 + jusqua(5550 - 48);
    const int32_t b = jusqua(n + 1);
    Compare(n, b, k % 2 == 0 ? -1 : jusqua(400));
  }
}

// A whole run of the program with keys pressed while it draws (now:): the same log and the
// same shots.
TEST(VoieRapide, WholeRunsWithKeysWhileDrawing) {
  const char* touches = "Up now:Up now:Right Enter now:Left End Right now:Up Esc Esc";
  std::vector<std::string> journaux[2];
  std::vector<std::string> images[2];
  for (int voie = 0; voie < 2; ++voie) {
    const std::string dir = make_temp_dir();
    write_file(dir + "/INIT.TXT", InitTxt({1500, 1}));
    const Voie choisie = voie == 0 ? Voie::Litterale : Voie::Rapide;
    const Voie avant = VoieChoisie();
    ChoisitVoie(choisie);
    const uint64_t entrees = Entrees(Passage::Recensement, choisie);
    const uint64_t autres = Entrees(Passage::Recensement, Autre(choisie));
    const RunResult run = run_program(dir, {"--keys", touches, "--shot", dir + "/shots"});
    ChoisitVoie(avant);
    EXPECT_GE(Entrees(Passage::Recensement, choisie), entrees + 5) << NomVoie(choisie);
    EXPECT_EQ(Entrees(Passage::Recensement, Autre(choisie)), autres) << NomVoie(choisie);
    EXPECT_EQ(run.status, 0);
    journaux[voie] = run.log;
    for (const auto& nom : file_names(dir + "/shots"))
      images[voie].push_back(read_file(dir + "/shots/" + nom));
  }
  EXPECT_GT(journaux[0].size(), 100u);
  EXPECT_EQ(journaux[0], journaux[1]);
  ASSERT_GE(images[0].size(), 5u);
  ASSERT_EQ(images[0].size(), images[1].size());
  for (std::size_t k = 0; k < images[0].size(); ++k) {
    EXPECT_EQ(images[0][k].size(), images[1][k].size()) << "shot " << k + 1;
    const auto ecart = std::mismatch(images[0][k].begin(), images[0][k].end(), images[1][k].begin(),
                                     images[1][k].end());
    EXPECT_TRUE(ecart.first == images[0][k].end())
        << "shot " << k + 1 << " differs from byte " << (ecart.first - images[0][k].begin());
  }
}

}  // namespace
