// The key table as the window and the script reach it: both give the same codes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backends/sdl/module/sdl_window.h"
#include "platform/input/keyboard.h"
#include "platform/input/keymap.h"
#include "platform/input/script.h"

namespace {

using platform::Key;
using platform::keymap::Action;

// Folds a key into one signed number so that a table row needs a single expected value. A nonzero
// ascii is returned as it is, and otherwise the scan code is negated: Enter gives 13, Up gives
// -72. The sign keeps Up (scan 72) apart from the letter H (character 72). When ascii is set the
// scan is ignored, so a wrong scan beside a right character passes unnoticed.
int code_of(Key key) {
  return key.ascii != 0 ? key.ascii : -key.scan;
}

// Being constant expressions, these can be joined inside a row: kCtrl | kShift is an int after
// promotion, and only a constant that fits may go into the uint16_t field within braces.
constexpr uint16_t kNone = KMOD_NONE, kShift = KMOD_LSHIFT, kCtrl = KMOD_LCTRL, kAlt = KMOD_LALT,
                   kRightAlt = KMOD_RALT, kNum = KMOD_NUM;

// One row serves two paths: sym, scancode and mod go to map_keydown, token goes to
// parse_key_script, and both results are held against the same action and code.
struct KeyRow {
  const char* token;  // the script's spelling, nullptr when the script has none
  // The key as the layout names it, the character itself for letters; it can disagree with
  // scancode, as in the 0x444 row, where the position of A yields 1.
  int32_t sym;
  SDL_Scancode scancode;
  uint16_t mod;
  Action action;
  // Written in the form code_of returns: positive for a character, negative for a scan code. Rows
  // with another action put 0 here and it is not compared.
  int code;  // for Action::Press
};

// A row with a token should expect Press or Break, since the script's result is not checked for
// other actions. Function keys are sampled at the ends of their runs because the codes jump: F1 to
// F10 end at -68, then F11 is -133. Ctrl with Shift gives the Alt code: Alt+F3 is -106, so F4
// follows at -107, and F12 gives -140 both ways.
const KeyRow kKeys[] = {
    {"Enter", SDLK_RETURN, SDL_SCANCODE_RETURN, kNone, Action::Press, 13},
    {nullptr, SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, kNum, Action::Press, 13},
    {"Esc", SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, kNone, Action::Press, 27},
    {"Backspace", SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, kNone, Action::Press, 8},
    {"Tab", SDLK_TAB, SDL_SCANCODE_TAB, kNone, Action::Press, 9},
    {"Up", SDLK_UP, SDL_SCANCODE_UP, kNone, Action::Press, -72},
    {"Shift+Up", SDLK_UP, SDL_SCANCODE_UP, kShift, Action::Press, -72},
    {"Ctrl+Up", SDLK_UP, SDL_SCANCODE_UP, kCtrl, Action::Press, -141},
    {"Alt+Up", SDLK_UP, SDL_SCANCODE_UP, kAlt, Action::Press, -152},
    {"Down", SDLK_DOWN, SDL_SCANCODE_DOWN, kNone, Action::Press, -80},
    {"Ctrl+Down", SDLK_DOWN, SDL_SCANCODE_DOWN, kCtrl, Action::Press, -145},
    {"Alt+Down", SDLK_DOWN, SDL_SCANCODE_DOWN, kAlt, Action::Press, -160},
    {"Left", SDLK_LEFT, SDL_SCANCODE_LEFT, kNone, Action::Press, -75},
    {"Ctrl+Left", SDLK_LEFT, SDL_SCANCODE_LEFT, kCtrl, Action::Press, -115},
    {"Alt+Left", SDLK_LEFT, SDL_SCANCODE_LEFT, kAlt, Action::Press, -155},
    {"Right", SDLK_RIGHT, SDL_SCANCODE_RIGHT, kNone, Action::Press, -77},
    {"Ctrl+Right", SDLK_RIGHT, SDL_SCANCODE_RIGHT, kCtrl, Action::Press, -116},
    {"Alt+Right", SDLK_RIGHT, SDL_SCANCODE_RIGHT, kAlt, Action::Press, -157},
    {"PgUp", SDLK_PAGEUP, SDL_SCANCODE_PAGEUP, kNone, Action::Press, -73},
    {"Ctrl+PgUp", SDLK_PAGEUP, SDL_SCANCODE_PAGEUP, kCtrl, Action::Press, -132},
    {"Shift+PgDn", SDLK_PAGEDOWN, SDL_SCANCODE_PAGEDOWN, kShift, Action::Press, -81},
    {"Ctrl+PgDn", SDLK_PAGEDOWN, SDL_SCANCODE_PAGEDOWN, kCtrl, Action::Press, -118},
    {"Home", SDLK_HOME, SDL_SCANCODE_HOME, kNone, Action::Press, -71},
    {"Ctrl+Home", SDLK_HOME, SDL_SCANCODE_HOME, kCtrl, Action::Press, -119},
    {"End", SDLK_END, SDL_SCANCODE_END, kNone, Action::Press, -79},
    {"Shift+End", SDLK_END, SDL_SCANCODE_END, kShift, Action::Press, -79},
    {"Ctrl+End", SDLK_END, SDL_SCANCODE_END, kCtrl, Action::Press, -117},
    {"Ins", SDLK_INSERT, SDL_SCANCODE_INSERT, kNone, Action::Press, -82},
    {"Del", SDLK_DELETE, SDL_SCANCODE_DELETE, kNone, Action::Press, -83},
    {"Shift+Del", SDLK_DELETE, SDL_SCANCODE_DELETE, kShift, Action::Press, -83},
    {"F1", SDLK_F1, SDL_SCANCODE_F1, kNone, Action::Press, -59},
    {"F10", SDLK_F10, SDL_SCANCODE_F10, kNone, Action::Press, -68},
    {"F11", SDLK_F11, SDL_SCANCODE_F11, kNone, Action::Press, -133},
    {"F12", SDLK_F12, SDL_SCANCODE_F12, kNone, Action::Press, -134},
    {"Shift+F1", SDLK_F1, SDL_SCANCODE_F1, kShift, Action::Press, -84},
    {"Shift+F10", SDLK_F10, SDL_SCANCODE_F10, kShift, Action::Press, -93},
    {"Shift+F11", SDLK_F11, SDL_SCANCODE_F11, kShift, Action::Press, -135},
    {"Shift+F12", SDLK_F12, SDL_SCANCODE_F12, kShift, Action::Press, -136},
    {"Ctrl+F1", SDLK_F1, SDL_SCANCODE_F1, kCtrl, Action::Press, -94},
    {"Ctrl+F10", SDLK_F10, SDL_SCANCODE_F10, kCtrl, Action::Press, -103},
    {"Ctrl+F11", SDLK_F11, SDL_SCANCODE_F11, kCtrl, Action::Press, -137},
    {"Ctrl+F12", SDLK_F12, SDL_SCANCODE_F12, kCtrl, Action::Press, -138},
    {"Alt+F1", SDLK_F1, SDL_SCANCODE_F1, kAlt, Action::Press, -104},
    {"Alt+F3", SDLK_F3, SDL_SCANCODE_F3, kAlt, Action::Press, -106},
    {"Alt+F10", SDLK_F10, SDL_SCANCODE_F10, kAlt, Action::Press, -113},
    {"Alt+F11", SDLK_F11, SDL_SCANCODE_F11, kAlt, Action::Press, -139},
    {"Alt+F12", SDLK_F12, SDL_SCANCODE_F12, kAlt, Action::Press, -140},
    {"Ctrl+Shift+F4", SDLK_F4, SDL_SCANCODE_F4, kCtrl | kShift, Action::Press, -107},
    {"Shift+Ctrl+F12", SDLK_F12, SDL_SCANCODE_F12, kCtrl | kShift, Action::Press, -140},
    {"Ctrl+E", 'e', SDL_SCANCODE_E, kCtrl, Action::Press, 5},
    {"Ctrl+a", 'a', SDL_SCANCODE_A, kCtrl, Action::Press, 1},
    {"Ctrl+Shift+Z", 'z', SDL_SCANCODE_Z, kCtrl | kShift, Action::Press, 26},
    {"Alt+E", 'e', SDL_SCANCODE_E, kAlt, Action::Press, -18},
    {"Alt+x", 'x', SDL_SCANCODE_X, kAlt, Action::Press, -45},
    {nullptr, 'e', SDL_SCANCODE_E, kRightAlt, Action::Press, -18},  // never the letter
    {"Alt+1", '1', SDL_SCANCODE_1, kAlt, Action::Press, -120},
    // A layout without Latin letters: the key's position decides.
    {nullptr, 0x444, SDL_SCANCODE_A, kCtrl, Action::Press, 1},
    // Keypad without NumLock: the cursor keys; with it the characters, '.' on every layout.
    {nullptr, SDLK_KP_8, SDL_SCANCODE_KP_8, kNone, Action::Press, -72},
    {nullptr, SDLK_KP_1, SDL_SCANCODE_KP_1, kNone, Action::Press, -79},
    {nullptr, SDLK_KP_PERIOD, SDL_SCANCODE_KP_PERIOD, kNone, Action::Press, -83},
    {nullptr, SDLK_KP_PERIOD, SDL_SCANCODE_KP_PERIOD, kNum, Action::Press, 46},
    {"Ctrl+C", 'c', SDL_SCANCODE_C, kCtrl, Action::Break, 0},
    {"Ctrl+Break", SDLK_PAUSE, SDL_SCANCODE_PAUSE, kCtrl, Action::Break, 0},
    {nullptr, SDLK_PAUSE, SDL_SCANCODE_PAUSE, kNone, Action::None, 0},
    {nullptr, SDLK_RETURN, SDL_SCANCODE_RETURN, kAlt, Action::FullScreen, 0},
    {nullptr, SDLK_PRINTSCREEN, SDL_SCANCODE_PRINTSCREEN, kNone, Action::SaveScreen, 0},
    {nullptr, 's', SDL_SCANCODE_S, kCtrl, Action::SaveScreen, 0},
    {nullptr, 'g', SDL_SCANCODE_G, kCtrl, Action::Record, 0},
};

TEST(KeyTable, WindowAndScriptGiveTheSameCodes) {
  for (const KeyRow& row : kKeys) {
    SCOPED_TRACE(row.token != nullptr ? row.token : SDL_GetScancodeName(row.scancode));
    const auto down = platform::sdl::map_keydown(row.sym, row.scancode, row.mod);
    // Expected even of plain Pause, whose action is None: the window takes the key although
    // nothing comes of it.
    EXPECT_TRUE(down.consumed);
    EXPECT_EQ(down.result.action, row.action);
    if (row.action == Action::Press) {
      EXPECT_EQ(code_of(down.result.key), row.code);
    }
    // Rows without a spelling stop here, after their window half has been checked.
    if (row.token == nullptr) continue;
    std::vector<platform::ScriptStep> steps;
    const std::string error = platform::parse_key_script(row.token, &steps);
    if (row.action == Action::Press) {
      ASSERT_EQ(error, "");
      // An ASSERT, because steps[0] on an empty vector would be undefined. Its failure leaves the
      // whole test, so the rows after it are not run.
      ASSERT_EQ(steps.size(), 1u);
      EXPECT_EQ(steps[0].kind, platform::ScriptStep::Kind::Press);
      EXPECT_EQ(code_of(steps[0].key), row.code);
    } else if (row.action == Action::Break) {
      ASSERT_EQ(error, "");
      ASSERT_EQ(steps.size(), 1u);
      EXPECT_EQ(steps[0].kind, platform::ScriptStep::Kind::Break);
    }
  }
}

// Covers the two halves of typing: the key press is left unconsumed, then the text is turned into
// codes. NumLock decides for keypad 8, which is consumed as Up without it in kKeys and left alone
// with it here.
TEST(KeyTable, CharactersComeAsTypedText) {
  // Plain characters and Shift leave the key press to the text that follows.
  const struct {
    int32_t sym;
    SDL_Scancode scancode;
    uint16_t mod;
  } typed[] = {{'e', SDL_SCANCODE_E, kNone},
               {'e', SDL_SCANCODE_E, kShift},
               {'=', SDL_SCANCODE_EQUALS, kShift},
               {SDLK_KP_PLUS, SDL_SCANCODE_KP_PLUS, kNum},
               {SDLK_KP_8, SDL_SCANCODE_KP_8, kNum}};
  // No SCOPED_TRACE here, so the scancode name is streamed into the failure message to tell which
  // entry broke.
  for (const auto& t : typed)
    EXPECT_FALSE(platform::sdl::map_keydown(t.sym, t.scancode, t.mod).consumed)
        << SDL_GetScancodeName(t.scancode);

  // Compared as a whole vector, so the order and the number of codes count as well as their
  // values.
  std::vector<int> codes;
  // The escapes spell UTF-8 bytes: two for each accented letter, three for the euro sign. Nine
  // characters go in and eight codes come out, and the final '!' shows that mapping carries on
  // after the dropped one. A hex escape swallows every hex digit that follows, so a digit or a
  // letter from a to f cannot be put straight after one.
  for (Key key : platform::keymap::map_text("+-.aZ\xc3\xa9\xc3\xa0\xe2\x82\xac!"))
    codes.push_back(code_of(key));
  // é 130, à 133; the euro sign has no code page 437 byte and is dropped.
  EXPECT_EQ(codes, (std::vector<int>{43, 45, 46, 97, 90, 130, 133, 33}));
}

}  // namespace
