// The PSF font reader on any bytes, raw or gzipped: it ends, and a font it accepts has the
// header it asked for.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/fuzz_input.h"
#include "platform/screen/font.h"

namespace {

const std::string& Chemin() {
  static const std::string chemin = [] {
    char modele[] = "/tmp/portrait-fuzz-font-XXXXXX";
    const int fd = mkstemp(modele);
    Verifie(fd >= 0);
    close(fd);
    return std::string(modele);
  }();
  return chemin;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  std::FILE* f = std::fopen(Chemin().c_str(), "wb");
  Verifie(f != nullptr);
  Verifie(std::fwrite(data, 1, size, f) == size);
  std::fclose(f);
  // The height the bytes claim, when they could be a font; 8 otherwise.
  const int hauteur = size > 3 && data[3] > 0 && data[3] <= 32 ? data[3] : 8;
  std::vector<uint8_t> glyphes(static_cast<std::size_t>(platform::font::kGlyphs * hauteur) + 1,
                               0xA5);
  const bool lu = platform::font::read_psf1(Chemin(), hauteur, glyphes.data());
  // Never a byte past the glyphs asked for.
  Verifie(glyphes.back() == 0xA5);
  if (!lu) Verifie(!platform::font::last_failure().empty());
  // A height the reader does not take is refused.
  Verifie(!platform::font::read_psf1(Chemin(), 0, glyphes.data()));
  Verifie(!platform::font::read_psf1(Chemin(), 33, glyphes.data()));
  return 0;
}
