// A failed write told: the standard error, a beep, and the window title until a later write.
#include "platform/process/report.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>

#include "common/screen/screen.h"
#include "platform/files/safe_file.h"
#include "platform/process/title.h"
#include "platform/screen/graphics.h"
#include "platform/session/session.h"
#include "tests/support/headless.h"

namespace fs = std::filesystem;

namespace {

TEST(Screenshot, NeverThroughADanglingLinkAndToldWhenEveryNameIsTaken) {
  Headless screen;
  platform::initgraph();
  TitrePaire(7, 3);
  const auto before = fs::current_path();
  // Screenshots go to the current folder under relative names, so the test works inside its own
  // folder and goes back before it ends.
  fs::current_path(screen.dossier());
  // exists() follows links and says no for a dangling one, so a name check built on it would take
  // this name as free, and the write would create elsewhere.png. The link must count as a taken
  // name, which sends the picture to the -1 name.
  fs::create_symlink("elsewhere.png", "portrait-7-3.png");
  platform::save_screenshot();
  EXPECT_FALSE(fs::exists("elsewhere.png"));
  EXPECT_TRUE(fs::is_regular_file("portrait-7-3-1.png"));
  // With the link and the -1 picture already there, empty files from 2 to 999 use up the last
  // names.
  for (int n = 2; n < 1000; ++n) std::ofstream("portrait-7-3-" + std::to_string(n) + ".png");
  testing::internal::CaptureStderr();
  platform::save_screenshot();
  const std::string told = testing::internal::GetCapturedStderr();
  fs::current_path(before);
  EXPECT_EQ(told,
            "portrait: portrait-7-3.png not saved: every name up to portrait-7-3-999.png is "
            "taken\n");
  platform::closegraph();
}

TEST(ReportWrite, TitleSaysWhatIsNotSavedUntilALaterWrite) {
  Headless screen;
  platform::initgraph();
  TitrePaire(7, 3);
  // The rows run in order on one list of unsaved names: a failure appends its name, and a later
  // success removes it while the others keep their order.
  const struct {
    const char* file;
    bool ok, image;
    const char* title;
  } steps[] = {
      {"INIT.TXT", false, false, "Portrait 7 3 - non enregistré : INIT.TXT"},
      {"g.qor", false, false, "Portrait 7 3 - non enregistré : INIT.TXT, g.qor"},
      {"INIT.TXT", true, false, "Portrait 7 3 - non enregistré : g.qor"},
      {"a.png", false, true, "Portrait 7 3 - non enregistré : g.qor, a.png"},
      // Any image written clears an image that was not; a file needs a write of its own.
      {"b.png", true, true, "Portrait 7 3 - non enregistré : g.qor"},
      {"g.qor", true, false, "Portrait 7 3"},
  };
  int failures = 0;
  for (const auto& step : steps) {
    SCOPED_TRACE(step.file);
    // The cause is noted before each report, also before the successful ones, where nothing may
    // reach the standard error. The system's text for ENOSPC is what ends the expected message.
    platform::note_write_failure(ENOSPC);
    testing::internal::CaptureStderr();
    EXPECT_EQ(platform::report_write(step.file, step.ok, step.image), step.ok);
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_EQ(told, step.ok ? ""
                            : std::string("portrait: ") + step.file +
                                  " not saved: No space left on device\n");
    EXPECT_EQ(platform::window_title(), step.title);
    if (!step.ok) ++failures;
  }
  // The list is empty after the last row, so a new caption stands alone.
  TitrePaire(11, 2);
  EXPECT_EQ(platform::window_title(), "Portrait 11 2");
  // One bell for each failed row, here three, and none for the successes.
  EXPECT_EQ(screen.journal("bell").size(), static_cast<std::size_t>(failures));
}

TEST(ReportWrite, ScreenshotThatFailsIsTold) {
  // The current folder is gone: the screenshot cannot be made, the program goes on.
  Headless screen;
  platform::initgraph();
  TitrePaire(13, 2);
  const auto before = fs::current_path();
  const std::string gone = screen.chemin("gone");
  fs::create_directory(gone);
  fs::current_path(gone);
  // Linux lets a process remove its own current folder. The process then stands in a folder
  // without a name, and creating a file there fails with ENOENT, even for root, which a folder
  // made read-only would not ensure.
  fs::remove(gone);
  testing::internal::CaptureStderr();
  platform::save_screenshot();
  const std::string told = testing::internal::GetCapturedStderr();
  // Go back to a real folder before anything else uses a relative path.
  fs::current_path(before);
  EXPECT_EQ(told, "portrait: portrait-13-2.png not saved: No such file or directory\n");
  EXPECT_EQ(platform::window_title(), "Portrait 13 2 - non enregistré : portrait-13-2.png");
  EXPECT_EQ(screen.journal("bell").size(), 1u);
}

}  // namespace
