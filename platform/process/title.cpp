#include "platform/process/title.h"

#include <algorithm>
#include <vector>

#include "platform/backend.h"
#include "platform/process/clock.h"

namespace platform {

namespace {
// The window's title and its parts: one window per process.
// The program's name until it names its screens and screenshots.
constexpr const char* kCaption = "Portrait";
constexpr const char* kStem = "portrait";
std::string g_stem = kStem;
std::string g_caption = kCaption;
std::string g_title = "Portrait";
std::string g_recording_note;
// The title's own words, in the language of the screens: the program's to give.
std::string g_saved_words;
std::string g_not_saved_words;

struct NotSaved {
  std::string file;
  bool image;
};
// The files whose last write failed, in the order they failed.
std::vector<NotSaved> g_not_saved;
// The screenshot just written, named in the title for a few seconds.
constexpr int64_t kSavedNoteMs = 3000;
std::string g_saved;
int64_t g_saved_until = 0;
// A note of a write that went otherwise than usual, shown as long.
std::string g_note;
int64_t g_note_until = 0;
// Words the title ends with until they are set again (the program's hint).
std::string g_hint;

void update_title() {
  g_title = g_caption + g_recording_note;
  if (!g_saved.empty()) g_title += g_saved_words + g_saved;
  g_title += g_note;
  for (std::size_t i = 0; i < g_not_saved.size(); ++i)
    g_title += (i == 0 ? g_not_saved_words : ", ") + g_not_saved[i].file;
  if (backend::current().title_hints()) g_title += g_hint;
  backend::current().set_title(g_title);
}
}  // namespace

void set_title_note_words(const std::string& saved, const std::string& not_saved) {
  g_saved_words = saved;
  g_not_saved_words = not_saved;
}

void reset_title() {
  g_stem = kStem;
  g_caption = kCaption;
  g_recording_note.clear();
  g_not_saved.clear();
  g_saved.clear();
  g_note.clear();
  g_hint.clear();
  g_saved_words.clear();
  g_not_saved_words.clear();
}

void set_caption(const std::string& caption) {
  g_caption = caption;
  update_title();
}

void set_screenshot_stem(const std::string& stem) {
  g_stem = stem;
}

void refresh_title() {
  update_title();
}

void set_recording_note(const std::string& note) {
  g_recording_note = note;
}

void note_screenshot(const std::string& name, int64_t now_ms) {
  g_saved = name;
  g_saved_until = now_ms + kSavedNoteMs;
  update_title();
}

void note_in_title(const std::string& note, int64_t now_ms) {
  g_note = note;
  g_note_until = now_ms + kSavedNoteMs;
  update_title();
}

void expire_title_note() {
  const int64_t now = calendar_clock_ms();
  const bool saved = !g_saved.empty() && now >= g_saved_until;
  const bool note = !g_note.empty() && now >= g_note_until;
  if (saved) g_saved.clear();
  if (note) g_note.clear();
  if (saved || note) update_title();
}

void show_title_note(const std::string& words) {
  note_in_title(words, calendar_clock_ms());
}

int64_t title_note_due_ms() {
  if (!g_saved.empty() && !g_note.empty()) return std::min(g_saved_until, g_note_until);
  if (!g_saved.empty()) return g_saved_until;
  return g_note.empty() ? -1 : g_note_until;
}

void set_title_hint(const std::string& words) {
  if (words == g_hint) return;
  g_hint = words;
  update_title();
}

const std::string& window_title() {
  return g_title;
}

void note_written(const std::string& file, bool ok, bool image) {
  std::erase_if(g_not_saved,
                [&](const NotSaved& n) { return n.file == file || (ok && image && n.image); });
  if (!ok) g_not_saved.push_back({file, image});
  update_title();
}

const std::string& screenshot_stem() {
  return g_stem;
}

}  // namespace platform
