// Text helpers: code page 437 literals written in UTF-8, and reading numbers from text.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// The Unicode character shown by each code page 437 byte (0x00 and the control codes by
// their graphic, as the screen font draws them).
extern const std::array<char32_t, 256> kCp437ToUnicode;

// Each byte mapped to its code page 437 graphic, in UTF-8 (for logs).
std::string cp437_to_utf8(std::string_view bytes);
// The same in two steps, for a caller writing many texts into one buffer: the size, then
// the bytes written at out, returning their end.
std::size_t cp437_utf8_size(std::string_view bytes) noexcept;
char* put_cp437_utf8(char* out, std::string_view bytes) noexcept;
// Each byte as the ISO 8859-1 character it is, in UTF-8 (the program's own files).
std::string latin1_to_utf8(std::string_view bytes);

// strtol as the program reads numbers: leading blanks, an optional sign, digits, 0 without
// digits; saturates to the 32-bit range instead of overflowing.
int32_t text_to_long(const char* text);
// The blanks text_to_long skips: those of the C locale's isspace.
bool is_blank(char c);
// The text as it is when it has at most `width` bytes; else its start, "..." and its end,
// `width` bytes in all (width at least 3).
std::string elide_middle(const std::string& text, std::size_t width);

namespace detail {
template <std::size_t N>
struct Utf8Literal {
  char chars[N]{};
  constexpr Utf8Literal(const char (&s)[N]) {
    for (std::size_t i = 0; i < N; ++i) chars[i] = s[i];
  }
};

constexpr char32_t kHighHalf[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF,
    0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA,
    0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557,
    0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559,
    0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4,
    0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0};

}  // namespace detail

// Decodes one UTF-8 character at pos and moves pos past it; malformed bytes give U+FFFD.
constexpr char32_t next_code_point(std::string_view text, std::size_t& pos) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char c0 = byte(pos);
  std::size_t len = 0;
  char32_t cp = 0;
  if (c0 < 0x80) {
    ++pos;
    return c0;
  } else if ((c0 & 0xE0) == 0xC0) {
    len = 2;
    cp = c0 & 0x1F;
  } else if ((c0 & 0xF0) == 0xE0) {
    len = 3;
    cp = c0 & 0x0F;
  } else if ((c0 & 0xF8) == 0xF0) {
    len = 4;
    cp = c0 & 0x07;
  } else {
    ++pos;
    return 0xFFFD;
  }
  if (pos + len > text.size()) {
    ++pos;
    return 0xFFFD;
  }
  for (std::size_t k = 1; k < len; ++k) {
    if ((byte(pos + k) & 0xC0) != 0x80) {
      ++pos;
      return 0xFFFD;
    }
    cp = (cp << 6) | (byte(pos + k) & 0x3F);
  }
  // An overlong form (another spelling of a shorter character), a surrogate or a code past
  // U+10FFFF is no character either.
  constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < kLeast[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++pos;
    return 0xFFFD;
  }
  pos += len;
  return cp;
}

// The code page 437 byte for a Unicode character, or -1 when there is none.
constexpr int unicode_to_cp437(char32_t c) {
  if (c < 0x80) return static_cast<int>(c);
  for (int h = 0; h < 128; ++h)
    if (detail::kHighHalf[h] == c) return 128 + h;
  return -1;
}

namespace detail {
template <Utf8Literal S>
struct Cp437Text {
  static constexpr std::size_t capacity = sizeof(S.chars);
  char bytes[capacity]{};
  constexpr Cp437Text() {
    std::size_t out = 0;
    const std::string_view text(S.chars, capacity);
    for (std::size_t i = 0; i < capacity && S.chars[i] != 0;) {
      const int code = unicode_to_cp437(next_code_point(text, i));
      if (code < 0) throw "character without a code page 437 byte";
      bytes[out++] = static_cast<char>(code);
    }
  }
};

template <Utf8Literal S>
inline constexpr Cp437Text<S> kCp437{};
}  // namespace detail

}  // namespace platform

// "Période unique"_cp is the zero-ended code page 437 text of the UTF-8 literal,
// converted at compile time.
template <platform::detail::Utf8Literal S>
constexpr const char* operator""_cp() {
  return platform::detail::kCp437<S>.bytes;
}
