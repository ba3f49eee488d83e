#include "common/screen/screen.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "common/screen/textes.h"
#include "platform/console/console.h"
#include "platform/input/keyboard.h"
#include "platform/process/bell.h"
#include "platform/process/config.h"
#include "platform/process/ends.h"
#include "platform/process/title.h"
#include "platform/screen/graphics.h"
#include "platform/session/session.h"

namespace {

// Whether the screen is in graphics mode: one screen per process, switched by the start and
// end sequences and the console pages in between.
bool graphique_actif = false;

constexpr int16_t kPaletteDepart[16] = {0, 54, 54, 9, 36, 38, 7, 0, 0, 4, 4, 4, 58, 7, 7, 62};

// Formats into a buffer of 128 bytes, then draws at x, or at the x that `place` gives for
// the formatted text.
void TexteFormate(int (*place)(const char*), int x, int y, const char* format, va_list arguments) {
  char tampon[128];
  std::vsnprintf(tampon, sizeof tampon, format, arguments);
  platform::outtextxy(place != nullptr ? place(tampon) : x, y, tampon);
}

}  // namespace

void OuvreGraphique() {
  if (graphique_actif) return;
  platform::initgraph();
  const int code = platform::graphresult();
  if (code != platform::grOk) {
    const char* message = platform::grapherrormsg(code);
    platform::console_printf(Txt().erreur_graphique, message);
    std::fprintf(stderr, Txt().erreur_graphique, message);
    // Without a window there is no keyboard to wait on; a key script still answers.
    if (platform::config().headless) {
      try {
        platform::read_key_raw();
      } catch (const platform::WindowClosed&) {
      }
    }
    throw FinProgramme{1};
  }
  PaletteDepart();
  graphique_actif = true;
}

void FermeGraphique() {
  platform::close_run();
  graphique_actif = false;
}

int16_t LitTouche() {
  const int code = platform::read_key_raw();
  if (code == 0) return static_cast<int16_t>(-platform::read_key_raw());
  return static_cast<int16_t>(code);
}

void AttendTouche() {
  platform::wait_for_key();
  if (platform::read_key_raw() == 0) platform::read_key_raw();
}

void ChargePalette(const int16_t table[16]) {
  platform::palettetype record{};
  record.size = 15;
  record.colors[0] = 0;
  // Value i goes to colour i + 1: the last value falls past the record and is dropped.
  for (int i = 0; i + 1 < 16; ++i) record.colors[i + 1] = static_cast<signed char>(table[i]);
  platform::setallpalette(&record);
}

void PaletteDepart() {
  ChargePalette(kPaletteDepart);
}

int XCentre(const char* texte) {
  const int longueur = static_cast<int>(std::strlen(texte));
  return 8 * (40 - longueur / 2) + 1;
}

int XDroite(const char* texte) {
  const int longueur = static_cast<int>(std::strlen(texte));
  return 8 * (80 - longueur);
}

void Texte(int x, int y, const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  TexteFormate(nullptr, x, y, format, arguments);
  va_end(arguments);
}

void TexteCentre(int y, const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  TexteFormate(XCentre, 0, y, format, arguments);
  va_end(arguments);
}

std::string Formate(const char* format, ...) {
  char tampon[128];
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(tampon, sizeof tampon, format, arguments);
  va_end(arguments);
  return tampon;
}

void TexteDroite(int y, const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  TexteFormate(XDroite, 0, y, format, arguments);
  va_end(arguments);
}

void Efface(int y, int largeur) {
  char gomme[81];
  const int n = largeur < 0 ? 0 : largeur > 80 ? 80 : largeur;
  std::memset(gomme, 219, static_cast<std::size_t>(n));
  gomme[n] = 0;
  platform::setcolor(COULEUR_FOND);
  platform::outtextxy(X_GAUCHE, y, gomme);
}

// The console bell character, sounded without drawing anything.
void Bip() {
  platform::bell();
}

void TitrePaire(int32_t n, int32_t b, const std::string& ecran) {
  platform::set_screenshot_stem("portrait-" + std::to_string(n) + "-" + std::to_string(b));
  const std::string paire = std::to_string(n) + " " + std::to_string(b);
  platform::set_caption(ecran.empty() ? "Portrait " + paire : "Portrait - " + ecran + " " + paire);
}

void TitrePage(const std::string& ecran) {
  platform::set_caption("Portrait - " + ecran);
}
