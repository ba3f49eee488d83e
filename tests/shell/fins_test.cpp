// However a headless run ends, the --gif animation of its shots is written at its end: Esc,
// the key script used up on a portrait, in the plan or on a page, a break. (SIGTERM is in
// processus_test.cpp, the display lost in affichage_test.cpp, the window closed in
// sdl_recording_test.cpp.)
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/gif_reader.h"
#include "tests/support/run.h"

namespace fs = std::filesystem;

namespace {

TEST(FinDeSession, LAnimationEstEcriteQuelleQueSoitLaFin) {
  const struct {
    const char* nom;
    const char* touches;
    int statut;
    std::size_t images;  // one a shot: each wait for a key, the last one too when the script
                         // is used up there
  } table[] = {
      {"Esc", "Right Esc", 0, 2},
      {"le script fini sur un portrait", "Right", 0, 2},
      {"le script fini dans le plan", "End Right", 0, 3},
      {"le script fini sur une page", "h", 0, 2},
      {"Ctrl+C", "Right Ctrl+C", 130, 2},
  };
  for (const auto& c : table) {
    SCOPED_TRACE(c.nom);
    const std::string dir = make_temp_dir();
    const RunResult run =
        run_program(dir, {"--start", "61", "2", "--keys", c.touches, "--gif", "fin.gif"});
    EXPECT_EQ(run.status, c.statut);
    GifRead gif;
    ASSERT_TRUE(read_gif(dir + "/fin.gif", gif));
    EXPECT_EQ(gif.frames.size(), c.images);
    fs::remove_all(dir);
  }
}

}  // namespace
