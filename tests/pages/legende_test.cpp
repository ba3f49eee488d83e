// The legend on ?: every label named, every row on the screen, its pages, and the portrait
// back as it was, whatever key closes it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/screen/graphics.h"
#include "platform/text/text.h"
#include "tests/support/fixtures.h"
#include "tests/support/journal.h"
#include "tests/support/run.h"

namespace {

// The screen characters of a logged text (one per code point of its UTF-8).
std::size_t Caracteres(const std::string& texte) {
  std::size_t n = 0;
  for (std::size_t pos = 0; pos < texte.size(); ++n) platform::next_code_point(texte, pos);
  return n;
}

}  // namespace

TEST(Legende, NamesEveryLabelOnRowsThatFit) {
  const Partie p = Lance({1013, 170}, "? PgDn PgDn PgDn PgUp PgUp PgUp");
  std::vector<TexteJournal> page;
  std::vector<std::string> vues;
  bool legende = false;
  for (const TexteJournal& t : textes(p.run.log)) {
    // The portrait's own labels do not count.
    legende = legende || t.texte.rfind("L É G E N D E", 0) == 0;
    if (t.texte.rfind("<PgDn> <PgUp> : page ", 0) == 0) {
      vues.push_back(t.texte.substr(21, 3));
    }
    if (legende && t.y != 463) page.push_back(t);
    EXPECT_LE(t.x + 8 * static_cast<int>(Caracteres(t.texte)), platform::kScreenWidth) << t;
  }
  // Three pages, then back through them; PgDn on the last and PgUp on the first draw nothing.
  EXPECT_EQ(vues, (std::vector<std::string>{"1/3", "2/3", "3/3", "2/3", "1/3"}));
  std::string tout;
  for (const TexteJournal& t : page) tout += t.texte + "\n";
  for (const char* libelle : {"Prem=",
                              "p-1=",
                              "Base=",
                              "BInv=",
                              "LngPer=",
                              "Seule periode",
                              "NoPer:",
                              "NbPer:",
                              "DerDiv:",
                              "Divid:",
                              "CptPer:",
                              "Fin à :",
                              "Aie:",
                              "Toujours juste",
                              "Graine =",
                              "b≡(g^e)n",
                              "Abondance=",
                              "Nb bases =",
                              "Abond.=",
                              "La jauge",
                              "Les couleurs",
                              "Nombre=",
                              "BaseInv=",
                              "TotPer=",
                              "Période unique",
                              "Multiples:",
                              "Symétrique",
                              "<Tab>",
                              "<Maj><Tab>",
                              "Souris",
                              "< >",
                              "=",
                              "<Ins>",
                              "<Ctrl>E",
                              "<Ctrl><PgUp><PgDn>",
                              "<Alt><Enter>",
                              "<Ctrl>S, <ImprEcr>",
                              "<Ctrl>G",
                              "<Ctrl>Fx, <Alt>Fx",
                              "\ni\n",
                              "\na\n"})
    EXPECT_NE(tout.find(libelle), std::string::npos) << libelle;
}

TEST(Legende, AnyOtherKeyGoesBackToThePortraitAsItWas) {
  const Partie seul = Lance({61, 7}, "Home");
  const std::vector<uint8_t> avant(platform::screen_pixels(),
                                   platform::screen_pixels() + 640 * 480);
  // Esc closes the legend without ending the program; nothing is drawn again.
  const Partie p = Lance({61, 7}, "? PgDn Esc");
  const std::vector<uint8_t> apres(platform::screen_pixels(),
                                   platform::screen_pixels() + 640 * 480);
  EXPECT_EQ(p.run.status, 0);
  EXPECT_EQ(Portraits(p.run).size(), 1u);
  EXPECT_EQ(apres, avant);
  EXPECT_EQ(Portraits(Lance({61, 7}, "? F1 Right").run), (std::vector<Paire>{{61, 7}, {61, 8}}));
}
