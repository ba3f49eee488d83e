// The language tables: every text given in each, and each language's formats asking for the
// same arguments as the French ones, so that a screen's arguments fit its text in any
// language.
#include "common/screen/textes.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace {

// The table's texts, every field after the explanations' pointer: all of them are texts.
std::vector<const char*> Champs(const Textes& t) {
  constexpr std::size_t kDebut = offsetof(Textes, titre_aide);
  static_assert((sizeof(Textes) - kDebut) % sizeof(const char*) == 0);
  const auto* debut = reinterpret_cast<const char* const*>(&t.titre_aide);
  return {debut, debut + (sizeof(Textes) - kDebut) / sizeof(const char*)};
}

// The conversions of a printf format, in order ("%ld", "%s"; "%%" left out).
std::vector<std::string> Conversions(const char* format) {
  std::vector<std::string> conversions;
  for (const char* p = format; *p != 0; ++p) {
    if (*p != '%') continue;
    ++p;
    if (*p == '%') continue;
    std::string c = "%";
    while (*p != 0 && std::string("-+ #0123456789.").find(*p) != std::string::npos) ++p;
    while (*p == 'l' || *p == 'h') c += *p++;
    c += *p;
    conversions.push_back(c);
    if (*p == 0) break;
  }
  return conversions;
}

Textes Table(Langue langue) {
  ChoisitLangue(langue);
  const Textes t = Txt();
  ChoisitLangue(Langue::Francais);
  return t;
}

TEST(Textes, EveryLanguageGivesEveryTextWithTheSameArguments) {
  const Textes fr = Table(Langue::Francais);
  const Textes en = Table(Langue::Anglais);
  ASSERT_NE(fr.explication, nullptr);
  ASSERT_NE(en.explication, nullptr);
  EXPECT_NE(fr.explication, en.explication);
  const auto cf = Champs(fr), ce = Champs(en);
  ASSERT_GT(cf.size(), 150u);
  for (std::size_t i = 0; i < cf.size(); ++i) {
    SCOPED_TRACE("field " + std::to_string(i));
    ASSERT_NE(cf[i], nullptr);
    ASSERT_NE(ce[i], nullptr);
    EXPECT_EQ(Conversions(ce[i]), Conversions(cf[i])) << cf[i] << " / " << ce[i];
  }
  EXPECT_STRNE(en.invite_touche, fr.invite_touche);
}

TEST(Textes, TheExplanationsTooAndTheLegendRowForRow) {
  const TextesExplication& fr = *Table(Langue::Francais).explication;
  const TextesExplication& en = *Table(Langue::Anglais).explication;
  for (const auto champ :
       {&TextesExplication::longueurs, &TextesExplication::touches_bandeau,
        &TextesExplication::legende_page_periode, &TextesExplication::titre_periode,
        &TextesExplication::preperiode, &TextesExplication::periode, &TextesExplication::fin,
        &TextesExplication::invite_pages, &TextesExplication::virgule,
        &TextesExplication::legende_titre}) {
    ASSERT_NE(en.*champ, nullptr);
    EXPECT_EQ(Conversions(en.*champ), Conversions(fr.*champ)) << fr.*champ;
  }
  // The pages break where the French ones do: the same kinds of rows in the same order.
  ASSERT_EQ(en.lignes_legende, fr.lignes_legende);
  for (std::size_t i = 0; i < fr.lignes_legende; ++i) {
    EXPECT_EQ(en.legende[i].sorte, fr.legende[i].sorte) << fr.legende[i].phrase;
    EXPECT_EQ(std::string(en.legende[i].libelle).empty(),
              std::string(fr.legende[i].libelle).empty())
        << fr.legende[i].phrase;
  }
}

TEST(Textes, TheCheckOfTheArgumentsSeesADifference) {
  EXPECT_EQ(Conversions("Abondance=%10.7f%%"), std::vector<std::string>{"%f"});
  EXPECT_NE(Conversions("%ld en base %ld"), Conversions("%d in base %ld"));
}

TEST(Langue, TheWordsOfTheCommandLine) {
  Langue l = Langue::Francais;
  EXPECT_TRUE(LangueDuMot("en", l));
  EXPECT_EQ(l, Langue::Anglais);
  EXPECT_TRUE(LangueDuMot("fr", l));
  EXPECT_EQ(l, Langue::Francais);
  EXPECT_FALSE(LangueDuMot("", l));
  EXPECT_FALSE(LangueDuMot("EN", l));
  EXPECT_EQ(l, Langue::Francais);
}

}  // namespace
