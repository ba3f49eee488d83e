// Configuration of the platform layer and the ways out of the program.
#pragma once
#include <string>

namespace platform {

struct Config {
  bool headless = false;
  std::string keys_script;  // headless: the key script (--keys)
  std::string shot_dir;     // headless: a PNG of the screen at each blocking wait (--shot)
  std::string log_file;     // a line per text, console output and bell (--log)
  std::string gif_file;     // headless: an animation of the shots (--gif)
  std::string font_dir = "/usr/share/consolefonts";
};

// Resets every piece of platform state (screen, palette, keys, clock, log) and takes the
// configuration for the next initgraph. Called once per run of the program.
void configure(const Config& config);
const Config& config();

// The window or the page was closed, or the headless key script is used up: the program ends from
// wherever it is.
struct WindowClosed {};
// Ctrl+C or Ctrl+Break: the program ends at once, writing no file.
struct BreakRequested {};

// The display went away under the window (the X connection broken, the window destroyed):
// `end` runs the program's end without the window (no key may be waited for) and gives the
// exit status, with which the process then ends at once. Without one the status is 1.
void on_display_lost(int (*end)());

// The window title follows the screen. A portrait is titled "Portrait N B"; another
// screen of a pair "Portrait - SCREEN N B" (the plan). The pair also names the screenshots
// saved with PrintScreen or Ctrl+S.
void set_caption_pair(long number, long base, const std::string& screen = "");
// A page without a pair: "Portrait - SCREEN" (UTF-8). Screenshots keep the last pair's name.
void set_caption(const std::string& screen);
// The words the title puts before the screenshot just saved, before the files not saved and
// before the recording's file (UTF-8); French until they are set, and again at configure.
void set_title_words(const std::string& saved, const std::string& not_saved,
                     const std::string& recording);
// Words (UTF-8) the title shows after the caption for a few seconds, as it shows the name of
// a screenshot just saved.
void note_in_title(const std::string& words);
// Words (UTF-8) the title ends with until they are set again; empty for none.
void set_title_hint(const std::string& words);
// The window's title as it stands (the screen's caption, and the files not saved).
const std::string& window_title();

// Tells how a write of `file` went. A failure prints a line naming the file and the system's
// reason on the standard error, beeps, and the window title says the file is not saved until
// a later write of it succeeds; an image's failure is cleared by any later image written.
// Returns ok.
bool report_write(const std::string& file, bool ok, bool image = false);

// Keeps a file of the program (INIT.TXT, the gallery) as the backend keeps files: safely
// replaced on the disk, or in the web page's storage. False when the bytes are not kept.
bool keep_file(const std::string& path, const std::string& bytes);

// Brings the file `path` kept by keep_file up to date with what another copy of the program
// kept of it meanwhile, where the backend keeps files beyond the disk (the page's storage).
void refresh_kept_file(const std::string& path);
// Another copy of the program runs on the same files (another tab of the page).
bool another_copy_running();

// Writes the screen as an indexed PNG with the palette in force, each pixel a block of
// scale x scale (1 to kMaxScreenScale).
constexpr int kMaxScreenScale = 8;
bool save_screen_png(const std::string& path, int scale = 1);

// The --gif animation, written by closegraph, could not be written.
bool gif_write_failed();
// The --log file or a --shot image could not be written in this run.
bool output_failed();

// Writes out the log lines held back (they are also written at every wait for a key).
void flush_log();

}  // namespace platform
