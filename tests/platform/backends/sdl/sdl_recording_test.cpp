// Ctrl+G in the SDL window, on SDL's dummy video driver: the key starts and stops the
// recording and never reaches the program; Esc ends the recording and does reach it.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "common/screen/screen.h"
#include "common/screen/textes.h"
#include "platform/input/keyboard.h"
#include "platform/process/clock.h"
#include "platform/process/config.h"
#include "platform/process/ends.h"
#include "platform/process/title.h"
#include "platform/screen/graphics.h"
#include "platform/session/session.h"
#include "tests/support/gif_reader.h"
#include "tests/support/run.h"

namespace fs = std::filesystem;

namespace {

void Touche(SDL_Keycode sym, SDL_Scancode scancode, uint16_t mod) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.sym = sym;
  event.key.keysym.scancode = scancode;
  event.key.keysym.mod = mod;
  SDL_PushEvent(&event);
}

// Lets the window take its events for a moment.
bool Attend(int64_t ms) {
  return platform::wait_for_key_until(platform::clock_ms() + ms);
}

// The window on the dummy driver, in a folder of its own for the files it writes.
class FenetreEnregistre : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::current_path(dir);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    platform::Config config;
    if (const char* polices = std::getenv("PORTRAIT_FONT_DIR")) config.font_dir = polices;
    platform::configure(config);
    ChoisitLangue(Langue::Francais);
    platform::initgraph();
    ouverte_ = platform::graphresult() == platform::grOk;
    if (!ouverte_) GTEST_SKIP() << "no SDL dummy video driver";
  }
  void TearDown() override {
    if (ouverte_) platform::closegraph();
    unsetenv("SDL_VIDEODRIVER");
    fs::current_path(precedent_);
  }

  const fs::path precedent_ = fs::current_path();
  const std::string dir = make_temp_dir();

 private:
  bool ouverte_ = false;
};

TEST_F(FenetreEnregistre, CtrlGStartsAndStopsEscEnds) {
  TitrePaire(7, 3);

  Touche(SDLK_g, SDL_SCANCODE_G, KMOD_LCTRL);
  EXPECT_FALSE(Attend(50));  // taken by the window: no key for the program
  EXPECT_EQ(platform::window_title(), "Portrait 7 3 - enregistrement GIF portrait-7-3.gif");
  platform::putpixel(5, 5, 12);
  EXPECT_FALSE(Attend(150));  // the changed screen becomes a frame
  Touche(SDLK_g, SDL_SCANCODE_G, KMOD_LCTRL);
  EXPECT_FALSE(Attend(50));
  EXPECT_EQ(platform::window_title(), "Portrait 7 3");
  GifRead premier;
  ASSERT_TRUE(read_gif(dir + "/portrait-7-3.gif", premier));
  ASSERT_EQ(premier.frames.size(), 2u);
  EXPECT_EQ(premier.frames[1].pixels[5 * 640 + 5], 12);

  Touche(SDLK_g, SDL_SCANCODE_G, KMOD_LCTRL);
  EXPECT_FALSE(Attend(50));
  EXPECT_EQ(platform::window_title(), "Portrait 7 3 - enregistrement GIF portrait-7-3-1.gif");
  Touche(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, KMOD_NONE);
  EXPECT_TRUE(Attend(50));
  EXPECT_EQ(platform::read_key_raw(), 27);
  EXPECT_EQ(platform::window_title(), "Portrait 7 3");
  EXPECT_TRUE(fs::exists(dir + "/portrait-7-3-1.gif"));
}

// Closing the window ends the program from wherever it is: the recording under way is
// written first, whichever way the window is closed.
TEST_F(FenetreEnregistre, ClosingTheWindowWritesTheRecording) {
  const struct {
    const char* name;
    Uint32 type;
    Uint8 window_event;
  } table[] = {
      {"quit", SDL_QUIT, 0},
      {"window closed", SDL_WINDOWEVENT, SDL_WINDOWEVENT_CLOSE},
  };
  int pair = 3;
  for (const auto& c : table) {
    SCOPED_TRACE(c.name);
    TitrePaire(7, pair);
    Touche(SDLK_g, SDL_SCANCODE_G, KMOD_LCTRL);
    EXPECT_FALSE(Attend(50));
    platform::putpixel(5, 5, 12);
    EXPECT_FALSE(Attend(150));
    SDL_Event event{};
    event.type = c.type;
    event.window.event = c.window_event;
    SDL_PushEvent(&event);
    EXPECT_THROW(Attend(50), platform::WindowClosed);
    GifRead gif;
    ASSERT_TRUE(read_gif(dir + "/portrait-7-" + std::to_string(pair) + ".gif", gif));
    EXPECT_EQ(gif.frames.size(), 2u);
    ++pair;
    // A new run: the window opens again.
    platform::closegraph();
    platform::configure(platform::config());
    platform::initgraph();
    ASSERT_EQ(platform::graphresult(), platform::grOk);
  }
}

TEST_F(FenetreEnregistre, CtrlSNamesTheFileInTheTitleForAFewSeconds) {
  TitrePaire(7, 3);
  Touche(SDLK_s, SDL_SCANCODE_S, KMOD_LCTRL);
  EXPECT_FALSE(Attend(50));
  EXPECT_EQ(platform::window_title(), "Portrait 7 3 - enregistré : portrait-7-3.png");
  Touche(SDLK_PRINTSCREEN, SDL_SCANCODE_PRINTSCREEN, KMOD_NONE);
  EXPECT_FALSE(Attend(50));
  EXPECT_EQ(platform::window_title(), "Portrait 7 3 - enregistré : portrait-7-3-1.png");
  // A new caption keeps the note while its time lasts.
  TitrePaire(7, 4);
  EXPECT_EQ(platform::window_title(), "Portrait 7 4 - enregistré : portrait-7-3-1.png");
  EXPECT_FALSE(Attend(3300));
  EXPECT_EQ(platform::window_title(), "Portrait 7 4");
  EXPECT_TRUE(fs::exists(dir + "/portrait-7-3.png"));
  EXPECT_TRUE(fs::exists(dir + "/portrait-7-3-1.png"));
}

}  // namespace
