// Whole screens as they are, kept in tests/golden/ as indexed PNGs and compared pixel for
// pixel (the decoded indices and the colours they show, never the file's bytes), by the
// literal routines and by the fast paths in turn. On a difference the screen drawn and a
// diff image go to golden-diff/ in the build folder. scripts/golden records them again
// after a wanted change and lists each screen it changed, with its count of pixels.
#include "tests/support/golden.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "common/state/voie.h"
#include "platform/images/png.h"
#include "portrait/census.h"
#include "portrait/portrait.h"
#include "tests/support/run.h"
#include "tests/support/voies.h"

namespace {

namespace fs = std::filesystem;

// A census cut short by a key after so many key tests, drawn in-process without a log (where
// the fast path holds the counters' texts back).
struct Coupe {
  int32_t n = 0, b = 0;
  int apres = -1;
};

struct Golden {
  const char* nom;
  std::vector<std::string> args;  // without --shot; the image is the last screen shown
  const char* image = nullptr;    // an image the arguments write, instead of the screens
  Coupe coupe = {};               // instead of a run
};
void PrintTo(const Golden& g, std::ostream* os) {
  *os << g.nom;
}

const Golden kEcrans[] = {
    {"portrait-prime", {"--start", "211", "2", "--keys", ""}},
    {"portrait-composite", {"--start", "1000", "7", "--keys", ""}},
    {"portrait-interrupted", {"--start", "5482", "3", "--keys", "Up now:Home"}},
    {"portrait-cut-short", {}, nullptr, {1000, 7, 400}},
    {"plan-prime", {"--start", "211", "2", "--keys", "End"}},
    {"plan-composite", {"--start", "1000", "7", "--keys", "End"}},
    {"help", {"--start", "211", "2", "--keys", "h"}},
    {"legend-page-2", {"--start", "211", "2", "--keys", "? PgDn"}},
    {"edit-mode", {"--start", "211", "2", "--keys", ". \"61\" Enter"}},
    {"pointed-period", {"--start", "211", "2", "--keys", "Tab Tab"}},
    {"english-portrait", {"--lang", "en", "--start", "1013", "170", "--keys", ""}},
    {"poster", {"--poster", "1013", "170", "160", "poster.png", "--caption"}, "poster.png"},
    {"atlas", {"--atlas", "5", "64", "atlas.png", "--caption"}, "atlas.png"},
};

struct Image {
  std::string pixels;
  int largeur = 0, hauteur = 0;
  std::vector<uint32_t> palette;
};

bool Lit(const std::string& chemin, Image& i) {
  return platform::read_indexed_png(chemin, i.pixels, i.largeur, i.hauteur, i.palette);
}

// The colour a pixel shows; an index past the palette shows as none.
uint32_t Couleur(const Image& i, std::size_t p) {
  const auto c = static_cast<uint8_t>(i.pixels[p]);
  return c < i.palette.size() ? i.palette[c] : 0xFF000000u;
}

// How many pixels differ by their index or by the colour it shows; -1 when the sizes do.
long Differences(const Image& a, const Image& b) {
  if (a.largeur != b.largeur || a.hauteur != b.hauteur) return -1;
  long n = 0;
  for (std::size_t p = 0; p < a.pixels.size(); ++p)
    n += a.pixels[p] != b.pixels[p] || Couleur(a, p) != Couleur(b, p) ? 1 : 0;
  return n;
}

// Grey where both agree on a lit pixel, red where they differ, black elsewhere.
void EcritDiff(const std::string& chemin, const Image& a, const Image& b) {
  const uint32_t palette[3] = {0x000000, 0x505050, 0xFF2020};
  platform::write_indexed_png(chemin, a.largeur, a.hauteur, palette, 3, [&](int y, uint8_t* rang) {
    for (int x = 0; x < a.largeur; ++x) {
      const auto p = static_cast<std::size_t>(y * a.largeur + x);
      const bool pareil = a.pixels[p] == b.pixels[p] && Couleur(a, p) == Couleur(b, p);
      rang[x] = !pareil ? 2 : (a.pixels[p] != 0 ? 1 : 0);
    }
  });
}

// The last screen of a folder of shots, or the image the run wrote.
std::string Produit(const Golden& g, Voie voie) {
  const std::string dir = make_temp_dir();
  if (g.coupe.apres >= 0) {
    Dessin d;
    d.voie = voie;
    d.journal = false;
    d.touche_apres = g.coupe.apres;
    EcranCapte e;
    Capte(
        d,
        [&] {
          EtatNeufDuRecensement();
          EXPECT_EQ(Portrait(g.coupe.n, g.coupe.b, voie), FinRecensement::Interrompu);
          EXPECT_TRUE(platform::save_screen_png(dir + "/coupe.png"));
        },
        e);
    return dir + "/coupe.png";
  }
  std::vector<std::string> args = g.args;
  if (g.image == nullptr) args.insert(args.end(), {"--shot", "shots"});
  const Voie avant = VoieChoisie();
  ChoisitVoie(voie);
  uint64_t autre = 0;
  for (int p = 0; p < NB_PASSAGES; ++p) autre += Entrees(static_cast<Passage>(p), Autre(voie));
  const RunResult run = run_program(dir, args);
  for (int p = 0; p < NB_PASSAGES; ++p) autre -= Entrees(static_cast<Passage>(p), Autre(voie));
  ChoisitVoie(avant);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(autre, 0u) << "the " << NomVoie(Autre(voie)) << " path ran";
  if (g.image != nullptr) return dir + "/" + g.image;
  const std::vector<std::string> shots = file_names(dir + "/shots");
  return shots.empty() ? "" : dir + "/shots/" + shots.back();
}

class Ecran : public ::testing::TestWithParam<std::tuple<Golden, Voie>> {};

TEST_P(Ecran, IsTheGoldenImage) {
  const auto& [g, voie] = GetParam();
  const std::string golden = std::string(PORTRAIT_SOURCE_DIR) + "/tests/golden/" + g.nom + ".png";
  const std::string produit = Produit(g, voie);
  Image vu;
  ASSERT_TRUE(Lit(produit, vu)) << "no indexed image from the run: " << produit;

  Image attendu;
  const bool existe = Lit(golden, attendu);
  if (GoldenAEnregistrer(g.nom) && voie == Voie::Rapide) {
    const long n = existe ? Differences(vu, attendu) : -1;
    if (existe && n == 0) return;
    fs::copy_file(produit, golden, fs::copy_options::overwrite_existing);
    std::cout << "recorded " << g.nom << ": "
              << (!existe ? std::string("new")
                  : n < 0 ? std::string("new size")
                          : std::to_string(n) + " pixels changed")
              << std::endl;
    return;
  }
  ASSERT_TRUE(existe) << golden << " is missing: scripts/golden --record " << g.nom;
  const long n = Differences(vu, attendu);
  const std::string nom = std::string(g.nom) + "-" + NomVoie(voie);
  if (n == 0) {
    // What an earlier failure left is stale now.
    std::error_code ignore;
    for (const char* fin : {".png", "-diff.png"})
      fs::remove(fs::current_path() / "golden-diff" / (nom + fin), ignore);
    return;
  }
  const fs::path diff = GoldenDossierDiff();
  fs::copy_file(produit, diff / (nom + ".png"), fs::copy_options::overwrite_existing);
  if (n > 0) EcritDiff((diff / (nom + "-diff.png")).string(), vu, attendu);
  ADD_FAILURE() << g.nom << " by the " << NomVoie(voie) << " path: "
                << (n < 0 ? std::string("another size")
                          : std::to_string(n) + " pixels differ from the golden image")
                << "; drawn and diff in " << diff.string()
                << "; if the change is wanted: scripts/golden --record " << g.nom;
}

INSTANTIATE_TEST_SUITE_P(Golden, Ecran,
                         ::testing::Combine(::testing::ValuesIn(kEcrans),
                                            ::testing::Values(Voie::Rapide, Voie::Litterale)),
                         [](const ::testing::TestParamInfo<std::tuple<Golden, Voie>>& cas) {
                           std::string nom = std::get<0>(cas.param).nom;
                           for (char& c : nom)
                             if (c == '-') c = '_';
                           return nom + "_" + NomVoie(std::get<1>(cas.param));
                         });

// The comparison itself: one pixel's index, or only the colour it shows, is a difference.
TEST(Golden, TheComparisonSeesOnePixel) {
  Image a;
  a.largeur = 2;
  a.hauteur = 1;
  a.pixels = std::string("\x00\x01", 2);
  a.palette = {0x000000, 0xFFFFFF};
  Image b = a;
  EXPECT_EQ(Differences(a, b), 0);
  b.pixels[0] = 1;
  EXPECT_EQ(Differences(a, b), 1);
  b = a;
  b.palette[1] = 0xFFFFFE;
  EXPECT_EQ(Differences(a, b), 1);
  b.hauteur = 2;
  EXPECT_EQ(Differences(a, b), -1);
}

}  // namespace
