// What a screen says and waits for, for a page that shows it beside the canvas: the texts
// drawn since the screen was cleared, the kind of key the screen waits for, and what it
// said through the page's channel (channel.h).
#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace platform {

// Keys: a screen with keys of its own (the plan, the edit mode, a dialog). AnyKey: a page
// that any key closes (a tap is Enter). Portrait: the screen the pointer points on. Every
// clearing of the screen is Keys until the screen says otherwise.
enum class ScreenKind { Keys, AnyKey, Portrait };
void set_screen_kind(ScreenKind kind);
ScreenKind screen_kind();

// Texts are kept only while tracking is on (the page turns it on): a text drawn over
// another's place replaces it, a run of full blocks erases, clearing forgets them all.
void track_screen_texts(bool on);
// The texts on show in reading order (top to bottom, then left to right), in UTF-8, each
// followed by a newline (none holds one).
std::string screen_texts_lines();

namespace screen_text {
// What a screen copy keeps of them (graphics.h's ScreenCopy), so that a screen put back is
// told as it was.
struct Saved;
std::shared_ptr<const Saved> save();
void restore(const std::shared_ptr<const Saved>& saved);
// The graphics' calls.
void cleared();
void drawn(int x, int y, const char* bytes);
// The console's, after the texts drawn: its prompts and messages since the last clearing.
void console_written(const char* bytes);
void reset();
}  // namespace screen_text

}  // namespace platform
