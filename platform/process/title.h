// The window's title: the screen's caption, the recording under way, the screenshot just
// saved and the files not saved.
#pragma once
#include <cstdint>
#include <string>

namespace platform {

// The screen's caption, made by the program: the title's start (UTF-8), "Portrait" until one
// is given.
void set_caption(const std::string& caption);
// The name, without its extension, of the screenshots saved with PrintScreen or Ctrl+S and of
// the window's recordings: STEM.png, or STEM-1.png, STEM-2.png ... when it is taken;
// "portrait" until one is given.
void set_screenshot_stem(const std::string& stem);
// The words the title puts before the screenshot just saved and before the files not saved
// (UTF-8); none until they are set, and again from configure on.
void set_title_note_words(const std::string& saved, const std::string& not_saved);
// Words (UTF-8) the title shows after the caption for a few seconds, as it shows the name of
// a screenshot just saved.
void show_title_note(const std::string& words);
// Words (UTF-8) the title ends with until they are set again; empty for none (where the
// backend shows hints: title_hints).
void set_title_hint(const std::string& words);
// The window's title as it stands (the screen's caption, and the files not saved).
const std::string& window_title();

// Inside the platform layer.
// Forgets the caption, the notes and the files not saved (configure's); the title is set at
// the next refresh.
void reset_title();
// Sets the title again from the caption and the notes.
void refresh_title();
// What the title says of the recording under way (empty when none); shown at the next
// refresh.
void set_recording_note(const std::string& note);
// The screenshot just saved: the title names it for a few seconds from now_ms (calendar
// time).
void note_screenshot(const std::string& name, int64_t now_ms);
// A note after the title for as long as the screenshot's name, from now_ms (calendar time).
void note_in_title(const std::string& note, int64_t now_ms);
// Drops the screenshot's name and the note from the title once their few seconds are over.
void expire_title_note();
// When the title's note is next due to go (calendar clock), -1 when none is shown.
int64_t title_note_due_ms();
// A write of `file` went (ok) or did not: the title names the files not saved, until a later
// write of it succeeds; an image's failure is cleared by any later image written.
void note_written(const std::string& file, bool ok, bool image);
// The stem of the screenshots' names (set_screenshot_stem).
const std::string& screenshot_stem();

}  // namespace platform
