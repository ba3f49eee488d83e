// The legend as text: the ? pages' table, a sentence and the rows that go on with it joined.
#include "shell/legend_text.h"

#include <gtest/gtest.h>

#include <string>

#include "common/screen/explications.h"
#include "common/screen/textes.h"

namespace {

// Each search resumes one character after the last hit, so overlapping matches count too: "aa" is
// found twice in "aaa".
std::size_t Compte(const std::string& texte, const std::string& motif) {
  std::size_t n = 0;
  for (auto i = texte.find(motif); i != std::string::npos; i = texte.find(motif, i + 1)) ++n;
  return n;
}

TEST(LegendeTexte, LaTableDesPagesDeLaLegende) {
  const std::string texte = LegendeTexte();
  const TextesExplication& e = *Txt().explication;
  std::size_t libelles = 0, titres = 0;
  for (std::size_t i = 0; i < e.lignes_legende; ++i) {
    // The expected counts come from the table itself, each comparison adding 0 or 1, so rows can
    // be added without touching the test.
    libelles += e.legende[i].sorte == LigneLegende::Libelle;
    titres += e.legende[i].sorte == LigneLegende::Titre;
  }
  // With the brace in the pattern, an object counts only when this key comes first in it.
  EXPECT_EQ(Compte(texte, "{\"label\":"), libelles);
  EXPECT_EQ(Compte(texte, "{\"title\":"), titres);
  // Searching backwards from position 0 can match only at the very start, so the title must open
  // the array.
  EXPECT_EQ(texte.rfind("[{\"title\":\"L \xC3\x89 G E N D E", 0), 0u) << texte.substr(0, 80);
  EXPECT_NE(texte.find("{\"label\":\"BInv=\",\"text\":\"L'inverse de b modulo n : orange s'il "
                       "d\xC3\xA9passe b, blanc s'il l'\xC3\xA9gale, gris s'il est plus petit.\"}"),
            std::string::npos);
  EXPECT_EQ(texte.back(), ']');
  EXPECT_EQ(std::string(portrait_legend()), texte);
}

}  // namespace
