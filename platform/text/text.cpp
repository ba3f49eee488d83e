#include "platform/text/text.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

namespace platform {

namespace {

// 0x00 draws as a blank, so it reads as a space (a zero byte never reaches the log anyway);
// the other control codes read as the graphics the screen font draws for them.
constexpr char32_t kControlGlyphs[32] = {
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,  // 0x00
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,  // 0x08
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,  // 0x10
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,  // 0x18
};

std::size_t utf8_length(char32_t c) {
  return c < 0x80 ? 1 : c < 0x800 ? 2 : 3;
}

char* put_utf8(char* out, char32_t c) {
  if (c < 0x80) {
    *out++ = static_cast<char>(c);
  } else if (c < 0x800) {
    *out++ = static_cast<char>(0xC0 | (c >> 6));
    *out++ = static_cast<char>(0x80 | (c & 0x3F));
  } else {
    *out++ = static_cast<char>(0xE0 | (c >> 12));
    *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    *out++ = static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

}  // namespace

bool is_blank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

constexpr std::array<char32_t, 256> kCp437ToUnicode = [] {
  std::array<char32_t, 256> table{};
  for (std::size_t i = 0; i < 32; ++i) table[i] = kControlGlyphs[i];
  for (std::size_t i = 32; i < 127; ++i) table[i] = static_cast<char32_t>(i);
  table[127] = 0x2302;  // ⌂
  for (std::size_t i = 0; i < 128; ++i) table[128 + i] = detail::kHighHalf[i];
  return table;
}();

// Sized first, then written in place: no call a character, which in the page's build (a call
// that may throw, made while a string waits to be destroyed) goes through the browser.
std::string cp437_to_utf8(std::string_view bytes) {
  std::string out(cp437_utf8_size(bytes), '\0');
  put_cp437_utf8(out.data(), bytes);
  return out;
}

std::size_t cp437_utf8_size(std::string_view bytes) noexcept {
  std::size_t size = 0;
  for (const char b : bytes) size += utf8_length(kCp437ToUnicode[static_cast<unsigned char>(b)]);
  return size;
}

char* put_cp437_utf8(char* out, std::string_view bytes) noexcept {
  for (const char b : bytes) out = put_utf8(out, kCp437ToUnicode[static_cast<unsigned char>(b)]);
  return out;
}

std::string latin1_to_utf8(std::string_view bytes) {
  std::size_t size = 0;
  for (const char b : bytes) size += utf8_length(static_cast<unsigned char>(b));
  std::string out(size, '\0');
  char* end = out.data();
  for (const char b : bytes) end = put_utf8(end, static_cast<unsigned char>(b));
  return out;
}

std::string elide_middle(const std::string& text, std::size_t width) {
  if (text.size() <= width) return text;
  const std::size_t head = (width - 3) / 2, tail = width - 3 - head;
  return text.substr(0, head) + "..." + text.substr(text.size() - tail);
}

int32_t text_to_long(const char* text) {
  if (text == nullptr) return 0;
  const char* p = text;
  while (is_blank(*p)) ++p;
  bool negative = false;
  if (*p == '+' || *p == '-') {
    negative = *p == '-';
    ++p;
  }
  // Past 2^31 the value only saturates, so stop growing it there.
  constexpr int64_t kCeiling = int64_t{1} << 31;
  int64_t value = 0;
  for (; *p >= '0' && *p <= '9'; ++p)
    if (value < kCeiling) value = value * 10 + (*p - '0');
  if (negative) value = -value;
  if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

}  // namespace platform
