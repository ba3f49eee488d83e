/*
 * Runs the edit dialogue from scripted keys and compares the whole console text, the bells and the
 * resulting pair with what is expected. The dialogue asks for a number, shows its factors or, for
 * a prime, its list of bases, then asks for a base. ModeEdition changes its two arguments in
 * place, so the tests pass local copies and read them afterwards. The expected list is built from
 * the reference primitive-root test, which keeps it independent of the page's own search.
 */
#include <gtest/gtest.h>

#include <string>

#include "pages/pages.h"
#include "platform/process/ends.h"
#include "platform/screen/graphics.h"
#include "tests/support/headless.h"
#include "tests/support/reference.h"

namespace {

// The single-period bases of a prime, by the primitive-root test, as the list prints them.
std::string Liste(int32_t p, int plafond) {
  // Both bounds stop the loop: g stays below p, and n counts the bases kept, not the candidates
  // tried. For p = 7 the result is "3-5-", with a dash after the last one too.
  std::string s;
  for (int32_t g = 2, n = 0; g < p && n < plafond; ++g)
    if (ref::RacinePrimitive(p, g)) {
      s += std::to_string(g) + "-";
      ++n;
    }
  return s;
}

std::string Premier(int32_t p) {
  return "\nPremier :" + std::to_string(p) +
         "\nListe de bases générant des périodes uniques: " + Liste(p, 450);
}

const std::string kAttente = "\n<Entrée> pour continuer";

// One dialogue: the pair on entry, the keys, the pair on return and the variable parts of the
// console text. An empty description stands for a prime, whose text then comes from Premier(). A
// replaced or kept base adds a message and a wait, so those scripts need one more Enter.
struct Cas {
  int32_t nombre, base;
  std::string touches;
  int32_t nouveau_nombre, nouvelle_base;
  std::string apres_nombre;  // replacement message, if any
  std::string description;   // the factors; empty for a prime's list
  std::string apres_base;    // replacement message and wait, if any
};

class ModeEditionTest : public HeadlessTest {};

TEST_F(ModeEditionTest, AnswersAndResults) {
  // Three characters more than the 127 the answer holds: the message shows 127 nines and the three
  // refused keys ring three bells.
  const std::string longue(130, '9');
  // An answer that begins with a sign is added to the current value: "+10" makes 1013 into 1023,
  // and "-2000" would go below 2, so 1013 is kept. A relative base wraps round the number: 3 - 20
  // = -17 gives 4 modulo 7. A leading blank makes the answer absolute, so " -5" gives 7 - 5 = 2,
  // whatever the old base. In the last row 626 is 170 - 2147483647 modulo 977; subtracting
  // 2147483648 would give 625.
  const Cas cas[] = {
      {1013, 170, "Enter Enter Enter", 1013, 170, "\nNombre = 1013", "", "\nBase = 170" + kAttente},
      {7, 3, "\"12\" Enter Enter Enter", 12, 3, "", "\n12 = 2^2x3", "\nBase = 3" + kAttente},
      {1013, 170, "\"7\" Enter \"4\" Enter", 7, 4, "", "", ""},
      // Enter keeps the current base's residue, and both texts name that one.
      {1013, 170, "\"7\" Enter Enter Enter", 7, 2, "", "", "\nBase = 2" + kAttente},
      {1100, 1066, "\"999\" Enter Enter Enter", 999, 67, "", "\n999 = 3^3x37",
       "\nBase = 67" + kAttente},
      {1013, 170, "\"6000\" Enter \"9\" Enter", 5500, 9,
       "\nLe nombre '6000' sera remplacé par : 5500", "\n5500 = 2^2x5^3x11", ""},
      {1013, 170, "\"+10\" Enter \"5\" Enter", 1023, 5, "", "\n1023 = 3x11x31", ""},
      {1013, 170, "\"-2000\" Enter \"5\" Enter", 1013, 5,
       "\nLe nombre '-2000' sera remplacé par : 1013", "", ""},
      {1013, 170, "\"-13\" Enter \"5\" Enter", 1000, 5, "", "\n1000 = 2^3x5^3", ""},
      {1013, 170, "\"1\" Enter \"5\" Enter", 1013, 5, "\nLe nombre '1' sera remplacé par : 1013",
       "", ""},
      {1013, 170, "\"abc\" Enter \"5\" Enter", 1013, 5,
       "\nLe nombre 'abc' sera remplacé par : 1013", "", ""},
      {1013, 170, "\"+0\" Enter \"5\" Enter", 1013, 5, "\nLe nombre '+0' sera remplacé par : 1013",
       "", ""},
      {1013, 170, "\"+2147483647\" Enter \"5\" Enter", 5500, 5,
       "\nLe nombre '+2147483647' sera remplacé par : 5500", "\n5500 = 2^2x5^3x11", ""},
      {1013, 170, "\"--2147483648\" Enter \"5\" Enter", 5500, 5,
       "\nLe nombre '--2147483648' sera remplacé par : 5500", "\n5500 = 2^2x5^3x11", ""},
      // Above the ceiling already: kept, then announced as replaced.
      {5501, 3, "Enter \"5\" Enter", 5500, 5,
       "\nNombre = 5501\nLe nombre '' sera remplacé par : 5500", "\n5500 = 2^2x5^3x11", ""},
      {1013, 170, "\"" + longue + "\" Enter \"5\" Enter", 5500, 5,
       "\nLe nombre '" + longue.substr(0, 127) + "' sera remplacé par : 5500",
       "\n5500 = 2^2x5^3x11", ""},
      {7, 3, "Enter \"10\" Enter Enter", 7, 3, "\nNombre = 7", "",
       "\nLa base 10 sera remplacée par : 3" + kAttente},
      {7, 3, "Enter \"7\" Enter Enter", 7, 0, "\nNombre = 7", "",
       "\nLa base 7 sera remplacée par : 0" + kAttente},
      {7, 3, "Enter \" -5\" Enter Enter", 7, 2, "\nNombre = 7", "",
       "\nLa base -5 sera remplacée par : 2" + kAttente},
      {7, 3, "Enter \"4\" Enter", 7, 4, "\nNombre = 7", "", ""},
      {7, 6, "Enter \"+1\" Enter Enter", 7, 6, "\nNombre = 7", "",
       "\nLa base '+1' sera remplacée par : 6" + kAttente},
      {7, 6, "Enter \"+3\" Enter", 7, 2, "\nNombre = 7", "", ""},
      {7, 3, "Enter \"-20\" Enter", 7, 4, "\nNombre = 7", "", ""},
      {7, 3, "Enter \"abc\" Enter Enter", 7, 3, "\nNombre = 7", "",
       "\nLa base 'abc' sera remplacée par : 3" + kAttente},
      {1013, 170, "\"977\" Enter \"-2147483648\" Enter", 977, 626, "", "", ""},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.touches.substr(0, 40) + " on " + std::to_string(c.nombre));
    Ouvre(c.touches);
    platform::putpixel(639, 479, 5);
    int32_t n = c.nombre, b = c.base;
    ModeEdition(n, b);
    EXPECT_EQ(n, c.nouveau_nombre);
    EXPECT_EQ(b, c.nouvelle_base);
    // The base question depends on the new number, not the old one: from (1100, 1066), answering
    // 999 offers bases up to 998 and 1066 % 999 = 67 for Enter.
    const int32_t v = c.nouveau_nombre;
    const std::string attendu =
        "Entrez un nombre entre 2 et 5500 \nou <Entrée> pour garder l'ancien (" +
        std::to_string(c.nombre) + "):" + c.apres_nombre +
        (c.description.empty() ? Premier(v) : c.description) + "\nEntrez une base entre 2 et " +
        std::to_string(v - 1) + " (ou <Entrée> pour " + std::to_string(c.base % v) +
        "):" + c.apres_base;
    EXPECT_EQ(Console(), attendu);
    // Only the refused characters of an answer beyond the buffer ring.
    EXPECT_EQ(Cloches(), c.touches.size() > 130 ? 3 : 0);
    EXPECT_EQ(platform::getpixel(639, 479), 0) << "screen not cleared";
    platform::closegraph();
  }
}

TEST_F(ModeEditionTest, ListStopsAt450Bases) {
  ASSERT_EQ(Liste(977, 1000).size(), Liste(977, 480).size());  // 977 has 480 of them
  Ouvre("Enter \"5\" Enter");
  int32_t n = 977, b = 3;
  ModeEdition(n, b);
  const std::string texte = Console();
  const std::string debut = "périodes uniques: ";
  // The offset is in bytes, accents included, as find() and size() both count them.
  const auto de = texte.find(debut) + debut.size();
  const std::string liste = texte.substr(de, texte.find("\nEntrez une base") - de);
  // Each base is followed by one dash, so counting dashes counts bases.
  EXPECT_EQ(std::count(liste.begin(), liste.end(), '-'), 450);
  EXPECT_EQ(liste, Liste(977, 450));
  // Shows that the list was really cut: a 451st base exists and would have made the text longer.
  EXPECT_NE(liste, Liste(977, 451));
}

TEST_F(ModeEditionTest, DialogueStartsAtTheTopLeft) {
  Ouvre("\"7\" Enter \"4\" Enter");
  int32_t n = 1013, b = 170;
  ModeEdition(n, b);
  // The 'E' of the first question fills the first cell of the console.
  const uint8_t* glyphe = platform::font8x16() + 'E' * 16;
  // Each font row is one byte with its leftmost pixel in the high bit, so the cell is tested on
  // its black pixels as well as its lit ones.
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 8; ++x)
      ASSERT_EQ(platform::getpixel(x, y), (glyphe[y] & (0x80 >> x)) != 0 ? 15 : 0) << x << "," << y;
}

// A closed window during the dialogue leaves the pair as it was.
TEST_F(ModeEditionTest, ClosedMidwayChangesNothing) {
  Ouvre("\"7\" Enter");
  int32_t n = 1013, b = 170;
  // The script runs out at the base question, after 7 has been accepted as the number. The
  // arguments must therefore not be written before both answers are in.
  EXPECT_THROW(ModeEdition(n, b), platform::WindowClosed);
  EXPECT_EQ(n, 1013);
  EXPECT_EQ(b, 170);
}

}  // namespace
