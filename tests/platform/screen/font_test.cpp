/*
 * Checks the 8x8 and 8x16 glyph tables against the console-data files they come from, and what
 * starting graphics reports when one of those files cannot be used. The expected glyphs are read
 * straight through zlib, so a mistake in the platform's reader cannot hide itself. The failure
 * tests fill a temporary folder with copies of the real files, spoil or leave out one, and point
 * font_dir at it. They then call configure before initgraph, so that the new folder is the one
 * read, and look at graphresult and its message.
 */
#include "platform/screen/font.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/process/config.h"
#include "platform/session/session.h"
#include "tests/support/headless.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

// The glyphs of a console-data font, read here independently of the platform code.
std::vector<uint8_t> glyphs_of(const std::string& name, int height) {
  // A 4-byte header comes before 256 glyphs of one byte per row, so an 8x16 font takes 4 + 256 *
  // 16 = 4100 bytes. The header is cut off on return, which puts the glyph of a code at code *
  // height.
  std::vector<uint8_t> data(4 + 256 * static_cast<std::size_t>(height));
  gzFile f = gzopen((config_headless("", "").font_dir + "/" + name).c_str(), "rb");
  // ASSERT_ macros need a function returning void, hence EXPECT and an explicit return of an empty
  // vector, which the caller asserts against.
  EXPECT_NE(f, nullptr) << name;
  if (f == nullptr) return {};
  EXPECT_EQ(gzread(f, data.data(), static_cast<unsigned>(data.size())),
            static_cast<int>(data.size()));
  gzclose(f);
  return {data.begin() + 4, data.end()};
}

// A failed ASSERT here leaves this function only; the calling test goes on.
void write_gz(const std::string& path, const std::string& bytes) {
  gzFile f = gzopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  gzwrite(f, bytes.data(), static_cast<unsigned>(bytes.size()));
  gzclose(f);
}

}  // namespace

class Font : public HeadlessTest {};

TEST_F(Font, IsCodePage865WithThe437GlyphsOfCodePage850AtThreeCodes) {
  const struct {
    int height;
    const uint8_t* font;
  } sizes[] = {{8, font8x8()}, {16, font8x16()}};
  for (const auto& s : sizes) {
    const std::string size = "8x" + std::to_string(s.height);
    const auto cp865 = glyphs_of("cp865-" + size + ".psf.gz", s.height);
    const auto cp850 = glyphs_of("cp850-" + size + ".psf.gz", s.height);
    ASSERT_FALSE(cp865.empty());
    ASSERT_FALSE(cp850.empty());
    // Each pair is the code in the finished font, then the code in page 850 that supplies its
    // glyph: 0x9B shows what page 850 has at 0xBD.
    const std::pair<int, int> patched[] = {{0x9B, 0xBD}, {0x9D, 0xBE}, {0xAF, 0xAF}};  // ¢ ¥ »
    for (int code = 0; code < 256; ++code) {
      const uint8_t* source = &cp865[code * s.height];
      for (auto [to, from] : patched)
        if (code == to) {
          source = &cp850[from * s.height];
          // If both pages drew this code alike, the comparison below would pass without the
          // replacement, so the two glyphs must differ first.
          EXPECT_NE(
              std::vector<uint8_t>(source, source + s.height),
              std::vector<uint8_t>(&cp865[code * s.height], &cp865[code * s.height] + s.height))
              << "code " << code << " should differ from code page 865";
        }
      EXPECT_EQ(std::vector<uint8_t>(source, source + s.height),
                std::vector<uint8_t>(s.font + code * s.height, s.font + (code + 1) * s.height))
          << size << " code " << code;
    }
  }
}

TEST(FontFailure, AMissingOrBadFileIsAGraphicsFailureNamingItAndItsPackage) {
  const std::string real = config_headless("", "").font_dir;
  const std::string header8 = std::string("\x36\x04\x00\x08", 4);
  // The last three rows are a full-length file with another header, a 16-row font under an 8-row
  // name (4096 = 256 * 16), and 1000 glyph bytes where 2048 are due.
  const struct {
    const char* broken;   // the file made bad
    std::string content;  // its gzipped bytes; empty: the file is absent
  } cases[] = {
      {"cp865-8x8.psf.gz", ""},
      {"cp850-8x8.psf.gz", ""},
      {"cp865-8x16.psf.gz", ""},
      {"cp850-8x16.psf.gz", ""},
      {"cp865-8x8.psf.gz", std::string("\x72\xB5\x4A\x86", 4) + std::string(2048, '\0')},
      {"cp865-8x8.psf.gz", std::string("\x36\x04\x00\x10", 4) + std::string(4096, '\0')},
      {"cp850-8x8.psf.gz", header8 + std::string(1000, '\0')},  // cut short
  };
  for (const auto& c : cases) {
    const std::string dir = make_temp_dir();
    // The other three files stay good, so the path in the message can only come from the spoiled
    // one.
    for (const char* name :
         {"cp865-8x8.psf.gz", "cp850-8x8.psf.gz", "cp865-8x16.psf.gz", "cp850-8x16.psf.gz"})
      if (std::string(name) != c.broken) fs::copy_file(real + "/" + name, dir + "/" + name);
    if (!c.content.empty()) write_gz(dir + "/" + c.broken, c.content);

    Config config = config_headless("", "");
    config.font_dir = dir;
    configure(config);
    initgraph();
    EXPECT_EQ(graphresult(), grFontMissing) << c.broken;
    const std::string message = grapherrormsg(graphresult());
    EXPECT_NE(message.find(dir + "/" + c.broken), std::string::npos) << message;
    EXPECT_NE(message.find("console-data"), std::string::npos) << message;
    fs::remove_all(dir);
  }
}

TEST(FontFailure, OtherCausesAreNamedAndAFifoIsNotWaitedOn) {
  const std::string real = config_headless("", "").font_dir;
  const std::string dir = make_temp_dir();
  // The fourth file, cp865-8x8, is left out so that each part of the test can put its own thing at
  // that path.
  for (const char* name : {"cp850-8x8.psf.gz", "cp865-8x16.psf.gz", "cp850-8x16.psf.gz"})
    fs::copy_file(real + "/" + name, dir + "/" + name);
  Config config = config_headless("", "");
  config.font_dir = dir;
  const auto message = [&] {
    configure(config);
    initgraph();
    EXPECT_EQ(graphresult(), grFontMissing);
    return std::string(grapherrormsg(graphresult()));
  };
  // A FIFO without a writer would block an open for reading for ever.
  ASSERT_EQ(mkfifo((dir + "/cp865-8x8.psf.gz").c_str(), 0600), 0);
  EXPECT_EQ(message(),
            "cannot read the font file " + dir + "/cp865-8x8.psf.gz: not a regular file");
  fs::remove(dir + "/cp865-8x8.psf.gz");
  fs::copy_file(real + "/cp865-8x8.psf.gz", dir + "/cp865-8x8.psf.gz");
  {
    // No descriptor left: the first font cannot be opened.
    const int next = dup(0);
    ASSERT_GE(next, 0);
    close(next);
    struct rlimit before {};
    getrlimit(RLIMIT_NOFILE, &before);
    struct rlimit limit = before;
    // Only the soft limit goes down, so the process may raise it again without privileges.
    limit.rlim_cur = static_cast<rlim_t>(next);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &limit), 0);
    const std::string told = message();
    // Put the limit back before the check and remove_all, which needs a descriptor to read the
    // folder.
    setrlimit(RLIMIT_NOFILE, &before);
    EXPECT_EQ(told, "cannot read the font file " + dir + "/cp865-8x8.psf.gz: Too many open files");
  }
  fs::remove_all(dir);
}

TEST(FontFailure, TheNoDisplayMessageNamesTheHeadlessOption) {
  EXPECT_NE(std::string(grapherrormsg(grNoDisplay)).find("--headless"), std::string::npos);
}
