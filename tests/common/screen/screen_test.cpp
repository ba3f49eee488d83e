// Screen conventions: text places, the palette record, key codes, the beep.
#include "common/screen/screen.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/input/keyboard.h"
#include "platform/screen/graphics.h"
#include "tests/support/headless.h"
#include "tests/support/journal.h"

namespace {

TEST(Ecran, PlacesDesTextes) {
  const struct {
    std::string texte;
    int centre, droite;
  } table[] = {
      {"B I E N V E N U E  ! ! !", 225, 448},
      {"G E N E R A L", 273, 536},
      {"", 321, 640},
      {"abc", 313, 616},
      {"ab", 313, 624},
      {std::string(80, 'x'), 1, 0},
  };
  for (const auto& c : table) {
    EXPECT_EQ(XCentre(c.texte.c_str()), c.centre) << c.texte;
    EXPECT_EQ(XDroite(c.texte.c_str()), c.droite) << c.texte;
    // The tests' own centred log lines hold the same places.
    EXPECT_EQ(ligne_centree(71, 2, c.texte),
              "text " + std::to_string(c.centre) + " 71 2 " + c.texte);
  }
  // The log is UTF-8: a character of the screen is one code point, however many bytes.
  EXPECT_EQ(ligne_centree(99, 13, "créé"), "text 305 99 13 créé");
  EXPECT_EQ(ligne_centree(99, 13, "à"), "text 321 99 13 à");
}

TEST(Ecran, TextesFormatesDansUnTamponDe128) {
  Session session;
  platform::setcolor(7);
  TexteCentre(71, "%s", "B I E N V E N U E  ! ! !");
  TexteDroite(15, "n=%d", 1013);
  Texte(1, 463, "%s", std::string(200, 'y').c_str());
  EXPECT_EQ(
      session.Journal("text"),
      (std::vector<std::string>{"text 225 71 7 B I E N V E N U E  ! ! !", "text 592 15 7 n=1013",
                                "text 1 463 7 " + std::string(127, 'y')}));
  // The title ends at x = 416: its last glyph is drawn, nothing lies beyond.
  int derniere = -1;
  for (int y = 71; y < 79; ++y)
    for (int x = 0; x < 640; ++x)
      if (platform::getpixel(x, y) == 7) derniere = std::max(derniere, x);
  EXPECT_LE(derniere, 416);
  EXPECT_GE(derniere, 410);
}

TEST(Ecran, PaletteDeDepartEtRecord) {
  Session session;
  std::array<uint8_t, 16> valeurs{};
  const auto lues = [&] {
    for (int i = 0; i < 16; ++i)
      valeurs[static_cast<std::size_t>(i)] = platform::palette_values()[i];
    return valeurs;
  };
  EXPECT_EQ(lues(),
            (std::array<uint8_t, 16>{0, 0, 54, 54, 9, 36, 38, 7, 0, 0, 4, 4, 4, 58, 7, 63}));
  // Value i into colour i + 1; the last two values never reach the screen.
  const int16_t table[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
  ChargePalette(table);
  EXPECT_EQ(lues(),
            (std::array<uint8_t, 16>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 63}));
}

TEST(Ecran, CodesDesTouchesEtBip) {
  Session session("F1 Enter Alt+Down é Shift+F12 x");
  EXPECT_EQ(LitTouche(), -59);
  EXPECT_EQ(LitTouche(), 13);
  EXPECT_EQ(LitTouche(), -160);
  EXPECT_EQ(LitTouche(), 130);
  // The wait of a page reads both codes of an extended key: the next read is the next key.
  AttendTouche();
  EXPECT_EQ(LitTouche(), 'x');
  Bip();
  EXPECT_EQ(session.Journal(), std::vector<std::string>{"bell"});
}

}  // namespace
