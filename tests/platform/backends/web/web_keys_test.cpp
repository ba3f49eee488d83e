// The web page's keyboard events reach the same codes as the script's words.
#include "platform/backends/web/keys/web_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/script.h"

namespace {

using platform::keymap::Action;

constexpr int kShift = 1, kCtrl = 2, kAlt = 4, kAltGraph = 8, kMeta = 16;

struct EventRow {
  const char* token;  // the script's spelling, nullptr when the script has none
  const char* key;
  const char* code;
  int mods;
  Action action;
  int key_code;  // for Action::Press
  bool prevent;  // the browser's own meaning is dropped
};

const EventRow kEvents[] = {
    {"Enter", "Enter", "Enter", 0, Action::Press, 13, true},
    {nullptr, "Enter", "NumpadEnter", 0, Action::Press, 13, true},
    {"Esc", "Escape", "Escape", 0, Action::Press, 27, true},
    {"Tab", "Tab", "Tab", 0, Action::Press, 9, true},
    {"Backspace", "Backspace", "Backspace", 0, Action::Press, 8, true},
    {"Up", "ArrowUp", "ArrowUp", 0, Action::Press, -72, true},
    {"Ctrl+Right", "ArrowRight", "ArrowRight", kCtrl, Action::Press, -116, true},
    {"Alt+Left", "ArrowLeft", "ArrowLeft", kAlt, Action::Press, -155, true},
    {"Ctrl+Down", "Down", "ArrowDown", kCtrl, Action::Press, -145, true},
    {"PgUp", "PageUp", "PageUp", 0, Action::Press, -73, true},
    // Chromium keeps Ctrl+PgUp/PgDn: Alt+Shift+PgUp/PgDn give their codes.
    {"Ctrl+PgUp", "PageUp", "PageUp", kAlt | kShift, Action::Press, -132, true},
    {"Ctrl+PgDn", "PageDown", "PageDown", kAlt | kShift, Action::Press, -118, true},
    {"End", "End", "End", 0, Action::Press, -79, true},
    {"Ins", "Insert", "Insert", 0, Action::Press, -82, true},
    {"Del", "Delete", "Delete", 0, Action::Press, -83, true},
    {"F1", "F1", "F1", 0, Action::Press, -59, true},
    {"F5", "F5", "F5", 0, Action::Press, -63, true},
    {"Shift+F1", "F1", "F1", kShift, Action::Press, -84, true},
    {"Ctrl+F12", "F12", "F12", kCtrl, Action::Press, -138, true},
    {"Alt+F3", "F3", "F3", kAlt, Action::Press, -106, true},
    {"Ctrl+Shift+F4", "F4", "F4", kCtrl | kShift, Action::Press, -107, true},
    {"e", "e", "KeyE", 0, Action::Press, 'e', true},
    {"E", "E", "KeyE", kShift, Action::Press, 'E', true},
    {"+", "+", "Equal", kShift, Action::Press, '+', true},
    {".", ".", "Period", 0, Action::Press, '.', true},
    {"Space", " ", "Space", 0, Action::Press, ' ', true},
    {nullptr, "\xc3\xa9", "Digit2", 0, Action::Press, 130, true},  // é on a French layout
    {"Ctrl+E", "e", "KeyE", kCtrl, Action::Press, 5, true},
    {"Ctrl+e", "E", "KeyE", kCtrl | kShift, Action::Press, 5, true},
    {"Alt+x", "x", "KeyX", kAlt, Action::Press, -45, true},
    // The letter the layout gives, as in the window; the key's place when it gives none.
    {"Alt+a", "a", "KeyQ", kAlt, Action::Press, -30, true},
    {"Alt+1", "&", "Digit1", kAlt, Action::Press, -120, true},
    {"Ctrl+a", "\xd1\x84", "KeyA", kCtrl, Action::Press, 1, false},
    // Ctrl with letters of no use to the program stays the browser's.
    {"Ctrl+R", "r", "KeyR", kCtrl, Action::Press, 18, false},
    // AltGr types its character.
    {nullptr, "@", "Digit0", kCtrl | kAlt | kAltGraph, Action::Press, '@', true},
    // The keypad's decimal key is '.' whatever the layout prints; Delete without NumLock.
    {nullptr, ",", "NumpadDecimal", 0, Action::Press, '.', true},
    {nullptr, "Delete", "NumpadDecimal", 0, Action::Press, -83, true},
    {"Ctrl+C", "c", "KeyC", kCtrl, Action::Break, 0, true},
    {"Ctrl+Break", "Cancel", "Pause", kCtrl, Action::Break, 0, true},
    {nullptr, "Pause", "Pause", 0, Action::None, 0, false},
    {nullptr, "Enter", "Enter", kAlt, Action::FullScreen, 0, true},
    {nullptr, "s", "KeyS", kCtrl, Action::SaveScreen, 0, true},
    // The page records too: Ctrl+G is the program's, not the browser's search.
    {nullptr, "g", "KeyG", kCtrl, Action::Record, 0, true},
    {nullptr, "PrintScreen", "PrintScreen", 0, Action::SaveScreen, 0, true},
    {nullptr, "c", "KeyC", kMeta, Action::None, 0, false},
    {nullptr, "Shift", "ShiftLeft", kShift, Action::None, 0, false},
    {nullptr, "Dead", "BracketLeft", 0, Action::None, 0, false},
    {nullptr, "\xe2\x82\xac", "KeyE", kAltGraph, Action::None, 0, false},  // no CP437 byte
};

int code_of(platform::Key key) {
  return key.ascii != 0 ? key.ascii : -key.scan;
}

TEST(WebKeys, PageAndScriptGiveTheSameCodes) {
  for (const EventRow& row : kEvents) {
    SCOPED_TRACE(std::string(row.key) + " " + row.code + " mods " + std::to_string(row.mods));
    platform::web::KeyEvent event;
    event.key = row.key;
    event.code = row.code;
    event.shift = (row.mods & kShift) != 0;
    event.ctrl = (row.mods & kCtrl) != 0;
    event.alt = (row.mods & kAlt) != 0;
    event.alt_graph = (row.mods & kAltGraph) != 0;
    event.meta = (row.mods & kMeta) != 0;
    const platform::web::Translated t = platform::web::translate(event);
    EXPECT_EQ(t.result.action, row.action);
    EXPECT_EQ(t.prevent_default, row.prevent);
    if (row.action == Action::Press) {
      EXPECT_EQ(code_of(t.result.key), row.key_code);
    }
    if (row.token == nullptr) continue;
    std::vector<platform::ScriptStep> steps;
    ASSERT_EQ(platform::parse_key_script(row.token, &steps), "") << row.token;
    ASSERT_EQ(steps.size(), 1u);
    if (row.action == Action::Press) {
      EXPECT_EQ(steps[0].kind, platform::ScriptStep::Kind::Press);
      EXPECT_EQ(code_of(steps[0].key), row.key_code);
    } else {
      EXPECT_EQ(steps[0].kind, platform::ScriptStep::Kind::Break);
    }
  }
}

}  // namespace
