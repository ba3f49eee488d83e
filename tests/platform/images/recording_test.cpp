// The window's recording (Ctrl+G): its file name, the frames it takes of the screens shown,
// its title note, and a recording that cannot be written.
#include "platform/images/recording.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "common/screen/screen.h"
#include "platform/process/title.h"
#include "platform/screen/graphics.h"
#include "tests/support/gif_reader.h"
#include "tests/support/headless.h"

namespace fs = std::filesystem;
namespace recording = platform::recording;

namespace {

// What the title adds to the caption "Portrait 7 3" of the fixture's pair.
std::string TitleNote() {
  platform::refresh_title();
  return platform::window_title().substr(std::string("Portrait 7 3").size());
}

class Enregistrement : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    precedent_ = fs::current_path();
    fs::current_path(Dossier());
    TitrePaire(7, 3);
  }
  void TearDown() override {
    recording::reset();
    fs::current_path(precedent_);
    HeadlessTest::TearDown();
  }

 private:
  fs::path precedent_;
};

TEST_F(Enregistrement, TakesChangedScreensAtMostTenASecond) {
  EXPECT_EQ(TitleNote(), "");
  recording::toggle(1000);  // the screen as it is: the first frame
  EXPECT_EQ(TitleNote(), " - enregistrement GIF portrait-7-3.gif");
  platform::putpixel(10, 10, 4);
  recording::offer(1050);  // too soon: it waits for its turn
  EXPECT_EQ(recording::due_ms(), 1100);
  recording::offer(1100);
  EXPECT_EQ(recording::due_ms(), -1);
  recording::offer(1300);  // unchanged: the frame goes on
  platform::putpixel(20, 10, 5);
  recording::offer(1350);
  recording::toggle(3000);
  EXPECT_EQ(TitleNote(), "");
  EXPECT_FALSE(recording::active());

  GifRead gif;
  ASSERT_TRUE(read_gif(Chemin("portrait-7-3.gif"), gif));
  ASSERT_EQ(gif.frames.size(), 3u);
  EXPECT_EQ(gif.frames[0].delay_cs, 10);
  EXPECT_EQ(gif.frames[1].delay_cs, 25);
  EXPECT_EQ(gif.frames[2].delay_cs, 200);
  EXPECT_EQ(gif.frames[0].pixels[10 * 640 + 10], 0);
  EXPECT_EQ(gif.frames[1].pixels[10 * 640 + 10], 4);
  EXPECT_EQ(gif.frames[2].pixels[10 * 640 + 20], 5);
  EXPECT_EQ(gif.frames[2].pixels,
            std::vector<uint8_t>(platform::screen_pixels(), platform::screen_pixels() + 640 * 480));
}

TEST_F(Enregistrement, NeverWritesOverAnotherFile) {
  for (const char* nom : {"portrait-7-3.gif", "portrait-7-3-1.gif"}) write_file(Chemin(nom), "x");
  recording::toggle(0);
  EXPECT_EQ(TitleNote(), " - enregistrement GIF portrait-7-3-2.gif");
  EXPECT_TRUE(recording::stop());
  EXPECT_EQ(read_file(Chemin("portrait-7-3.gif")), "x");
  EXPECT_EQ(read_file(Chemin("portrait-7-3-1.gif")), "x");
  GifRead gif;
  EXPECT_TRUE(read_gif(Chemin("portrait-7-3-2.gif"), gif));
}

TEST_F(Enregistrement, AFailedWriteIsToldUntilOneSucceeds) {
  const fs::path parti = fs::path(Dossier()) / "parti";
  fs::create_directory(parti);
  fs::current_path(parti);
  fs::remove(parti);  // the current folder is gone: nothing can be written there
  recording::toggle(0);
  testing::internal::CaptureStderr();
  recording::toggle(500);
  const std::string erreurs = testing::internal::GetCapturedStderr();
  EXPECT_EQ(erreurs.rfind("portrait: portrait-7-3.gif not saved: ", 0), 0u) << erreurs;
  EXPECT_EQ(platform::window_title(), "Portrait 7 3 - non enregistr\xc3\xa9 : portrait-7-3.gif");
  EXPECT_EQ(Cloches(), 1);

  fs::current_path(Dossier());
  recording::toggle(1000);
  platform::refresh_title();
  EXPECT_EQ(platform::window_title(),
            "Portrait 7 3 - enregistrement GIF portrait-7-3.gif - non enregistr\xc3\xa9 : "
            "portrait-7-3.gif");
  recording::toggle(1500);
  EXPECT_EQ(platform::window_title(), "Portrait 7 3");
  EXPECT_TRUE(fs::exists(Chemin("portrait-7-3.gif")));
}

// Ctrl+C in the terminal while the window records: caught, so that the window can end the
// program as a break does once the recording is written; the old handling comes back after.
TEST_F(Enregistrement, CatchesCtrlCOnlyWhileItRecords) {
  struct sigaction avant {};
  sigaction(SIGINT, nullptr, &avant);
  recording::toggle(0);
  std::raise(SIGINT);
  EXPECT_TRUE(recording::interrupted());
  recording::toggle(100);
  struct sigaction apres {};
  sigaction(SIGINT, nullptr, &apres);
  EXPECT_EQ(apres.sa_handler, avant.sa_handler);
  EXPECT_TRUE(fs::exists(Chemin("portrait-7-3.gif")));
  recording::reset();
  EXPECT_FALSE(recording::interrupted());
}

}  // namespace
