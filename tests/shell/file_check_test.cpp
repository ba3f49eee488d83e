// What the readers would replace in an upload, as the page is told: the same rules as the
// readers, since they are the readers.
#include "shell/file_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/fixtures.h"

namespace {

// The test support's gallery, twelve good pairs, with some lines changed (1-based) and the
// file cut after `lignes` lines.
std::string Galerie(const std::vector<std::pair<int, std::string>>& changees, int lignes = 65) {
  // The same four numbers for each key make a line's meaning depend on its place alone. The :: is
  // needed, since the plain name finds this function and hides the support's one.
  std::vector<std::pair<int, Entree>> entrees;
  for (int k = 1; k <= 12; ++k) entrees.push_back({k, {1013, 170, 61, 2}});
  std::vector<std::string> l = Lignes(::Galerie(entrees));
  // Lines are numbered from 1, as in the reports, hence the minus one. The changes come before the
  // cut, so a changed line may also lie in the part cut off.
  for (const auto& [ligne, texte] : changees) l[static_cast<std::size_t>(ligne - 1)] = texte;
  l.resize(static_cast<std::size_t>(lignes));
  return Joint(l);
}

std::string Init(const std::vector<std::string>& valeurs) {
  std::string out;
  const char* legendes[] = {
      "Au d\xE9"
      "marrage on affiche le nombre:",
      "En base:",
      "D\xE9"
      "but al\xE9"
      "atoire:",
      "Longueur al\xE9"
      "atoire:",
      "Couleurs :Palier1:",
      "Couleurs :Palier2:",
      "Couleurs :Palier3:"};
  for (std::size_t i = 0; i < 7; ++i)
    out += std::string(legendes[i]) + "\r\n" + (i < valeurs.size() ? valeurs[i] : "0") + "\r\n";
  return out;
}

// The object expected for one value of a gallery. The text goes in as it is, so the caller must
// give it already escaped and in UTF-8.
std::string Valeur(int ligne, const char* quoi, int touche, bool shift, bool manque,
                   const std::string& texte) {
  return "{\"line\":" + std::to_string(ligne) + ",\"value\":\"" + quoi +
         "\",\"key\":" + std::to_string(touche) + ",\"shift\":" + (shift ? "true" : "false") +
         ",\"missing\":" + (manque ? "true" : "false") + ",\"text\":\"" + texte + "\"}";
}

TEST(ConstatsFichier, GalerieUnObjetParValeurRemplacee) {
  struct Cas {
    std::string octets;
    std::string attendu;
  };
  const Cas cas[] = {
      {Galerie({}), "[]"},
      // A base written as 0 stands; one with no number does not.
      {Galerie({{3, "0"}, {10, "abc"}}), "[" + Valeur(10, "base", 2, true, false, "abc") + "]"},
      {Galerie({{2, "9999"}, {4, " 1"}, {58, "5551"}}),
       "[" + Valeur(2, "number", 1, false, false, "9999") + "," +
           Valeur(4, "number", 1, true, false, " 1") + "," +
           Valeur(58, "base", 12, false, false, "5551") + "]"},
      // The file's bytes are ISO 8859-1; a quote is escaped.
      {Galerie({{7, "\xE9\"7"}}),
       "[" + Valeur(7, "number", 2, false, false, "\xC3\xA9\\\"7") + "]"},
      // Cut after line 58: the last two values are missing, the 58th read.
      {Galerie({}, 58), "[" + Valeur(59, "number", 12, true, true, "") + "," +
                            Valeur(60, "base", 12, true, true, "") + "]"},
  };
  for (const Cas& c : cas) EXPECT_EQ(ConstatsFichier(c.octets, true), c.attendu) << c.octets;
}

// A bad number gives one object only, even with a base of 9999, as the pair is replaced as a
// whole. The length is held to 5500 minus the start after its own repair: 5000 leaves 500, and -7
// becomes 2 and leaves 5498.
TEST(ConstatsFichier, InitLesValeursQueLaLectureRemplace) {
  struct Cas {
    std::vector<std::string> valeurs;
    std::string attendu;
  };
  const auto constat = [](int ligne, const char* quoi, long lu, long remplace, long limite) {
    return "{\"line\":" + std::to_string(ligne) + ",\"value\":\"" + quoi +
           "\",\"read\":" + std::to_string(lu) + ",\"replacement\":" + std::to_string(remplace) +
           ",\"limit\":" + std::to_string(limite) + "}";
  };
  const Cas cas[] = {
      {{"1013", "170", "2", "100"}, "[]"},
      {{"1", "170", "2", "100"}, "[" + constat(2, "number", 1, 1013, 170) + "]"},
      {{"5551", "9999", "2", "100"}, "[" + constat(2, "number", 5551, 1013, 170) + "]"},
      {{"61", "9999", "2", "100"}, "[" + constat(4, "base", 9999, 9999 % 61, 60) + "]"},
      {{"61", "-1", "2", "100"}, "[" + constat(4, "base", -1, 60, 60) + "]"},
      {{"61", "5549", "2", "100"}, "[]"},
      {{"61", "2", "1", "100"}, "[" + constat(6, "start", 1, 2, 0) + "]"},
      {{"61", "2", "5000", "900"}, "[" + constat(8, "length", 900, 500, 0) + "]"},
      {{"61", "2", "-7", "5499"},
       "[" + constat(6, "start", -7, 2, 0) + "," + constat(8, "length", 5499, 5498, 0) + "]"},
  };
  for (const Cas& c : cas) EXPECT_EQ(ConstatsFichier(Init(c.valeurs), false), c.attendu);
}

// The last argument chooses the reader, 1 for a gallery and 0 for INIT.TXT. A null pointer with
// size 0 must give what an empty text gives.
TEST(ConstatsFichier, LAppelDeLaPageDonneLeMemeTexte) {
  const std::string octets = Galerie({{2, "9999"}});
  EXPECT_EQ(std::string(portrait_check_file(octets.data(), static_cast<int>(octets.size()), 1)),
            ConstatsFichier(octets, true));
  EXPECT_EQ(std::string(portrait_check_file(nullptr, 0, 0)), ConstatsFichier("", false));
}

}  // namespace
