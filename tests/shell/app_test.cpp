// The whole program from its command line: the first run, the pages of the start, the files
// at the end, the ways out and their exit statuses.
#include "shell/app.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/images/png.h"
#include "platform/screen/graphics.h"
#include "tests/support/fixtures.h"
#include "tests/support/gif_reader.h"
#include "tests/support/journal.h"
#include "tests/support/run.h"

namespace fs = std::filesystem;

namespace {

// A text of a page; a centred one starts at 8 * (40 - length / 2) + 1.
struct Ligne {
  // Where the text starts, in pixels from the top left corner. A character cell is 8 wide, so with
  // x 225 the 24 characters of the welcome title end just before 417.
  int x, y, couleur;
  std::string texte;
};
// Puts the expected page in the form the run's log has, by building each line with ligne_texte.
// The result can then be compared directly with Textes, so the order of a table's rows counts as
// much as their places and colours.
std::vector<std::string> Page(const std::vector<Ligne>& lignes) {
  std::vector<std::string> journal;
  for (const auto& l : lignes) journal.push_back(ligne_texte(l.x, l.y, l.couleur, l.texte));
  return journal;
}

// The centred places count characters, not bytes. The second line has 47 characters, and 47 / 2 is
// 23, so it starts at 8 * (40 - 23) + 1 = 137; its é takes two bytes in UTF-8, and a count of 48
// would give 129.
const std::vector<Ligne> kPremierDemarrage = {
    {225, 71, 2, "B I E N V E N U E  ! ! !"},
    {137, 141, 7, "Pour ce premier démarrage, une info importante:"},
    {81, 183, 15, "Pour obtenir de l'aide, appuyez sur la touche 'H' comme HELP"},
    {97, 225, 7, "Vous obtiendrez alors à tout moment l'ecran qui va suivre"},
    {1, 463, 13, "Appuyez sur une touche pour continuer"},
};

// A row of the page may be two or three entries, one for each change of colour, with one blank
// cell between them. "<PgUp><PgDn>" takes 12 cells from x 1 and ends at 97, so its explanation
// starts at 105. Rows lie 14 pixels apart, and changing the length of a key name means moving what
// follows it on the row.
const std::vector<Ligne> kAide = {
    {273, 1, 2, "G E N E R A L"},
    {1, 15, 15, "↑ ↓"},
    {33, 15, 7, "Variation des nombres en continu"},
    {1, 29, 15, "← →"},
    {33, 29, 7, "Variation des bases en continu"},
    {1, 43, 15, "<Ctrl> ↑ ↓ ← →"},
    {121, 43, 7, "Variation rapide des premiers et des bases"},
    {1, 57, 15, "<Alt>  ↑ ↓ ← →"},
    {121, 57, 7, "Les nombres deviennent premiers, et les bases à périodes uniques."},
    {1, 71, 15, "<PgUp><PgDn>"},
    {105, 71, 7, "Variation très rapide des premiers"},
    {1, 85, 15, "- +"},
    {33, 85, 7, "Variation continue de la base, puis du nombre"},
    {1, 99, 2, "N'hésitez pas à appuyer en continu sur les touches ci-dessus."},
    {1, 113, 15, "<Fin>"},
    {49, 113, 7, "Affichage du plan, sortie avec ESC ou <Enter>"},
    {1, 127, 7, "Les touches ci-dessus permettent alors de situer la base par rapport au nombre"},
    {1, 141, 15, "<Enter>"},
    {65, 141, 7, "Affiche le nombre et la base en cours"},
    {257, 169, 2, "A L E A T O I R E"},
    {1, 183, 15, "x ou X"},
    {57, 183, 7, "Affichage aléatoire du nombre et de la base"},
    {1, 197, 15, "c ou C"},
    {57, 197, 7, "De même avec une période unique"},
    {1, 211, 15, "v ou V"},
    {57, 211, 7, "Affichage aléatoire d'une base pour un nombre donné"},
    {1, 225, 7, "La variation aléatoire du nombre admet comme paramètres ceux de INIT.TXT"},
    {1, 239, 7, "La base varie entre 2 et le premier moins un"},
    {1, 253, 15, "e ou E"},
    {57, 253, 7, "Economiseur d'ecran:ESC pour sortir, <Enter> pour garder nombre et base"},
    {273, 281, 2, "E D I T I O N"},
    {1, 295, 7, "Le point décimal"},
    {137, 295, 15, "[.]"},
    {169, 295, 7, "du pavé numérique passe en mode édition"},
    {1, 309, 7, "On entre alors un nombre entre 2 et 5500,"},
    {1, 323, 7, "puis une base plus petite que le nombre"},
    {1, 337, 7, "<Entrée> est une touche valide (mémorisation nombre, base)"},
    {257, 365, 2, "P O R T R A I T S"},
    {1, 379, 15, "F1 à F12"},
    {73, 379, 7, "associés à"},
    {161, 379, 15, "<Shift>"},
    {225, 379, 7, "(Majuscule) sont une galerie de portraits"},
    {1, 393, 15, "<Ctrl>Fx ou <Alt>Fx"},
    {161, 393, 7, "sauvegardent respectivement Fx ou <Shift>Fx"},
    {1, 421, 15, "h ou H"},
    {57, 421, 7, "affiche cette page d'aide"},
    {1, 435, 15, "<Esc>"},
    {49, 435, 7, "sort du programme"},
    {1, 463, 7, "Appuyez sur une touche pour continuer"},
};

// x: the centred place of its third line, 38 characters and the name.
std::vector<Ligne> PageAbsente(const std::string& nom, int x) {
  // The rows stand in the order they are drawn, not from top to bottom: the title at y 155 comes
  // before the file's line at y 99. Sorting them by y would break the comparison with the log.
  return {
      {193, 71, 2, "======= A T T E N T I O N ======="},
      {137, 155, 2, "======= F I C H I E R   P O R T R A I T ======="},
      {x, 99, 13, "Le fichier " + nom + " n'existe pas, il sera créé"},
      {1, 253, 13, "A moins de sortir avec <Ctrl>C ou <Ctrl><Pause>"},
      {1, 463, 13, "Appuyez sur une touche pour continuer"},
  };
}

// Keeps the text lines of the log, in their order, so that the other things a run logs, such as
// bells or console lines, don't disturb a comparison with Page.
std::vector<std::string> Textes(const RunResult& run) {
  return log_lines(run, "text ");
}

// A shot read back from its PNG file: one byte per pixel, row after row, holding a colour number
// from which the palette gives the RGB value.
struct Image {
  std::string pixels;
  uint32_t palette[16] = {};
  // The index takes rows of 640 and isn't checked, so x and y must lie inside the 640 x 480 image.
  // The cast keeps a byte above 127 from turning into a negative colour.
  int pixel(int x, int y) const {
    return static_cast<unsigned char>(pixels[static_cast<std::size_t>(y * 640 + x)]);
  }
  // How many pixels of colour c the box [x0, x1) x [y0, y1) holds.
  int compte(int x0, int y0, int x1, int y1, int c) const {
    // The right and bottom edges are left out, so two boxes that share an edge count no pixel
    // twice. An empty box gives 0.
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += pixel(x, y) == c;
    return n;
  }
};
// Reads a shot and checks its size. The checks are EXPECT and not ASSERT because ASSERT can't be
// used in a function that returns a value, so the function goes on after a failure.
Image LitImage(const std::string& chemin) {
  Image image;
  int largeur = 0, hauteur = 0;
  EXPECT_TRUE(platform::read_indexed_png(chemin, image.pixels, largeur, hauteur, image.palette))
      << chemin;
  EXPECT_EQ(largeur, 640);
  EXPECT_EQ(hauteur, 480);
  // After a failed read the string may be too short. Bringing it to full size keeps the later
  // pixel reads inside it, so the test reports wrong counts and doesn't read out of bounds.
  image.pixels.resize(640 * 480);
  return image;
}

TEST(Demarrage, PremierLancementDansUnDossierVide) {
  const std::string dir = make_temp_dir();
  // The first three keys close one page each: welcome, help, missing gallery. Esc is then the
  // first key the key loop gets, so a single portrait is drawn.
  const RunResult run =
      run_program(dir, {"--keys", "Enter Enter Enter Esc", "--shot", dir + "/shots"});
  EXPECT_EQ(run.status, 0);

  // The three pages, in order, before anything else is drawn.
  std::vector<std::string> attendu = Page(kPremierDemarrage);
  for (const auto& l : Page(kAide)) attendu.push_back(l);
  for (const auto& l : Page(PageAbsente(".\\PORTRAIT.QOR", 113))) attendu.push_back(l);
  const auto textes = Textes(run);
  // Strictly more, since the portrait writes texts of its own after the pages. It has to be an
  // ASSERT: the range built next would run past the end of a shorter list.
  ASSERT_GT(textes.size(), attendu.size());
  EXPECT_EQ(
      std::vector<std::string>(textes.begin(), textes.begin() + static_cast<long>(attendu.size())),
      attendu);
  EXPECT_EQ(Portraits(run), (std::vector<Paire>{{1013, 170}}));

  // A few pixels of the pages, through the start palette.
  const Image premiere = LitImage(dir + "/shots/0001.png");
  EXPECT_EQ(premiere.palette[2], platform::six_bit_to_rgb(54));
  EXPECT_EQ(premiere.palette[13], platform::six_bit_to_rgb(58));
  EXPECT_EQ(premiere.palette[15], platform::six_bit_to_rgb(63));
  // The title's box is its 24 cells of 8 pixels, from 225 to 417. The two counts beside it must be
  // 0, which shows that the title is neither shifted nor longer than expected.
  EXPECT_GT(premiere.compte(225, 71, 417, 79, 2), 100);
  EXPECT_EQ(premiere.compte(0, 71, 225, 79, 2) + premiere.compte(417, 71, 640, 79, 2), 0);
  EXPECT_GT(premiere.compte(1, 463, 297, 471, 13), 100);
  const Image aide = LitImage(dir + "/shots/0002.png");
  // The up arrow's stem, in colour 15, at the start of row 15.
  EXPECT_GT(aide.compte(1, 15, 9, 23, 15), 5);
  // The explanation of this row, in colour 7, starts only at x 33, so any such pixel in the first
  // cell would mean a wrong place or colour.
  EXPECT_EQ(aide.compte(1, 15, 9, 23, 7), 0);
  const Image absente = LitImage(dir + "/shots/0003.png");
  EXPECT_GT(absente.compte(0, 99, 640, 107, 13), 100);
  // The help page before this one had its title in colour 2 at y 1. Finding nothing above y 70
  // shows that the screen was cleared between the two pages.
  EXPECT_EQ(absente.compte(0, 0, 640, 70, 2) + absente.compte(0, 0, 640, 70, 13), 0);

  // INIT.TXT: 18 lines, the defaults; PORTRAIT.QOR: 65 lines, every entry 7 and 3.
  const auto init = Lignes(read_file(dir + "/INIT.TXT"));
  // Labels and values alternate, so value i is at index 2 * i + 1: the number at 1, the base at 3,
  // the last of the seven at 13. The size is an ASSERT because these indexes rely on it.
  ASSERT_EQ(init.size(), 18u);
  const std::vector<std::string> valeurs = {"1013", "170", "150", "2350", "2500", "3200", "5000"};
  for (std::size_t i = 0; i < valeurs.size(); ++i) EXPECT_EQ(init[2 * i + 1], valeurs[i]);
  const std::string galerie = read_file(dir + "/PORTRAIT.QOR");
  const auto lignes = Lignes(galerie);
  ASSERT_EQ(lignes.size(), 65u);
  for (int k = 1; k <= 12; ++k) {
    // A key takes five lines: its title, then two pairs of number and base. F1 starts at index 0
    // and F12 at 55, so the twelve blocks fill the first 60 of the 65 lines.
    const auto i = static_cast<std::size_t>(5 * k - 5);
    EXPECT_EQ(lignes[i], "touche F" + std::to_string(k));
    EXPECT_EQ(lignes[i + 1], "7");
    EXPECT_EQ(lignes[i + 2], "3");
    EXPECT_EQ(lignes[i + 3], "7");
    EXPECT_EQ(lignes[i + 4], "3");
  }
  // As many carriage returns as line feeds, one of each for a line: the file is written with CR LF
  // ends, the last line included.
  EXPECT_EQ(std::count(galerie.begin(), galerie.end(), '\n'), 65);
  EXPECT_EQ(std::count(galerie.begin(), galerie.end(), '\r'), 65);

  // The next start goes straight to the portrait of the pair kept.
  const RunResult second = run_program(dir, {"--keys", "Right Esc"});
  EXPECT_EQ(second.status, 0);
  ASSERT_FALSE(Textes(second).empty());
  EXPECT_EQ(Portraits(second), (std::vector<Paire>{{1013, 170}, {1013, 171}}));
  EXPECT_EQ(Lignes(read_file(dir + "/INIT.TXT"))[3], "171");
  fs::remove_all(dir);
}

TEST(Demarrage, EscSurLaPremierePage) {
  // Esc closing the first-start page is the loop's last key: help, gallery, one portrait, end.
  const std::string dir = make_temp_dir();
  // Three keys for three pages, so none is left for the key loop. The portrait must still be drawn
  // and INIT.TXT written, with status 0.
  const RunResult run = run_program(dir, {"--keys", "Esc Enter Enter"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(Portraits(run), (std::vector<Paire>{{1013, 170}}));
  EXPECT_TRUE(fs::exists(dir + "/INIT.TXT"));
  fs::remove_all(dir);
}

// What becomes of the pair read from INIT.TXT. A number outside 2 .. 5550 replaces the whole pair
// by 1013 and 170, whatever the base. A base in 0 .. 5549 stands, even when it isn't below the
// number, as 13 for 10. Another base is taken modulo the number and brought to 0 or more: 5550
// gives 0 for 10, and -3 gives 7.
TEST(Demarrage, GardeDeLaPaireDeDepart) {
  const struct {
    Paire lue, portrait;
  } table[] = {
      {{1, 5}, {1013, 170}},  {{-7, 5}, {1013, 170}}, {{5551, 3}, {1013, 170}},
      {{5550, 0}, {5550, 0}}, {{2, 1}, {2, 1}},       {{2, 12}, {2, 12}},
      {{10, 13}, {10, 13}},   {{10, 10}, {10, 10}},   {{10, 5549}, {10, 5549}},
      {{10, 5550}, {10, 0}},  {{10, -3}, {10, 7}},    {{10, -2147483647 - 1}, {10, 2}},
  };
  // The last row is the smallest int, written as a subtraction because 2147483648 doesn't fit an
  // int. Its remainder by 10 is -8 in C++, and adding 10 gives the 2 expected; changing its sign
  // first would overflow.
  for (const auto& c : table) {
    SCOPED_TRACE(std::to_string(c.lue.first) + " " + std::to_string(c.lue.second));
    const std::string dir = make_temp_dir();
    write_file(dir + "/INIT.TXT", InitTxt(c.lue));
    write_file(dir + "/g.qor", Galerie());
    // Both files are there, so no page comes first and Esc goes to the key loop. The only portrait
    // is therefore that of the pair after its check.
    const RunResult run = run_program(dir, {"--keys", "Esc", "g.qor"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(Portraits(run), std::vector<Paire>{c.portrait});
    fs::remove_all(dir);
  }
}

TEST(Demarrage, NomDuFichierGalerie) {
  const struct {
    std::vector<std::string> arguments;
    std::string affiche, fichier;
    int x;  // the centred place of the page's third line
  } table[] = {
      {{"--keys", "Enter Esc"}, ".\\PORTRAIT.QOR", "PORTRAIT.QOR", 113},
      // Options are taken out wherever they stand.
      {{"a.qor", "--keys", "Enter Esc"}, "a.qor", "a.qor", 153},
      {{"a.qor", "--keys", "Enter Esc", "b.qor"}, "", "", 169},
      {{"--keys", "Enter Esc", "--", "--x.qor"}, "--x.qor", "--x.qor", 145},
  };
  for (const auto& c : table) {
    SCOPED_TRACE(c.affiche);
    const std::string dir = make_temp_dir();
    // With INIT.TXT present the welcome and help pages are skipped. The missing gallery's page
    // then comes first, and its texts are the first five of the log.
    write_file(dir + "/INIT.TXT", InitTxt({1013, 170}));
    const RunResult run = run_program(dir, c.arguments);
    EXPECT_EQ(run.status, 0);
    const auto textes = Textes(run);
    ASSERT_GE(textes.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(textes.begin(), textes.begin() + 5),
              Page(PageAbsente(c.affiche, c.x)));
    const std::vector<std::string> fichiers = file_names(dir);
    std::vector<std::string> attendus = {"INIT.TXT"};
    if (!c.fichier.empty()) attendus.push_back(c.fichier);
    // The place of INIT.TXT depends on the other name: "--x.qor" sorts before it and "a.qor" after
    // it. Sorting the expected names spares the table that detail.
    std::sort(attendus.begin(), attendus.end());
    EXPECT_EQ(fichiers, attendus);
    fs::remove_all(dir);
  }
}

TEST(Aide, LaToucheQuiLaFermeNeRevientPas) {
  // F1 would recall entry 1 and Esc would end the program: neither reaches the key loop.
  for (const char* touche : {"F1", "Esc"}) {
    SCOPED_TRACE(touche);
    const std::string dir = make_temp_dir();
    write_file(dir + "/INIT.TXT", InitTxt({13, 5}));
    write_file(dir + "/g.qor", Galerie());
    // The h opens the page and the key under test closes it. Right then shows that the loop is
    // still running, and the end of the script ends the run with status 0.
    const RunResult run =
        run_program(dir, {"--keys", std::string("h ") + touche + " Right", "g.qor"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(std::count(run.log.begin(), run.log.end(), Page(kAide).front()), 1);
    // The pair is drawn at the start, again when the page closes, then with the base moved by
    // Right. A recalled entry would put another portrait in between, and an Esc let through would
    // leave out 13 and 6.
    EXPECT_EQ(Portraits(run), (std::vector<Paire>{{13, 5}, {13, 5}, {13, 6}}));
    fs::remove_all(dir);
  }
}

TEST(Fin, StatutsEtFichiers) {
  // Before the key loop, the end of the script or a break writes nothing and gives 130;
  // from the loop on, the end of the script ends as Esc does.
  const struct {
    // Whether INIT.TXT and PORTRAIT.QOR are put in the folder before the run. Without them the
    // script has three pages to close before the key loop.
    bool init;
    const char* touches;
    int statut;
    // Whether the run is to write its files. The pair below is compared only when this is true, so
    // the rows that write nothing leave it empty.
    bool fichiers;
    Paire paire;
  } table[] = {
      {false, "Enter", 130, false, {}},
      {false, "Enter Enter", 130, false, {}},
      {false, "Enter Ctrl+C", 130, false, {}},
      {false, "Enter Enter Ctrl+C", 130, false, {}},
      {false, "Enter Enter Enter", 0, true, {1013, 170}},
      {true, "Right Ctrl+C", 130, false, {}},
      {true, "Right Break", 130, false, {}},
      {true, "Right", 0, true, {1013, 171}},
      {true, "Right h", 0, true, {1013, 171}},
  };
  // A break gives 130 inside the key loop too, and saves nothing: after "Right Ctrl+C" the files
  // must still hold 170. In the last row the script ends while the help page is open, which counts
  // as an end from the loop, so 171 is saved.
  for (const auto& c : table) {
    SCOPED_TRACE(c.touches);
    const std::string dir = make_temp_dir();
    const std::string init = InitTxt({1013, 170});
    const std::string galerie = Galerie();
    if (c.init) {
      write_file(dir + "/INIT.TXT", init);
      write_file(dir + "/PORTRAIT.QOR", galerie);
    }
    const RunResult run = run_program(dir, {"--keys", c.touches});
    EXPECT_EQ(run.status, c.statut);
    if (c.fichiers) {
      const auto l = Lignes(read_file(dir + "/INIT.TXT"));
      ASSERT_EQ(l.size(), 18u);
      EXPECT_EQ((Paire{std::stoi(l[1]), std::stoi(l[3])}), c.paire);
      EXPECT_EQ(Lignes(read_file(dir + "/PORTRAIT.QOR")).size(), 65u);
    } else if (c.init) {
      // The old files are compared whole, so a rewrite with the same pair but another layout would
      // be noticed as well.
      EXPECT_EQ(read_file(dir + "/INIT.TXT"), init);
      EXPECT_EQ(read_file(dir + "/PORTRAIT.QOR"), galerie);
    } else {
      EXPECT_TRUE(fs::is_empty(dir));
    }
    fs::remove_all(dir);
  }
}

TEST(Fin, ErreurGraphique) {
  // The empty script shows that the fonts are read before any key is asked for. Otherwise its end
  // before the key loop would give 130 and not 1.
  for (const char* touches : {"Enter", ""}) {
    const std::string dir = make_temp_dir();
    testing::internal::CaptureStderr();
    const RunResult run = run_program(dir, {"--font-dir", dir + "/nulle-part", "--keys", touches});
    const std::string erreurs = testing::internal::GetCapturedStderr();
    EXPECT_EQ(run.status, 1);
    const auto console = log_lines(run, "console ");
    ASSERT_EQ(console.size(), 1u);
    // A search from the end that may only match at position 0 is a test of how the text starts.
    // The name of the font file after the folder is left open.
    EXPECT_EQ(
        console[0].rfind(
            "console Erreur graphique : cannot read the font file " + dir + "/nulle-part/", 0),
        0u)
        << console[0];
    // The same message must reach the standard error, outside the log, with a mention of
    // console-data.
    EXPECT_EQ(erreurs.rfind("Erreur graphique : cannot read the font file", 0), 0u) << erreurs;
    EXPECT_NE(erreurs.find("console-data"), std::string::npos);
    EXPECT_TRUE(fs::is_empty(dir));
    fs::remove_all(dir);
  }
}

// Status 2 is for a command line that can't be used. Numbers must be whole words, so "1e3" and
// "3x" are refused. The base of --render must be below its number, while --start gives 0 .. 5549
// as its range whatever the number is.
TEST(LigneDeCommande, ErreursEtAide) {
  const struct {
    std::vector<std::string> arguments;
    int statut;
    const char* message;  // the start of the standard error text, or of the standard output
  } table[] = {
      {{"--bogus"}, 2, "portrait: unknown option --bogus"},
      {{"--keys"}, 2, "portrait: --keys needs a key script"},
      {{"--keys", "Enter Nope"}, 2, "portrait: --keys: "},
      {{"--keys", "\"abc"}, 2, "portrait: --keys: "},
      {{"--log"}, 2, "portrait: --log needs a file name"},
      {{"--shot", ""}, 2, "portrait: --shot needs a folder"},
      {{"--font-dir"}, 2, "portrait: --font-dir needs a folder"},
      {{"--render", "10", "3"}, 2, "portrait: --render needs"},
      {{"--render", "1", "0", "p.png"}, 2, "portrait: --render: the number"},
      {{"--render", "5551", "0", "p.png"}, 2, "portrait: --render: the number"},
      {{"--render", "1e3", "0", "p.png"}, 2, "portrait: --render: the number"},
      {{"--render", "10", "10", "p.png"}, 2, "portrait: --render: the base"},
      {{"--render", "10", "-1", "p.png"}, 2, "portrait: --render: the base"},
      {{"--render", "10", "3x", "p.png"}, 2, "portrait: --render: the base"},
      {{"--start", "10"}, 2, "portrait: --start needs a number and a base"},
      {{"--start", "1", "0"}, 2, "portrait: --start: the number must lie in 2 .. 5550\n"},
      {{"--start", "5551", "0"}, 2, "portrait: --start: the number must lie in 2 .. 5550\n"},
      {{"--start", "7", "-1"}, 2, "portrait: --start: the base must lie in 0 .. 5549\n"},
      {{"--start", "7", "5550"}, 2, "portrait: --start: the base must lie in 0 .. 5549\n"},
      {{"--start", "7", "3", "--start", "7", "3"}, 2, "portrait: --start given twice"},
      // Every option that takes a value is given once.
      {{"--lang", "en", "--lang", "fr"}, 2, "portrait: --lang given twice\n"},
      {{"--keys", "Esc", "--keys", "Esc"}, 2, "portrait: --keys given twice\n"},
      {{"--log", "a.log", "--log", "b.log"}, 2, "portrait: --log given twice\n"},
      {{"--dir", "a", "--dir", "b"}, 2, "portrait: --dir given twice\n"},
      {{"--shot", "a", "--shot", "b"}, 2, "portrait: --shot given twice\n"},
      {{"--font-dir", "a", "--font-dir", "b"}, 2, "portrait: --font-dir given twice\n"},
      {{"--render", "7", "3", "a.png", "--render", "7", "3", "b.png"},
       2,
       "portrait: --render given twice\n"},
      {{"--render", "7", "3", "a.png", "--scale", "2", "--scale", "2"},
       2,
       "portrait: --scale given twice\n"},
      {{"--gif", "a.gif", "--gif", "b.gif"}, 2, "portrait: --gif given twice\n"},
      {{"--start", "7", "3", "--render", "7", "3", "p.png"},
       2,
       "portrait: --start gives the first pair of a run, not of a picture"},
      {{"--render", "7", "3", "p.svg"}, 2, "portrait: --render: the image p.svg must end in .png"},
      {{"--render", "7", "3", "p"}, 2, "portrait: --render: the image p must end in .png"},
      {{"--poster", "7", "3", "64", "x.svg"},
       2,
       "portrait: --poster: the image x.svg must end in .png"},
      {{"--atlas", "7", "64", "a.png.gif"},
       2,
       "portrait: --atlas: the image a.png.gif must end in .png"},
      {{"--gif", "w.png", "--keys", "Esc"}, 2, "portrait: --gif: the image w.png must end in .gif"},
      {{"--help"}, 0, "Usage: portrait"},
      {{"--version"}, 0, "portrait 1."},
  };
  for (const auto& c : table) {
    SCOPED_TRACE(c.message);
    const std::string dir = make_temp_dir();
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const RunResult run = run_program(dir, c.arguments);
    const std::string sortie = testing::internal::GetCapturedStdout();
    const std::string erreurs = testing::internal::GetCapturedStderr();
    EXPECT_EQ(run.status, c.statut);
    // Help and version go to the standard output, errors to the standard error. Only the start is
    // compared, so a message in the table that ends with a line feed fixes the whole first line,
    // and one without it leaves the rest open.
    EXPECT_EQ((c.statut == 0 ? sortie : erreurs).rfind(c.message, 0), 0u) << sortie << erreurs;
    if (c.statut == 2) {
      // The one line, then where the rest is: not the whole usage.
      EXPECT_EQ(erreurs.substr(erreurs.find('\n') + 1), "Try 'portrait --help'.\n");
    }
    // An empty log and an empty folder show that the run stopped at its arguments, before it drew
    // or saved anything.
    EXPECT_TRUE(run.log.empty());
    EXPECT_TRUE(fs::is_empty(dir));
    fs::remove_all(dir);
  }
}

TEST(LigneDeCommande, ExtensionsDesImages) {
  // Any case of the extension; a device or a pipe takes any name.
  const std::string dir = make_temp_dir();
  const struct {
    std::vector<std::string> arguments;
    std::string fichier;
  } table[] = {
      {{"--render", "7", "3", "R.PNG"}, "R.PNG"},
      {{"--poster", "7", "3", "64", "p.Png"}, "p.Png"},
      {{"--atlas", "7", "64", "a.png"}, "a.png"},
      {{"--start", "7", "3", "--keys", "Esc", "--gif", "w.GIF", "g.qor"}, "w.GIF"},
  };
  for (const auto& c : table) {
    SCOPED_TRACE(c.fichier);
    // The folder is shared by the rows, so their file names must differ: a file left by an earlier
    // row would hide one that a later row failed to make.
    EXPECT_EQ(run_program(dir, c.arguments).status, 0);
    EXPECT_TRUE(fs::is_regular_file(dir + "/" + c.fichier));
  }
  EXPECT_EQ(run_program(dir, {"--poster", "7", "3", "64", "/dev/null"}).status, 0);
  // A pipe, as /dev/stdout is under "| viewer": written to, whole.
  int tube[2];
  // Nobody reads the pipe while the program writes to it, so the picture must fit in the pipe's
  // buffer or the write would block for good. That is a reason to keep this poster small.
  ASSERT_EQ(pipe(tube), 0);
  EXPECT_EQ(
      run_program(dir, {"--poster", "7", "3", "64", "/dev/fd/" + std::to_string(tube[1])}).status,
      0);
  // The writing end must be closed before the read. With it open, a program that had written
  // nothing would leave the test waiting and not failing.
  close(tube[1]);
  char octets[4] = {};
  EXPECT_EQ(read(tube[0], octets, 4), 4);
  // A PNG file starts with a byte that isn't text, followed by the letters PNG, hence the step of
  // one.
  EXPECT_EQ(std::string(octets + 1, 3), "PNG");
  close(tube[0]);
  fs::remove_all(dir);
}

TEST(LigneDeCommande, DepartDonne) {
  // No INIT.TXT, no gallery: no page at all, the pair of the line first, both files made.
  const std::string dir = make_temp_dir();
  const RunResult run = run_program(dir, {"--start", "61", "2", "--keys", "Right Esc"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(Portraits(run), (std::vector<Paire>{{61, 2}, {61, 3}}));
  // The titles of the three pages a start without files would show. One line for each is enough to
  // tell that the page was not drawn.
  for (const char* page :
       {"B I E N V E N U E  ! ! !", "G E N E R A L", "======= A T T E N T I O N ======="})
    EXPECT_FALSE(Dessine(run, page)) << page;
  const auto init = Lignes(read_file(dir + "/INIT.TXT"));
  ASSERT_EQ(init.size(), 18u);
  // The pair saved is the last one shown, 61 and 3 after Right, and not the one given on the
  // command line. The other five values are the defaults.
  const std::vector<std::string> valeurs = {"61", "3", "150", "2350", "2500", "3200", "5000"};
  for (std::size_t i = 0; i < valeurs.size(); ++i) EXPECT_EQ(init[2 * i + 1], valeurs[i]);
  EXPECT_EQ(Lignes(read_file(dir + "/PORTRAIT.QOR")).size(), 65u);

  // With INIT.TXT, its settings stay and only its pair gives way.
  write_file(dir + "/INIT.TXT", InitTxt({1013, 170}, {200, 1000}));
  const RunResult second = run_program(dir, {"--start", "7", "0", "--keys", "Esc"});
  EXPECT_EQ(second.status, 0);
  EXPECT_EQ(Portraits(second), (std::vector<Paire>{{7, 0}}));
  const auto relu = Lignes(read_file(dir + "/INIT.TXT"));
  EXPECT_EQ(relu[1], "7");
  EXPECT_EQ(relu[5], "200");
  EXPECT_EQ(relu[7], "1000");
  fs::remove_all(dir);
}

TEST(LigneDeCommande, DepartDonneDansUneAnimation) {
  // A GIF of a walk needs no file first.
  const std::string dir = make_temp_dir();
  const RunResult run = run_program(
      dir, {"--start", "61", "2", "--keys", "wait:1 Right wait:1 Right", "--gif", "walk.gif"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(Portraits(run), (std::vector<Paire>{{61, 2}, {61, 3}, {61, 4}}));
  GifRead gif;
  ASSERT_TRUE(read_gif(dir + "/walk.gif", gif));
  // One frame for each portrait: the first pair, then one after each Right. The script has no Esc;
  // its end closes the walk and the file is complete.
  EXPECT_EQ(gif.frames.size(), 3u);
  fs::remove_all(dir);
}

TEST(LigneDeCommande, ScriptSansHeadless) {
  std::vector<std::string> mots = {"portrait", "--keys", "Esc"};
  std::vector<char*> argv;
  // The pointers lead into the strings of mots, so mots must outlive the call and must not grow
  // once they are taken.
  for (auto& m : mots) argv.push_back(m.data());
  testing::internal::CaptureStderr();
  // Calls app_main directly, so that the arguments are exactly these three words and the absence
  // of --headless is what is tested.
  EXPECT_EQ(app_main(static_cast<int>(argv.size()), argv.data()), 2);
  EXPECT_EQ(testing::internal::GetCapturedStderr().rfind("portrait: --keys needs --headless", 0),
            0u);
}

TEST(LigneDeCommande, Rendu) {
  const std::string dir = make_temp_dir();
  const RunResult run = run_program(dir, {"--render", "1013", "170", dir + "/p.png", "g.qor"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(Portraits(run), (std::vector<Paire>{{1013, 170}}));
  // The image is the screen the portrait left, with its palette.
  const Image image = LitImage(dir + "/p.png");
  // The screen still holds what the last run drew, so this comparison must come before the next
  // run_program.
  EXPECT_EQ(image.pixels,
            std::string(reinterpret_cast<const char*>(platform::screen_pixels()), 640 * 480));
  for (int c = 0; c < 16; ++c) EXPECT_EQ(image.palette[c], platform::palette_rgb(c));
  EXPECT_EQ(image.palette[0], 0u);
  // A rendered picture leaves no INIT.TXT and no gallery, even with a gallery name on the line.
  EXPECT_EQ(file_names(dir), std::vector<std::string>{"p.png"});

  testing::internal::CaptureStderr();
  const RunResult rate = run_program(dir, {"--render", "7", "3", dir + "/absent/p.png"});
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "portrait: " + dir + "/absent/p.png not saved: No such file or directory\n");
  // The command line was good and the write failed, so the status is 1 and not 2. The missing
  // folder isn't created.
  EXPECT_EQ(rate.status, 1);
  fs::remove_all(dir);
}

}  // namespace
