// The screens in English: every screen of a table run once in French and once with
// --lang en, from the same files and keys. The English run leaves no French word, and each
// English text takes its French twin's place: the same row and colour, the same start (or
// centred or right-aligned as it is), inside the screen, before the next text of its row
// and inside the erasure of its place. The files are the same bytes in both languages.
#include <gtest/gtest.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common/screen/screen.h"
#include "common/screen/textes.h"
#include "platform/files/safe_file.h"
#include "platform/process/config.h"
#include "platform/process/report.h"
#include "platform/process/title.h"
#include "platform/session/session.h"
#include "tests/support/fixtures.h"
#include "tests/support/golden.h"
#include "tests/support/headless.h"
#include "tests/support/journal.h"
#include "tests/support/run.h"

namespace {

// Words of the French screens that are no English words.
const std::set<std::string> kMotsFrancais = {
    "Abond",     "Abondance",
    "Affichage", "Affiche",
    "Aie",       "AIE",
    "ALEATOIRE", "Appuyez",
    "associés",  "aide",
    "BIENVENUE", "Bientôt",
    "CptPer",    "DerDiv",
    "Divid",     "ENREGISTREMENT",
    "Entrez",    "Entrée",
    "ERREUR",    "Fin",
    "FICHIER",   "Graine",
    "LngPer",    "Ligne",
    "Liste",     "NbPer",
    "Nb",        "NoPer",
    "Nombre",    "nombre",
    "Non",       "Pas",
    "Premier",   "premier",
    "Prem",      "Revoyez",
    "Seule",     "Symétrique",
    "Toujours",  "Vous",
    "appuyez",   "avec",
    "continuer", "de",
    "des",       "du",
    "est",       "et",
    "fichier",   "galerie",
    "juste",     "la",
    "le",        "les",
    "ou",        "periode",
    "période",   "pour",
    "sera",      "sur",
    "touche",    "une",
    "un",        "votre",
    "édition",   "enregistrement",
    "bienvenue", "caractères",
    "d'inverse", "sortir",
};

int Longueur(const std::string& utf8) {
  int n = 0;
  for (const char c : utf8) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  return n;
}

// The words of a text: runs of letters (and apostrophes), with the spaced capitals of the
// titles ("E R R E U R") joined into one word.
std::vector<std::string> Mots(const std::string& texte) {
  std::string serre;
  for (std::size_t i = 0; i < texte.size(); ++i) {
    const bool capitale_espacee = texte[i] == ' ' && i > 0 && i + 1 < texte.size() &&
                                  std::isupper(static_cast<unsigned char>(texte[i - 1])) &&
                                  std::isupper(static_cast<unsigned char>(texte[i + 1])) &&
                                  (i < 2 || texte[i - 2] == ' ') &&
                                  (i + 2 >= texte.size() || texte[i + 2] == ' ');
    if (!capitale_espacee) serre += texte[i];
  }
  std::vector<std::string> mots;
  std::string mot;
  for (const char c : serre + " ") {
    const auto u = static_cast<unsigned char>(c);
    if (std::isalpha(u) || u >= 0x80 || c == '\'') {
      mot += c;
    } else {
      if (!mot.empty()) mots.push_back(mot);
      mot.clear();
    }
  }
  return mots;
}

// A French sign: a word of the list, or a letter with an accent.
bool Francais(const std::string& mot) {
  if (kMotsFrancais.count(mot) != 0) return true;
  // A lone glyph (the character table's) is no word.
  if (Longueur(mot) < 2) return false;
  for (const char* accent : {"é", "è", "à", "ô", "ê", "ç", "â", "î", "û", "ù"})
    if (mot.find(accent) != std::string::npos) return true;
  return false;
}

TEST(MotsFrancais, TheCheckSeesFrenchScreens) {
  // The check itself: it must see the French words of the screens, spaced titles included.
  EXPECT_TRUE(Francais("Graine"));
  EXPECT_TRUE(Francais("créé"));
  EXPECT_FALSE(Francais("é"));
  EXPECT_EQ(Mots("E R R E U R  ! ! !"), std::vector<std::string>{"ERREUR"});
  EXPECT_EQ(Mots("CptPer:12"), std::vector<std::string>{"CptPer"});
  EXPECT_FALSE(Francais("Seed"));
}

struct Ecran {
  const char* nom;
  Paire depart;
  const char* touches;
  // The French text that starts the screen the run ends on ("^": the last text that goes back
  // up to the top row); empty: only its words count (console pages).
  const char* debut;
  bool sans_init = false;
  bool galerie_dossier = false;  // a gallery that exists but cannot be read
  bool init_dossier = false;     // the same for INIT.TXT
  std::string galerie = Galerie();
  Reglages reglages = {};
};
void PrintTo(const Ecran& e, std::ostream* os) {
  *os << e.nom;
}

struct Course {
  RunResult run;
  std::string titre;
  std::string init, galerie;
};

// The gallery's name is no French word: the screens that name it stay English.
constexpr const char* kFichier = "photos.qor";

Course Joue(const Ecran& e, const char* langue) {
  Course c;
  const std::string dir = make_temp_dir();
  if (e.init_dossier)
    std::filesystem::create_directory(dir + "/INIT.TXT");
  else if (!e.sans_init)
    write_file(dir + "/INIT.TXT", InitTxt(e.depart, e.reglages));
  if (!e.galerie.empty()) write_file(dir + "/" + kFichier, e.galerie);
  if (e.galerie_dossier) std::filesystem::create_directory(dir + "/" + kFichier);
  c.run = run_program(dir, {"--lang", langue, "--keys", e.touches, kFichier});
  c.titre = platform::window_title();
  // The next tests of this process draw in French.
  ChoisitLangue(Langue::Francais);
  if (!e.init_dossier) c.init = read_file(dir + "/INIT.TXT");
  if (!e.galerie_dossier) c.galerie = read_file(dir + "/" + kFichier);
  return c;
}

int Fin(const TexteJournal& t) {
  return t.x + 8 * Longueur(t.texte);
}
bool Centre(const TexteJournal& t) {
  return t.x == 8 * (40 - Longueur(t.texte) / 2) + 1;
}
bool Droite(const TexteJournal& t) {
  return t.x == 8 * (80 - Longueur(t.texte));
}
bool Gomme(const TexteJournal& t) {
  return t.couleur == 0 && t.texte.rfind("█", 0) == 0;
}

class EcranAnglais : public ::testing::TestWithParam<Ecran> {};

TEST_P(EcranAnglais, NoFrenchWordAndEveryTextInItsPlace) {
  const Ecran& e = GetParam();
  const Course fr = Joue(e, "fr");
  const Course en = Joue(e, "en");
  EXPECT_EQ(en.init, fr.init) << "INIT.TXT differs";
  EXPECT_EQ(en.galerie, fr.galerie) << "the gallery differs";

  for (const std::string& ligne : en.run.log) {
    if (ligne.rfind("text ", 0) != 0 && ligne.rfind("console ", 0) != 0) continue;
    for (const std::string& mot : Mots(ligne.substr(ligne.find(' ') + 1)))
      EXPECT_FALSE(Francais(mot)) << mot << " in: " << ligne;
  }
  for (const std::string& mot : Mots(en.titre))
    EXPECT_FALSE(Francais(mot)) << mot << " in the title " << en.titre;

  const auto tf = textes(fr.run.log);
  const auto te = textes(en.run.log);
  ASSERT_EQ(te.size(), tf.size()) << "the two languages draw as many texts";
  ASSERT_FALSE(tf.empty());
  std::size_t debut = tf.size();
  if (std::string(e.debut) == "^") {
    for (std::size_t i = 1; i < tf.size(); ++i)
      if (tf[i].y == 1 && tf[i - 1].y > 1) debut = i;
    ASSERT_LT(debut, tf.size()) << "no text goes back to the top row";
  } else if (*e.debut != 0) {
    for (std::size_t i = 0; i < tf.size(); ++i)
      if (tf[i].texte.rfind(e.debut, 0) == 0) debut = i;
    ASSERT_LT(debut, tf.size()) << "no text starts with " << e.debut;
  }
  for (std::size_t i = 0; i < te.size(); ++i) {
    const TexteJournal& f = tf[i];
    const TexteJournal& a = te[i];
    EXPECT_EQ(a.y, f.y) << a;
    EXPECT_EQ(a.couleur, f.couleur) << a;
    if (f.texte == a.texte) continue;
    EXPECT_TRUE(a.x == f.x || (Centre(a) && Centre(f)) || (Droite(a) && Droite(f)))
        << a << " instead of " << f;
    EXPECT_GE(a.x, 0) << a;
    EXPECT_LE(Fin(a), 640) << a;
  }
  // The screen the run ends on: no English text runs into the next one of its row, nor out
  // of the erasure of its place (when the French text fits it).
  for (std::size_t i = debut; i < te.size(); ++i) {
    const TexteJournal& a = te[i];
    if (Gomme(a)) continue;
    for (std::size_t j = debut; j < te.size(); ++j) {
      const TexteJournal& u = te[j];
      if (u.y != a.y || u.x <= a.x) continue;
      // A space between them unless the French texts touch too.
      if (Gomme(u)) continue;
      if (Fin(tf[i]) < tf[j].x) {
        EXPECT_LT(Fin(a), u.x) << a << " runs into " << u;
      } else {
        EXPECT_LE(Fin(a), u.x) << a << " runs into " << u;
      }
    }
    for (std::size_t j = debut; j < i; ++j) {
      const TexteJournal& g = te[j];
      if (Gomme(g) && g.y == a.y && g.x == a.x && Fin(tf[i]) <= Fin(g)) {
        EXPECT_LE(Fin(a), Fin(g)) << a << " overflows its erasure";
      }
    }
  }
}

// The English screens by value: the lines of the run's log (every text with its place and
// colour, the console, the bells), each once in the order they first come, and the title,
// against the ones recorded and read through. Their order and count are the French run's, as
// the test above holds them.
TEST_P(EcranAnglais, TheEnglishRunIsTheRecordedOne) {
  const Ecran& e = GetParam();
  const Course en = Joue(e, "en");
  std::string vu = "title " + en.titre + "\n";
  std::set<std::string> vues;
  for (const std::string& ligne : en.run.log)
    if (vues.insert(ligne).second) vu += ligne + "\n";
  GoldenTexte(std::string(PORTRAIT_SOURCE_DIR) + "/tests/golden/en/" + e.nom + ".txt",
              std::string("en-") + e.nom, vu);
}

Ecran AvecGalerie(Ecran e, std::string galerie) {
  e.galerie = std::move(galerie);
  return e;
}
Ecran AvecReglages(Ecran e, Reglages r) {
  e.reglages = r;
  return e;
}
Ecran GalerieDossier(Ecran e) {
  e.galerie.clear();
  e.galerie_dossier = true;
  return e;
}
Ecran InitDossier(Ecran e) {
  e.init_dossier = true;
  return e;
}
Ecran SansInit(Ecran e) {
  e.sans_init = true;
  return e;
}

INSTANTIATE_TEST_SUITE_P(
    Ecrans, EcranAnglais,
    ::testing::Values(
        SansInit({"PremierDemarrage", {1013, 170}, "", "B I E N V E N U E"}),
        Ecran{"PortraitPremier", {1013, 170}, "", "Prem="},
        Ecran{"PortraitPremierPetit", {61, 2}, "", "Prem="},
        Ecran{"PortraitBaseZero", {1013, 0}, "", "Prem="},
        Ecran{"PortraitCompose", {1000, 3}, "", "1000="},
        Ecran{"PortraitComposeBaseDix", {1000, 7}, "", "1000="},
        Ecran{"PlanPremier", {1013, 170}, "End", "Premier="},
        Ecran{"PlanPremierMultiples", {61, 2}, "End", "Premier="},
        Ecran{"PlanCompose", {1000, 3}, "End", "Nombre="},
        Ecran{"PlanComposeSansInverse", {1000, 10}, "End", "Nombre="},
        Ecran{"Aide", {1013, 170}, "h", "G E N E R A L"},
        Ecran{"Legende", {1013, 170}, "?", "L É G E N D E"},
        Ecran{"LegendePage2", {1013, 170}, "? PgDn", "^"},
        Ecran{"LegendePage3", {1013, 170}, "? PgDn PgDn", "^"},
        Ecran{"PeriodePointee", {1013, 170}, "Tab", "Prem="},
        Ecran{"PeriodePointeeCompose", {1000, 7}, "Tab Tab >", "1000="},
        Ecran{"PagePeriode", {1013, 170}, "Tab =", "^"},
        Ecran{"PagePeriodePrePeriode", {12, 10}, "Tab =", "^"},
        Ecran{"EditionRemplacements", {1013, 170}, ". \"9999\" Enter \"+abc\" Enter Enter", ""},
        Ecran{"EditionPremier", {1013, 170}, ". \"61\" Enter \"99\" Enter Enter", ""},
        Ecran{"SansInverse", {12, 4}, "i", "A I E"},
        Ecran{"SansInverseMultiple", {12, 0}, "i", "A I E"},
        Ecran{"TableCaracteres", {1013, 170}, "a", "  0"},
        Ecran{"Enregistrement", {1013, 170}, "Ctrl+F2", "A T T E N T I O N"},
        Ecran{"EnregistrementShift", {1013, 170}, "Alt+F2 o", "Prem="},
        AvecReglages({"ErreursInit", {1013, 170}, "Enter Enter", ""}, {0, 9000}),
        AvecGalerie({"ErreurGalerie", {1013, 170}, "", "E R R E U R"},
                    Galerie({{3, {1, 2, 11, 2}}})),
        AvecGalerie({"ErreurGalerieBase", {1013, 170}, "", "E R R E U R"},
                    Galerie({{3, {11, 99999, 11, 2}}})),
        InitDossier({"InitIllisible", {1013, 170}, "", "======= A T T E N T I O N"}),
        GalerieDossier({"GalerieIllisible", {1013, 170}, "", "======= A T T E N T I O N"}),
        AvecGalerie({"GalerieAbsente", {1013, 170}, "", "======= A T T E N T I O N"}, "")),
    [](const ::testing::TestParamInfo<Ecran>& cas) { return std::string(cas.param.nom); });

// The keys the save dialog names, in quotes in its question and in brackets in its prompt,
// each store the pair in either language; a key it does not name stores nothing.
TEST(Langue, TheSaveDialogNamesTheKeysThatStore) {
  for (const Langue langue : {Langue::Francais, Langue::Anglais}) {
    ChoisitLangue(langue);
    const std::string question = Txt().sauve_confirme, invite = Txt().sauve_invite;
    ChoisitLangue(Langue::Francais);
    std::string nommees;
    for (std::size_t i = 0; i + 2 < question.size(); ++i)
      if (question[i] == '\'' && question[i + 2] == '\'') nommees += question[i + 1];
    const std::size_t parenthese = invite.find('(');
    ASSERT_NE(parenthese, std::string::npos) << invite;
    nommees += invite[parenthese + 1];
    ASSERT_GE(nommees.size(), 2u) << question;
    const auto enregistre = [&](char touche) {
      const std::string dir = make_temp_dir();
      write_file(dir + "/INIT.TXT", InitTxt({61, 2}));
      write_file(dir + "/" + kFichier, Galerie());
      const RunResult run =
          run_program(dir, {"--lang", langue == Langue::Anglais ? "en" : "fr", "--keys",
                            std::string("Ctrl+F2 ") + touche, kFichier});
      ChoisitLangue(Langue::Francais);
      EXPECT_EQ(run.status, 0);
      return read_file(dir + "/" + kFichier) != Galerie();
    };
    for (const char touche : nommees)
      EXPECT_TRUE(enregistre(touche)) << touche << " in " << question;
    for (const char touche : {'y', 'n'}) {
      if (nommees.find(touche) == std::string::npos) {
        EXPECT_FALSE(enregistre(touche)) << touche;
      }
    }
  }
}

// The environment chooses when the command line does not; any other word leaves French.
TEST(Langue, ChosenByTheEnvironmentUnlessTheCommandLineSays) {
  const auto premiere = [](const std::vector<std::string>& options, const char* env) {
    if (env != nullptr)
      ::setenv("PORTRAIT_LANG", env, 1);
    else
      ::unsetenv("PORTRAIT_LANG");
    const std::string dir = make_temp_dir();
    write_file(dir + "/INIT.TXT", InitTxt({1013, 170}));
    write_file(dir + "/x.qor", Galerie());
    std::vector<std::string> args = options;
    args.insert(args.end(), {"--keys", "", "x.qor"});
    const RunResult run = run_program(dir, args);
    ::unsetenv("PORTRAIT_LANG");
    for (const std::string& l : log_lines(run, "text 1 407 "))
      return l.substr(std::string("text 1 407 14 ").size());
    return std::string("(none)");
  };
  EXPECT_EQ(premiere({}, nullptr), "Graine = 3");
  EXPECT_EQ(premiere({}, "en"), "Seed = 3");
  EXPECT_EQ(premiere({}, "fr"), "Graine = 3");
  EXPECT_EQ(premiere({}, "EN_us"), "Graine = 3");
  EXPECT_EQ(premiere({"--lang", "fr"}, "en"), "Graine = 3");
  EXPECT_EQ(premiere({"--lang", "en"}, "fr"), "Seed = 3");
  // A locale's name: its language before '_', '.' or '@'. Any other value is French, said.
  const struct {
    const char* env;
    const char* premiere;
    bool avertit;
  } locales[] = {
      {"en_GB", "Seed = 3", false},        {"en_US.UTF-8", "Seed = 3", false},
      {"en@euro", "Seed = 3", false},      {"fr_CA.UTF-8", "Graine = 3", false},
      {"", "Graine = 3", false},           {"C", "Graine = 3", false},
      {"C.UTF-8", "Graine = 3", false},    {"POSIX", "Graine = 3", false},
      {"de_DE.UTF-8", "Graine = 3", true}, {"english", "Graine = 3", true},
      {"EN_us", "Graine = 3", true},
  };
  for (const auto& c : locales) {
    SCOPED_TRACE(c.env);
    testing::internal::CaptureStderr();
    EXPECT_EQ(premiere({}, c.env), c.premiere);
    const std::string erreurs = testing::internal::GetCapturedStderr();
    EXPECT_EQ(erreurs, c.avertit ? "portrait: PORTRAIT_LANG=" + std::string(c.env) +
                                       " names no language of the program: French\n"
                                 : "");
  }
  // The system's own locale is never read: no one's screens change language on their own.
  for (const char* variable : {"LANG", "LC_ALL", "LC_MESSAGES", "LANGUAGE"}) {
    SCOPED_TRACE(variable);
    const char* avant = std::getenv(variable);
    const std::string garde = avant == nullptr ? "" : avant;
    ::setenv(variable, "en_US.UTF-8", 1);
    EXPECT_EQ(premiere({}, nullptr), "Graine = 3");
    if (avant == nullptr)
      ::unsetenv(variable);
    else
      ::setenv(variable, garde.c_str(), 1);
  }
}

// The title's own words follow the language; a new run keeps none of the last run's, and its
// start gives its own.
TEST(Langue, TheTitleSaysInEnglishWhatIsNotSaved) {
  Headless ecran;
  platform::initgraph();
  ChoisitLangue(Langue::Anglais);
  TitrePaire(7, 3);
  platform::note_write_failure(ENOSPC);
  testing::internal::CaptureStderr();
  platform::report_write("INIT.TXT", false);
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(platform::window_title(), "Portrait 7 3 - not saved: INIT.TXT");
  platform::closegraph();
  platform::closegraph();
  // Each run configures the platform afresh: none of the English words stays.
  platform::configure(ecran.config());
  platform::initgraph();
  TitrePaire(7, 3);
  platform::note_write_failure(ENOSPC);
  testing::internal::CaptureStderr();
  platform::report_write("INIT.TXT", false);
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(platform::window_title(), "Portrait 7 3INIT.TXT");
  ChoisitLangue(Langue::Francais);
  EXPECT_EQ(platform::window_title(), "Portrait 7 3 - non enregistré : INIT.TXT");
  platform::closegraph();
}

TEST(Langue, AnUnknownLanguageIsAUsageError) {
  const std::string dir = make_temp_dir();
  EXPECT_EQ(run_program(dir, {"--lang", "de"}).status, 2);
  EXPECT_EQ(run_program(dir, {"--lang"}).status, 2);
}

}  // namespace
