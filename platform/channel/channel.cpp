#include "platform/channel/channel.h"

#include <cstdio>
#include <utility>

namespace platform::channel {

namespace {

// One screen, one page beside it: one channel per process.
Said g_said;
bool g_listening = false;
bool g_requested = false;
std::string g_request;

}  // namespace

void say(const std::string& name, const std::string& value) {
  g_said[name] = json_string(value);
}

void say(const std::string& name, int64_t value) {
  g_said[name] = std::to_string(value);
}

std::string said_json() {
  std::string out = "{";
  for (const auto& [name, value] : g_said) {
    if (out.size() > 1) out += ',';
    out += json_string(name);
    out += ':';
    out += value;
  }
  out += '}';
  return out;
}

void listen(bool on) {
  g_listening = on;
}

bool listening() {
  return g_listening;
}

void request(const std::string& text) {
  g_requested = true;
  g_request = text;
}

bool take_request(std::string& text) {
  if (!g_requested) return false;
  g_requested = false;
  text = std::move(g_request);
  g_request.clear();
  return true;
}

bool request_pending() {
  return g_requested;
}

std::string json_string(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (u < 0x20 || u == 0x7F) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", u);
      out += escaped;
    } else {
      out += c;
    }
  }
  out += '"';
  return out;
}

const Said& said() {
  return g_said;
}

void set_said(Said said) {
  g_said = std::move(said);
}

}  // namespace platform::channel
