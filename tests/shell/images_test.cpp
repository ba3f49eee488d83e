// The pictures of the command line: enlarged screens, posters against the portrait they
// come from, atlases, the animation of a headless run, and their failures.
#include "shell/images.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/images/png.h"
#include "tests/support/fixtures.h"
#include "tests/support/gif_reader.h"
#include "tests/support/journal.h"
#include "tests/support/run.h"

namespace fs = std::filesystem;

namespace {

struct Png {
  std::string pixels;
  int largeur = 0, hauteur = 0;
  std::vector<uint32_t> couleurs;
  // Pixels lie row after row, so in a 640-wide image at(2, 1) reads byte 642. The cast keeps an
  // index of 128 or more from coming out negative where char is signed. Nothing checks x and y
  // against the size.
  int at(int x, int y) const { return static_cast<uint8_t>(pixels[y * largeur + x]); }
};

// A failed read is recorded by EXPECT_TRUE, because ASSERT_TRUE cannot leave a function that
// returns a value. The test therefore goes on with whatever the reader left in png.
Png LitPng(const std::string& chemin) {
  Png png;
  EXPECT_TRUE(
      platform::read_indexed_png(chemin, png.pixels, png.largeur, png.hauteur, png.couleurs))
      << chemin;
  return png;
}

// The order of a directory_iterator is unspecified, so the names are sorted before they are
// compared with a literal list. Subfolders are not entered.
std::vector<std::string> Fichiers(const std::string& dossier) {
  std::vector<std::string> noms;
  for (const auto& e : fs::directory_iterator(dossier)) noms.push_back(e.path().filename());
  std::sort(noms.begin(), noms.end());
  return noms;
}

// Where the portrait drew texts (its erase blocks included) and its gauge: the figure may
// be covered or recoloured there.
std::vector<bool> Masque(const RunResult& run) {
  // One flag for each pixel of the whole 640 x 480 screen, at y * 640 + x. Readers must use screen
  // coordinates, not those of the poster.
  std::vector<bool> masque(640 * 480, false);
  for (const auto& t : textes(run.log)) {
    int longueur = 0;
    // Counts characters rather than bytes: UTF-8 continuation bytes have the form 10xxxxxx and are
    // skipped, so an é of two bytes adds 1.
    for (unsigned char c : t.texte) longueur += (c & 0xC0) != 0x80;
    // Each character covers a cell of 8 x 8: three characters at (10, 20) mask columns 10 to 33 of
    // rows 20 to 27. Texts may stick out of the screen. The bounds on x matter as much as those on
    // y, since a column outside 0 .. 639 would mark a pixel of a neighbouring row.
    for (int y = t.y; y < t.y + 8 && y < 480; ++y)
      for (int x = t.x; x < t.x + 8 * longueur && x < 640; ++x)
        if (x >= 0 && y >= 0) masque[y * 640 + x] = true;
  }
  // The gauge: rows 1 to 3, from column 399 to the right edge. It is masked whole, however far it
  // is filled.
  for (int y = 1; y <= 3; ++y)
    for (int x = 399; x < 640; ++x) masque[y * 640 + x] = true;
  return masque;
}

TEST(Affiche, At480MatchesTheRenderedPortraitOutsideItsTexts) {
  const std::pair<int, int> paires[] = {{1013, 170}, {7, 3},  {60, 7},  {12, 10},
                                        {360, 5},    {97, 0}, {5501, 2}};
  for (auto [n, b] : paires) {
    SCOPED_TRACE(testing::Message() << n << " " << b);
    const std::string dir = make_temp_dir();
    // The rendering gives two things: the picture to compare with, and the log from which Masque
    // finds the texts.
    const RunResult rendu =
        run_program(dir, {"--render", std::to_string(n), std::to_string(b), "r.png"});
    const RunResult affiche =
        run_program(dir, {"--poster", std::to_string(n), std::to_string(b), "480", "a.png"});
    ASSERT_EQ(rendu.status, 0);
    ASSERT_EQ(affiche.status, 0);
    const Png r = LitPng(dir + "/r.png"), a = LitPng(dir + "/a.png");
    ASSERT_EQ(a.largeur, 480);
    ASSERT_EQ(a.hauteur, 480);
    // With equal palettes, comparing indices below is the same as comparing colours.
    EXPECT_EQ(a.couleurs, r.couleurs);
    const std::vector<bool> masque = Masque(rendu);
    int compares = 0, differences = 0;
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 480; ++x) {
        // The poster's 480 columns are columns 79 to 558 of the screen, so poster pixel (0, 0) is
        // compared with screen pixel (79, 0). The mask and the rendering must be shifted by the
        // same 79.
        if (masque[y * 640 + x + 79]) continue;
        ++compares;
        differences += a.at(x, y) != r.at(x + 79, y);
      }
    EXPECT_EQ(differences, 0);
    // Keeps the test from passing on an overgrown mask: more than 192000 of the 230400 pixels must
    // really have been compared.
    EXPECT_GT(compares, 480 * 400);
    fs::remove_all(dir);
  }
}

TEST(Rendu, ScaleMakesEachPixelABlock) {
  const std::string dir = make_temp_dir();
  ASSERT_EQ(run_program(dir, {"--render", "61", "10", "un.png"}).status, 0);
  ASSERT_EQ(run_program(dir, {"--render", "61", "10", "trois.png", "--scale", "3"}).status, 0);
  const Png un = LitPng(dir + "/un.png"), trois = LitPng(dir + "/trois.png");
  ASSERT_EQ(trois.largeur, 1920);
  ASSERT_EQ(trois.hauteur, 1440);
  EXPECT_EQ(trois.couleurs, un.couleurs);
  int differences = 0;
  // The integer division sends each block of 3 x 3 to its one source pixel: columns 3, 4 and 5 all
  // read column 1. The sizes asserted above, 640 x 3 and 480 x 3, keep the source coordinates
  // within 639 and 479.
  for (int y = 0; y < 1440; ++y)
    for (int x = 0; x < 1920; ++x) differences += trois.at(x, y) != un.at(x / 3, y / 3);
  EXPECT_EQ(differences, 0);
  fs::remove_all(dir);
}

TEST(Atlas, OfANumberAndOfARange) {
  const std::string dir = make_temp_dir();
  ASSERT_EQ(run_program(dir, {"--atlas", "12", "64", "n.png"}).status, 0);
  // The range form takes a base before the size, which the single number form does not. Both ends
  // count: 2495 to 2504 are ten numbers, which leave two of the twelve cells without a poster.
  ASSERT_EQ(run_program(dir, {"--atlas", "2495-2504", "3", "64", "g.png"}).status, 0);
  const Png n = LitPng(dir + "/n.png"), g = LitPng(dir + "/g.png");
  // 12 posters: 4 x 3 cells of 68 x 80; ten numbers across a palette threshold: 4 x 3, two
  // palettes.
  EXPECT_EQ(n.largeur, 4 * 68);
  EXPECT_EQ(n.hauteur, 3 * 80);
  EXPECT_EQ(n.couleurs.size(), 16u);
  EXPECT_EQ(g.largeur, 4 * 68);
  EXPECT_EQ(g.hauteur, 3 * 80);
  // Two palettes of 16 colours side by side in one indexed image, against the 16 of the atlas of a
  // single number.
  EXPECT_EQ(g.couleurs.size(), 32u);
  // Only the two pictures may remain: no temporary file, and no INIT.TXT, as these runs open no
  // session.
  EXPECT_EQ(Fichiers(dir), (std::vector<std::string>{"g.png", "n.png"}));
  fs::remove_all(dir);
}

struct Gif {
  GifRead lu;
  std::vector<std::string> images;  // each frame's pixels as colours, to compare with a PNG
};

// Writes three bytes a pixel, red first: 0xFF2020 becomes FF 20 20. A GIF frame and a PNG can then
// be compared even if their palettes number the colours differently. Each index must lie within
// couleurs, as it is not checked here.
std::string EnCouleurs(const std::vector<uint8_t>& pixels, const std::vector<uint32_t>& couleurs) {
  std::string rgb;
  for (uint8_t p : pixels) {
    const uint32_t c = couleurs[p];
    rgb += {static_cast<char>(c >> 16), static_cast<char>(c >> 8), static_cast<char>(c)};
  }
  return rgb;
}

TEST(Animation, HoldsEachShotForTheVirtualTimeUntilTheNext) {
  const std::string dir = make_temp_dir();
  // The saved pair is where the run opens, so the first shot is 7 in base 1 and each Right adds
  // one base.
  write_file(dir + "/INIT.TXT", InitTxt({7, 1}));
  write_file(dir + "/PORTRAIT.QOR", Galerie());
  const RunResult run = run_program(
      dir, {"--keys", "Right wait:3 Right Right wait:0.04 Right", "--gif", "a.gif", "--shot", "s"});
  ASSERT_EQ(run.status, 0);
  GifRead gif;
  ASSERT_TRUE(read_gif(dir + "/a.gif", gif));
  EXPECT_TRUE(gif.loops);
  EXPECT_EQ(gif.width, 640);
  EXPECT_EQ(gif.height, 480);
  // Shots of 7 in bases 1, 2, 3, 4, 5: at 0, 0, 3, 3, 3.04 seconds.
  ASSERT_EQ(gif.frames.size(), 5u);
  // In hundredths of a second. A frame lasts until the next shot, but at least 10: the gaps of 0 s
  // are raised to 10, and so is the gap of 0.04 s, which would be 4. The wait of 3 s gives 300. No
  // shot follows the last frame, which gets a fixed 200.
  const int delais[] = {10, 300, 10, 10, 200};
  for (size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(gif.frames[i].delay_cs, delais[i]);
    char nom[32];
    // Shot files are numbered from 1 with four digits, so frame 0 goes with 0001.png.
    std::snprintf(nom, sizeof nom, "/s/%04zu.png", i + 1);
    const Png shot = LitPng(dir + nom);
    std::vector<uint8_t> pixels(shot.pixels.begin(), shot.pixels.end());
    EXPECT_EQ(EnCouleurs(gif.frames[i].pixels, gif.frames[i].palette),
              EnCouleurs(pixels, shot.couleurs));
  }
  fs::remove_all(dir);
}

TEST(Animation, EqualScreensLengthenOneFrame) {
  const std::string dir = make_temp_dir();
  write_file(dir + "/INIT.TXT", InitTxt({7, 3}));
  write_file(dir + "/PORTRAIT.QOR", Galerie());
  // Enter draws the same portrait again.
  const RunResult run =
      run_program(dir, {"--keys", "Enter wait:1 Enter Right wait:0.5 Enter", "--gif", "a.gif"});
  ASSERT_EQ(run.status, 0);
  GifRead gif;
  ASSERT_TRUE(read_gif(dir + "/a.gif", gif));
  // Five shots make two frames: the opening portrait and two Enters are one picture, Right and the
  // last Enter the other.
  ASSERT_EQ(gif.frames.size(), 2u);
  // The first Enter comes at 0 s, yet adds nothing: the minimum of 10 applies to a frame, not to
  // each shot merged into it, or this would be 110.
  EXPECT_EQ(gif.frames[0].delay_cs, 100);
  EXPECT_EQ(gif.frames[1].delay_cs, 250);  // half a second more, then the last 2 s
  fs::remove_all(dir);
}

// Ctrl+C ends the run at once, writing neither INIT.TXT nor the gallery; the animation of
// what was shown is still written.
TEST(Animation, IsWrittenWhenABreakEndsTheRun) {
  const std::string dir = make_temp_dir();
  write_file(dir + "/INIT.TXT", InitTxt({7, 3}));
  write_file(dir + "/PORTRAIT.QOR", Galerie());
  const RunResult run = run_program(dir, {"--keys", "Right wait:2 Ctrl+C", "--gif", "a.gif"});
  // 128 plus 2, the number of SIGINT: the shell's convention for a program ended by Ctrl+C.
  EXPECT_EQ(run.status, 130);
  // Right had moved on to another base, so an unchanged file shows that the break saved nothing.
  EXPECT_EQ(read_file(dir + "/INIT.TXT"), InitTxt({7, 3}));
  GifRead gif;
  ASSERT_TRUE(read_gif(dir + "/a.gif", gif));
  ASSERT_EQ(gif.frames.size(), 2u);
  EXPECT_EQ(gif.frames[0].delay_cs, 10);
  EXPECT_EQ(gif.frames[1].delay_cs, 200);  // the last frame, whatever came after it
  fs::remove_all(dir);
}

TEST(Animation, LongerThanAGifDelayGoesOnInFurtherFrames) {
  const std::string dir = make_temp_dir();
  write_file(dir + "/INIT.TXT", InitTxt({7, 3}));
  ASSERT_EQ(run_program(dir, {"--keys", "wait:1000 Right", "--gif", "a.gif"}).status, 0);
  GifRead gif;
  ASSERT_TRUE(read_gif(dir + "/a.gif", gif));
  ASSERT_EQ(gif.frames.size(), 3u);
  // A GIF delay is a 16-bit count of hundredths, at most 65535, so the 100000 of a wait of 1000 s
  // need two frames. Only their sum is tested: where the wait is cut is left free.
  EXPECT_EQ(gif.frames[0].delay_cs + gif.frames[1].delay_cs, 100000);
  EXPECT_EQ(gif.frames[1].pixels, gif.frames[0].pixels);
  EXPECT_EQ(gif.frames[2].delay_cs, 200);
  fs::remove_all(dir);
}

TEST(Images, FailedWritesEndWithStatus1AndAMessage) {
  const struct {
    std::vector<std::string> arguments;
    const char* message;
  } cas[] = {
      {{"--render", "7", "3", "x/p.png"}, "portrait: x/p.png not saved: "},
      {{"--render", "7", "3", "x/p.png", "--scale", "2"}, "portrait: x/p.png not saved: "},
      {{"--poster", "7", "3", "64", "x/p.png"}, "portrait: x/p.png not saved: "},
      {{"--atlas", "7", "64", "x/p.png"}, "portrait: x/p.png not saved: "},
      {{"--atlas", "7-9", "2", "64", "x/p.png"}, "portrait: x/p.png not saved: "},
      {{"--keys", "Esc", "--gif", "x/a.gif"}, "portrait: x/a.gif not saved: "},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.arguments[0]);
    const std::string dir = make_temp_dir();
    write_file(dir + "/INIT.TXT", InitTxt({7, 3}));
    // With x an ordinary file, x/p.png cannot be created by anyone, root included. A folder
    // without write permission would not stop root.
    write_file(dir + "/x", "a file where a folder should be");
    testing::internal::CaptureStderr();
    const RunResult run = run_program(dir, c.arguments);
    const std::string erreurs = testing::internal::GetCapturedStderr();
    EXPECT_EQ(run.status, 1);
    // Only the start of the message is looked for, since the system's reason follows it.
    EXPECT_NE(erreurs.find(c.message), std::string::npos) << erreurs;
    fs::remove_all(dir);
  }
}

TEST(Images, ReplaceAnOldImageWholeAndLeaveNothingElse) {
  const std::string dir = make_temp_dir();
  // These bytes are no PNG, so reading a width of 64 afterwards proves that the new picture took
  // their place.
  write_file(dir + "/p.png", "an old picture");
  ASSERT_EQ(run_program(dir, {"--poster", "7", "3", "64", "p.png"}).status, 0);
  EXPECT_EQ(LitPng(dir + "/p.png").largeur, 64);
  EXPECT_EQ(Fichiers(dir), std::vector<std::string>{"p.png"});
  fs::remove_all(dir);
}

TEST(Images, BadOptionsAreUsageErrors) {
  // The highest base is the larger of 5549 and the last number less one: 5549 for 7, 9999 for
  // 10000, 9009 for the range 9000-9010. The last cases refuse to write a picture over the run's
  // own files, even when the path is spelled ./INIT.TXT or the gallery is one named on the command
  // line.
  const struct {
    std::vector<std::string> arguments;
    const char* message;
  } cas[] = {
      {{"--render", "7", "3", "p.png", "--scale", "0"}, "--scale: the factor must lie in 1 .. 8"},
      {{"--render", "7", "3", "p.png", "--scale", "9"}, "--scale: the factor must lie in 1 .. 8"},
      {{"--render", "7", "3", "p.png", "--scale"}, "--scale needs a factor"},
      {{"--scale", "2"}, "--scale needs --render"},
      {{"--poster", "7", "3", "64"}, "--poster needs"},
      {{"--poster", "1", "0", "64", "p.png"}, "--poster: the number must lie in 2 .. 100003"},
      {{"--poster", "100004", "0", "64", "p.png"}, "--poster: the number must lie in 2 .. 100003"},
      {{"--poster", "7", "5550", "64", "p.png"}, "--poster: the base must lie in 0 .. 5549"},
      {{"--poster", "10000", "10000", "64", "p.png"}, "--poster: the base must lie in 0 .. 9999"},
      {{"--atlas", "99000-100004", "3", "64", "p.png"},
       "--atlas: the last number must lie in 99000 .. 100003"},
      {{"--atlas", "9000-9010", "9010", "64", "p.png"}, "--atlas: the base must lie in 0 .. 9009"},
      {{"--poster", "7", "3", "64", "p.png", "--pen", "0"}, "--pen: the width must lie in 1 .. 64"},
      {{"--poster", "7", "3", "64", "p.png", "--pen", "65"},
       "--pen: the width must lie in 1 .. 64"},
      {{"--poster", "7", "3", "64", "p.png", "--pen"}, "--pen needs a width"},
      {{"--poster", "7", "3", "64", "p.png", "--pen", "2", "--pen", "2"}, "--pen given twice"},
      {{"--atlas", "7", "64", "p.png", "--pen", "2"}, "--pen needs --poster"},
      {{"--caption"}, "--caption needs --poster or --atlas"},
      {{"--poster", "7", "3", "64", "p.png", "--caption", "--caption"}, "--caption given twice"},
      {{"--poster", "7", "-1", "64", "p.png"}, "--poster: the base must lie in 0 .. 5549"},
      {{"--poster", "7", "3", "63", "p.png"}, "--poster: the size must lie in 64 .. 8192"},
      {{"--poster", "7", "3", "8193", "p.png"}, "--poster: the size must lie in 64 .. 8192"},
      {{"--atlas", "1001", "64", "p.png"}, "--atlas: the number must lie in 2 .. 1000"},
      {{"--atlas", "12", "481", "p.png"}, "--atlas: the size must lie in 64 .. 480"},
      {{"--atlas", "12", "64"}, "--atlas needs"},
      {{"--atlas", "20-10", "3", "64", "p.png"}, "--atlas: the last number must lie in 20 .."},
      {{"--atlas", "1-10", "3", "64", "p.png"}, "--atlas: the first number must lie in 2 .."},
      {{"--atlas", "2-1002", "3", "64", "p.png"}, "--atlas: a range holds at most 1000 numbers"},
      {{"--atlas", "10-20", "x", "64", "p.png"}, "--atlas: the base must lie in 0 .. 5549"},
      {{"--poster", "7", "3", "64", "p.png", "--render", "7", "3", "r.png"},
       "--render, --poster and --atlas make one picture"},
      {{"--gif", "a.gif", "--render", "7", "3", "r.png"}, "--gif records a headless run only"},
      {{"--gif"}, "--gif needs a file name"},
      {{"--render", "7", "3", "p.png", "--scale", "2", "--scale", "3"}, "--scale given twice"},
      {{"--gif", "a.gif", "--gif", "b.gif"}, "--gif given twice"},
      {{"--poster", "7", "3", "64", "p.png", "--atlas", "7", "64", "a.png"},
       "--poster and --atlas make one picture at a time"},
      {{"--poster", "7", "3", "64", "INIT.TXT"}, "--poster: INIT.TXT is the file INIT.TXT"},
      {{"--atlas", "7", "64", "./INIT.TXT"}, "--atlas: ./INIT.TXT is the file INIT.TXT"},
      {{"--keys", "Esc", "--gif", "PORTRAIT.QOR"}, "--gif: PORTRAIT.QOR is the file"},
      {{"--keys", "Esc", "--gif", "g.qor", "g.qor"}, "--gif: g.qor is the file g.qor"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.message);
    const std::string dir = make_temp_dir();
    testing::internal::CaptureStderr();
    const RunResult run = run_program(dir, c.arguments);
    const std::string erreurs = testing::internal::GetCapturedStderr();
    // Status 2 is a command line refused, as against 1 for a picture that could not be written.
    EXPECT_EQ(run.status, 2);
    // rfind from position 0 finds the text only at the very start, so this is a prefix test:
    // nothing may come before the message, and the table may give just its beginning.
    EXPECT_EQ(erreurs.rfind(std::string("portrait: ") + c.message, 0), 0u) << erreurs;
    // The refusal must come before anything is written: no picture, even from the valid half of a
    // command line, and no INIT.TXT.
    EXPECT_TRUE(fs::is_empty(dir));
    fs::remove_all(dir);
  }
}

TEST(Avancement, SpeaksOnlyOnceASecondHasPassed) {
  // The clock is read through the lambda by reference, so the test moves time by assigning here,
  // in milliseconds.
  int64_t maintenant = 0;
  char* texte = nullptr;
  size_t taille = 0;
  // The stream sets texte and taille only when flushed or closed, so both are read after fclose.
  // The buffer then belongs to the test, which frees it.
  std::FILE* sortie = open_memstream(&texte, &taille);
  ASSERT_NE(sortie, nullptr);
  {
    // The inner block ends the object's life before the stream is closed: the final newline is
    // written on destruction.
    Avancement avance("poster 7 3", sortie, [&] { return maintenant; });
    avance(0.25);
    maintenant = 999;
    // At 999 ms nothing is written yet. The same 0.5 one millisecond later gives the first text,
    // and 0.75 follows at that same instant: once the second has passed, only a change of whole
    // percent counts.
    avance(0.5);
    maintenant = 1000;
    avance(0.5);
    avance(0.504);  // the same whole percent: nothing new
    avance(0.75);
  }
  std::fclose(sortie);
  EXPECT_EQ(std::string(texte, taille), "\rportrait: poster 7 3: 50%\rportrait: poster 7 3: 75%\n");
  std::free(texte);

  // A quick picture says nothing at all.
  sortie = open_memstream(&texte, &taille);
  {
    // The clock stands still at 5, so no time passes between construction and the call. Even a
    // finished picture then writes no percentage, and the destructor adds no newline.
    Avancement("atlas", sortie, [] { return int64_t{5}; })(1.0);
  }
  std::fclose(sortie);
  EXPECT_EQ(taille, 0u);
  std::free(texte);
}

}  // namespace
