// The key queue and the headless key script.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/input/keyboard.h"
#include "platform/input/script.h"
#include "platform/process/clock.h"
#include "platform/process/config.h"
#include "platform/process/ends.h"
#include "platform/session/session.h"
#include "tests/support/run.h"

namespace {

using platform::Key;

void headless(const std::string& script, const std::string& shot_dir = "") {
  platform::Config config;
  config.headless = true;
  config.keys_script = script;
  config.shot_dir = shot_dir;
  platform::configure(config);
}

// A code the way LitTouche builds it from the raw reads.
int read_code() {
  const int first = platform::read_key_raw();
  return first != 0 ? first : -platform::read_key_raw();
}

TEST(KeyQueue, HoldsFifteenKeysAndDropsRepeatsWhileOneWaits) {
  headless("");
  for (int i = 0; i < 20; ++i) platform::push_key(Key{static_cast<uint8_t>('a' + i), 0});
  std::string read;
  while (platform::key_waiting()) read += static_cast<char>(platform::read_key_raw());
  EXPECT_EQ(read, "abcdefghijklmno");

  platform::push_key(Key{0, 77}, true);  // a repeat into an empty queue is a key
  platform::push_key(Key{0, 77}, true);  // the next one waits behind it: dropped
  platform::push_key(Key{'+', 0});       // a fresh press is kept
  EXPECT_EQ(platform::read_key_raw(), 0);
  platform::push_key(Key{0, 77}, true);  // the second code is still to be read
  EXPECT_EQ(platform::read_key_raw(), 77);
  EXPECT_EQ(platform::read_key_raw(), '+');
  EXPECT_FALSE(platform::key_waiting());
}

TEST(KeyScript, StringsNowKeysAndTheEnd) {
  headless("\"a b\" now:Esc Ctrl+Right now:\"xy\" \xc3\xa9");
  EXPECT_FALSE(platform::key_waiting());  // keys are pressed at blocking waits only
  EXPECT_EQ(read_code(), 'a');
  EXPECT_FALSE(platform::key_waiting());
  EXPECT_EQ(read_code(), ' ');
  EXPECT_EQ(read_code(), 'b');
  EXPECT_TRUE(platform::key_waiting());  // Esc came with b
  EXPECT_EQ(read_code(), 27);
  EXPECT_FALSE(platform::key_waiting());
  EXPECT_EQ(read_code(), -116);
  EXPECT_EQ(read_code(), 'x');
  EXPECT_EQ(read_code(), 'y');
  EXPECT_EQ(read_code(), 130);
  EXPECT_THROW(platform::wait_for_key(), platform::WindowClosed);
  EXPECT_THROW(platform::read_key_raw(), platform::WindowClosed);
}

TEST(KeyScript, WaitsPassVirtualTimeUpToEachDeadline) {
  headless("x wait:2.5 y");
  EXPECT_EQ(platform::clock_ms(), 0);
  EXPECT_TRUE(platform::wait_for_key_until(1000));
  EXPECT_EQ(platform::read_key_raw(), 'x');
  EXPECT_FALSE(platform::wait_for_key_until(1000));
  EXPECT_EQ(platform::clock_ms(), 1000);
  EXPECT_FALSE(platform::wait_for_key_until(1750));
  EXPECT_EQ(platform::clock_seconds(), 1);
  EXPECT_EQ(platform::clock_hundredths(), 75);
  EXPECT_FALSE(platform::wait_for_key_until(1000));  // a deadline already passed
  platform::wait_for_key();                          // the rest of the wait, then y
  EXPECT_EQ(platform::clock_ms(), 2500);
  EXPECT_EQ(platform::read_key_raw(), 'y');
  EXPECT_THROW(platform::wait_for_key_until(99999), platform::WindowClosed);
  EXPECT_EQ(platform::clock_ms(), 2500);
}

TEST(KeyScript, BreakEndsAtOnce) {
  for (const char* script : {"Break", "Ctrl+C", "Ctrl+Break", "ctrl+c"}) {
    headless(std::string(script) + " Enter");
    EXPECT_THROW(platform::read_key_raw(), platform::BreakRequested) << script;
  }
  // Pressed right after a key: the program gets the key, then the break while it works.
  headless("Enter now:Ctrl+C Esc");
  EXPECT_EQ(platform::read_key_raw(), 13);
  EXPECT_THROW(platform::key_waiting(), platform::BreakRequested);
  EXPECT_THROW(platform::wait_for_key(), platform::BreakRequested);
}

TEST(KeyScript, MalformedScriptsAreRefused) {
  for (const char* script :
       {"\"abc", "now:a", "Enter wait:1 now:a", "wait:", "wait:x", "wait:1.2.3", "wait:-1", "Foo",
        "Ctrl+", "Ctrl+1", "Alt+Enter", "Ctrl+S", "Ctrl+G", "\xe2\x82\xac", "\"a\xe2\x82\xac\"",
        "now:", "Enter now: Esc",
        // Overlong forms of 'a', of '/', of 'é'; a surrogate; past U+10FFFF.
        "\xc1\xa1", "\"\xc0\xaf\"", "\xe0\x83\xa9", "\"\xf0\x80\x83\xa9\"", "\xed\xa0\x80",
        "\xf4\x90\x80\x80"})
    EXPECT_NE(platform::parse_key_script(script), "") << script;
  for (const char* script :
       {"", "  Enter\tEsc  ", "\"12 7\" Enter", "wait:0.5 wait:3", "\"\"", "Space + - . now:Space",
        "\"say \\\"hi\\\"\"", "\xc3\xa9", "\"\xc3\xa9\""})
    EXPECT_EQ(platform::parse_key_script(script), "") << script;
}

TEST(KeyScript, ShotAtEachBlockingWait) {
  const std::string dir = make_temp_dir() + "/shots";
  headless("a now:b c", dir);
  EXPECT_EQ(platform::read_key_raw(), 'a');  // wait 1
  EXPECT_EQ(platform::read_key_raw(), 'b');  // waiting: no wait
  platform::wait_for_key();                  // wait 2
  EXPECT_EQ(platform::read_key_raw(), 'c');
  EXPECT_THROW(platform::wait_for_key(), platform::WindowClosed);  // wait 3
  EXPECT_TRUE(std::filesystem::exists(dir + "/0001.png"));
  EXPECT_TRUE(std::filesystem::exists(dir + "/0003.png"));
  EXPECT_FALSE(std::filesystem::exists(dir + "/0004.png"));
  std::filesystem::remove_all(std::filesystem::path(dir).parent_path());
}

}  // namespace
