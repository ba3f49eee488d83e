// The fast census and figure against the literal routines: the same pixels, palette, log
// lines, counters and pen, whole or cut short by a key, for every small pair and a fixed
// sample of large ones.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "common/state.h"
#include "common/voie.h"
#include "platform/graphics.h"
#include "portrait/pen.h"
#include "portrait/portrait.h"
#include "tests/support/fixtures.h"
#include "tests/support/run.h"
#include "tests/support/voies.h"

namespace {

// What the census leaves besides the screen.
struct Compteurs {
  int32_t NoPer = 0, NbDeja = 0, LngPer = 0;
  std::vector<int32_t> deja;
  std::vector<int16_t> restes, periode;
  int32_t crayon_x = 0, crayon_y = 0;
  bool interrompu = false;
  bool operator==(const Compteurs&) const = default;
};

struct Resultat {
  EcranCapte ecran;
  Compteurs compteurs;
};

void Dessine(int32_t n, int32_t b, bool litterale, bool journal, int touche_apres, Resultat& r) {
  Dessin d;
  d.litterale = litterale;
  d.journal = journal;
  d.touche_apres = touche_apres;
  Capte(
      d,
      [&] {
        etat = Etat{};
        etat.Nb_PeriodeEntiere.assign(TAILLE_TABLEAUX, 0);
        etat.Nb_Periode.assign(TAILLE_TABLEAUX, 0);
        etat.gl_Deja.assign(TAILLE_TABLEAUX, 0);
        gl_Crayon = {};
        Portrait(n, b);
        Compteurs& c = r.compteurs;
        c.NoPer = etat.gl_NoPer;
        c.NbDeja = etat.gl_NbDeja;
        c.LngPer = etat.gl_LngPer;
        c.deja.assign(etat.gl_Deja.begin(), etat.gl_Deja.begin() + etat.gl_NbDeja);
        if (b != 0) {
          c.restes.assign(etat.Nb_PeriodeEntiere.begin(), etat.Nb_PeriodeEntiere.begin() + n);
          const int32_t fin = etat.gl_LngPer < 1 ? 1 : etat.gl_LngPer;
          c.periode.assign(etat.Nb_Periode.begin(), etat.Nb_Periode.begin() + fin + 1);
        }
        c.crayon_x = gl_Crayon.x;
        c.crayon_y = gl_Crayon.y;
        c.interrompu = Interrompu;
      },
      r.ecran);
}

// Both paths with a log, and the fast one without (where it holds texts back) too.
void Compare(int32_t n, int32_t b, int touche_apres = -1) {
  SCOPED_TRACE("(" + std::to_string(n) + ", " + std::to_string(b) + ") key after " +
               std::to_string(touche_apres));
  static Resultat litteral, rapide, muet;
  Dessine(n, b, true, true, touche_apres, litteral);
  Dessine(n, b, false, true, touche_apres, rapide);
  ASSERT_EQ(Difference(litteral.ecran, rapide.ecran), "");
  ASSERT_TRUE(litteral.compteurs == rapide.compteurs);
  Dessine(n, b, false, false, touche_apres, muet);
  muet.ecran.journal = litteral.ecran.journal;
  ASSERT_EQ(Difference(litteral.ecran, muet.ecran), "");
  ASSERT_TRUE(litteral.compteurs == muet.compteurs);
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
  Dessine(62, 1, true, false, 50, r);
  EXPECT_EQ(r.ecran.pixels[134 * 640 + 104], 15);
  Dessine(62, 1, true, false, -1, r);
  EXPECT_EQ(r.ecran.pixels[134 * 640 + 104], 0);
  Compare(62, 1, 50);
  Compare(62, 1);
  for (int apres : {60, 61, 62, 100}) Compare(62, 61, apres);
  for (int apres : {63, 64, 65, 66, 150}) Compare(79, 78, apres);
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
    const bool avant = VoieLitterale();
    ChoisitVoieLitterale(voie == 0);
    const RunResult run = run_program(dir, {"--keys", touches, "--shot", dir + "/shots"});
    ChoisitVoieLitterale(avant);
    EXPECT_EQ(run.status, 0);
    journaux[voie] = run.log;
    for (const auto& nom : file_names(dir + "/shots"))
      images[voie].push_back(read_file(dir + "/shots/" + nom));
  }
  EXPECT_GT(journaux[0].size(), 100u);
  EXPECT_EQ(journaux[0], journaux[1]);
  ASSERT_GE(images[0].size(), 5u);
  ASSERT_EQ(images[0].size(), images[1].size());
  for (std::size_t k = 0; k < images[0].size(); ++k)
    EXPECT_TRUE(images[0][k] == images[1][k]) << "shot " << k + 1;
}

}  // namespace
