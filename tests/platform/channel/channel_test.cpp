// The page's channel: what is said comes out as JSON the page can parse, by name.
#include "platform/channel/channel.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace platform;

TEST(Channel, JsonStrings) {
  struct Cas {
    std::string texte, json;
  };
  const Cas cas[] = {
      {"", "\"\""},
      {"0,(032967)", "\"0,(032967)\""},
      {"a\"b\\c", "\"a\\\"b\\\\c\""},
      {"ligne\nsuivante\t\x01", "\"ligne\\u000asuivante\\u0009\\u0001\""},
      {"\x7F", "\"\\u007f\""},
      {"\xC3\xA9t\xC3\xA9", "\"\xC3\xA9t\xC3\xA9\""},
  };
  for (const Cas& c : cas) EXPECT_EQ(channel::json_string(c.texte), c.json) << c.texte;
}

TEST(Channel, SaidByNameNumbersAndStrings) {
  channel::set_said({});
  channel::say("number", 1013);
  channel::say("link", "1013,170");
  channel::say("number", -61);  // said again: the newer value
  EXPECT_EQ(channel::said_json(), "{\"link\":\"1013,170\",\"number\":-61}");
  channel::set_said({});
  EXPECT_EQ(channel::said_json(), "{}");
}

}  // namespace
