// The key table against the documents: --help prints it, and the README, the manual page and
// the web page's key list name every key of it, and no key it lacks.
#include "shell/table_touches.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/fixtures.h"
#include "tests/support/run.h"

namespace {

std::string Source(const std::string& chemin) {
  return read_file(std::string(PORTRAIT_SOURCE_DIR) + "/" + chemin);
}

// The text between the first line holding `debut` and the next line holding `fin`.
std::string Entre(const std::string& texte, const std::string& debut, const std::string& fin) {
  const auto a = texte.find(debut);
  if (a == std::string::npos) return {};
  const auto b = texte.find(fin, a + debut.size());
  return texte.substr(a, b == std::string::npos ? std::string::npos : b - a);
}

// The words of a text, cut at spaces and at the marks that separate keys in the documents.
// A "/" alone is the key of that name.
std::set<std::string> Mots(std::string texte) {
  for (const char* marque : {"…", "`", ",", ";", "|", "(", ")", "..", ":"}) {
    for (auto i = texte.find(marque); i != std::string::npos; i = texte.find(marque, i))
      texte.replace(i, std::string(marque).size(), " ");
  }
  std::istringstream flux(texte);
  std::set<std::string> mots;
  for (std::string mot; flux >> mot;) {
    if (mot != "/") std::replace(mot.begin(), mot.end(), '/', ' ');
    std::istringstream morceaux(mot);
    for (std::string m; morceaux >> m;) mots.insert(m);
  }
  return mots;
}

std::vector<std::string> Noms(const LigneTouches& ligne) {
  std::istringstream flux(ligne.noms);
  std::vector<std::string> noms;
  for (std::string nom; flux >> nom;) noms.push_back(nom);
  return noms;
}

// A key name with each of its parts (the modifiers, then the key) spelt as a document does.
std::string Epelle(const std::string& nom, const std::map<std::string, std::string>& parties) {
  std::string resultat;
  std::size_t debut = 0;
  for (;;) {
    // "+" and "-" alone, or as the key after a modifier, are no separators.
    auto fin = nom.find('+', debut);
    if (fin == debut) fin = std::string::npos;
    const std::string partie = nom.substr(debut, fin == std::string::npos ? fin : fin - debut);
    const auto trouve = parties.find(partie);
    resultat += trouve == parties.end() ? partie : trouve->second;
    if (fin == std::string::npos) return resultat;
    resultat += '+';
    debut = fin + 1;
  }
}

struct Document {
  const char* nom;
  std::string touches;    // the document's key list
  std::string colonne{};  // the part that names keys only
  std::map<std::string, std::string> parties{};
  std::map<std::string, std::string> a_la_place{};  // whole keys spelt otherwise ("" leaves out)
  bool fenetre = true;                              // it lists the window's own keys
};

std::vector<Document> Documents() {
  std::vector<Document> documents;
  const std::map<std::string, std::string> fleches = {
      {"Up", "↑"}, {"Down", "↓"}, {"Right", "→"}, {"Left", "←"}};

  Document readme{"README.md", Entre(Source("README.md"), "## Keys", "\n## ")};
  readme.parties = fleches;
  // The first column of the main loop's table.
  for (const std::string& ligne : Lignes(Entre(readme.touches, "| Key |", "\n\n"))) {
    if (ligne.rfind("| ", 0) != 0 || ligne.rfind("| Key", 0) == 0) continue;
    readme.colonne += ligne.substr(2, ligne.find(" |", 2) - 2) + "\n";
  }
  documents.push_back(readme);

  std::string man = Entre(Source("data/portrait.1.in"), ".SH KEYS", "\n.SH ");
  for (const char* roff : {"\\-", "\\fB", "\\fR", "\\fI"})
    for (auto i = man.find(roff); i != std::string::npos; i = man.find(roff, i))
      man.replace(i, std::string(roff).size(), roff[1] == '-' ? "-" : "");
  Document page_man{"data/portrait.1.in", man};
  for (const std::string& ligne : Lignes(man))
    if (ligne.rfind(".B ", 0) == 0) page_man.colonne += ligne.substr(3) + "\n";
  documents.push_back(page_man);

  std::string page = Entre(Source("web/index.html"), "<section id=\"help\">", "</section>");
  for (const auto& [entite, texte] : std::map<std::string, std::string>{
           {"&uarr;", "↑"}, {"&darr;", "↓"}, {"&rarr;", "→"}, {"&larr;", "←"}, {"&amp;", "&"}})
    for (auto i = page.find(entite); i != std::string::npos; i = page.find(entite, i))
      page.replace(i, entite.size(), texte);
  // Plain string walks: GCC 12's std::regex trips its own -Wmaybe-uninitialized under the
  // sanitizers.
  std::string colonne;
  for (auto i = page.find("<dt>"); i != std::string::npos; i = page.find("<dt>", i)) {
    i += 4;
    const auto fin = page.find("</dt>", i);
    if (fin == std::string::npos) break;
    colonne += page.substr(i, fin - i) + "\n";
  }
  std::string sans_balises;
  bool dans_balise = false;
  for (char c : page) {
    if (c == '<') dans_balise = true;
    if (!dans_balise) sans_balises += c;
    if (c == '>' && dans_balise) {
      dans_balise = false;
      sans_balises += ' ';
    }
  }
  // < and > only once the tags are gone, or they would read as tags.
  const auto chevrons = [](std::string texte) {
    for (const auto& [entite, signe] :
         std::map<std::string, std::string>{{"&lt;", "<"}, {"&gt;", ">"}})
      for (auto i = texte.find(entite); i != std::string::npos; i = texte.find(entite, i))
        texte.replace(i, entite.size(), signe);
    return texte;
  };
  Document web{"web/index.html", chevrons(sans_balises)};
  web.colonne = chevrons(colonne);
  web.parties = fleches;
  web.parties.insert(
      {{"-", "−"}, {"Shift", "Maj"}, {"End", "Fin"}, {"Esc", "Échap"}, {"Enter", "Entrée"}});
  // The browser keeps Ctrl+PgUp, Ctrl+PgDn and Alt+Fk: the page gives other keys for them.
  web.a_la_place = {{"Ctrl+PgUp", "Alt+Maj+PgUp"},
                    {"Ctrl+PgDn", "Alt+Maj+PgDn"},
                    {"Alt+F1", "Ctrl+Maj+F1"},
                    {"Alt+F12", "Ctrl+Maj+F12"},
                    {"PrintScreen", ""}};
  web.fenetre = false;
  documents.push_back(web);
  return documents;
}

TEST(TableTouches, HelpPrintsEveryLine) {
  const std::string liste = ListeTouches();
  const std::vector<std::string> lignes = Lignes(liste);
  ASSERT_EQ(lignes.size(), TableTouches().size());
  for (std::size_t i = 0; i < lignes.size(); ++i) {
    const LigneTouches& ligne = TableTouches()[i];
    EXPECT_EQ(lignes[i].rfind(std::string("  ") + ligne.touches, 0), 0u) << lignes[i];
    EXPECT_NE(lignes[i].find(ligne.action), std::string::npos) << lignes[i];
    // Each name is one of the keys the line shows, or the range they span.
    for (const std::string& nom : Noms(ligne)) EXPECT_FALSE(nom.empty()) << ligne.touches;
  }
}

TEST(TableTouches, EveryDocumentNamesEveryKey) {
  for (const Document& d : Documents()) {
    SCOPED_TRACE(d.nom);
    ASSERT_FALSE(d.touches.empty());
    const std::set<std::string> mots = Mots(d.touches);
    for (const LigneTouches& ligne : TableTouches()) {
      if (ligne.fenetre_seule && !d.fenetre) continue;
      for (const std::string& nom : Noms(ligne)) {
        const auto autre = d.a_la_place.find(nom);
        const std::string mot =
            autre != d.a_la_place.end() ? autre->second : Epelle(nom, d.parties);
        if (mot.empty()) continue;
        EXPECT_TRUE(mots.count(mot)) << "no " << mot << " (" << nom << ")";
      }
    }
  }
}

TEST(TableTouches, NoDocumentNamesAKeyTheTableLacks) {
  for (const Document& d : Documents()) {
    SCOPED_TRACE(d.nom);
    ASSERT_FALSE(d.colonne.empty());
    std::set<std::string> connus;
    for (const LigneTouches& ligne : TableTouches()) {
      for (const std::string& nom : Noms(ligne)) {
        const auto autre = d.a_la_place.find(nom);
        connus.insert(autre != d.a_la_place.end() ? autre->second : Epelle(nom, d.parties));
      }
    }
    // A range names its ends; the words between are no keys.
    for (const std::string& mot : Mots(d.colonne))
      EXPECT_TRUE(connus.count(mot) || mot == "...") << mot << " is not in the table";
  }
}

}  // namespace
