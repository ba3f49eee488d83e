// The entry point: the command line, the start sequence, the main key loop, the end sequence.
#include "shell/app.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common/screen/screen.h"
#include "common/screen/textes.h"
#include "common/screen/textes_question.h"
#include "common/state/files.h"
#include "common/state/lien.h"
#include "common/state/state.h"
#include "gallery/gallery.h"
#include "pages/pages.h"
#include "platform/console/console.h"
#include "platform/files/kept_files.h"
#include "platform/images/png.h"
#include "platform/input/keyboard.h"
#include "platform/input/script.h"
#include "platform/process/config.h"
#include "platform/process/ends.h"
#include "platform/process/report.h"
#include "platform/process/title.h"
#include "platform/screen/graphics.h"
#include "platform/screen/screen_text.h"
#include "platform/session/session.h"
#include "platform/text/text.h"
#include "portrait/portrait.h"
#include "shell/dossier.h"
#include "shell/images.h"
#include "shell/keyloop.h"
#include "shell/settings.h"
#include "shell/sorties.h"
#include "shell/table_touches.h"

namespace {

constexpr const char* kVersion = PORTRAIT_VERSION;
constexpr int kStatutUsage = 2;
constexpr int kStatutInterruption = 130;
// A file of the end sequence, or the image of --render, could not be written.
constexpr int kStatutNonEcrit = 1;

// The options, then the key list of the table.
constexpr const char* kUsageOptions =
    "Usage: portrait [OPTIONS] [GALLERY]\n"
    "Explores the periodic expansions of fractions: the portrait of a number in a base.\n"
    "\n"
    "GALLERY is the gallery file of the function keys; without it PORTRAIT.QOR in the\n"
    "current directory. Two or more names: no gallery file. INIT.TXT, the settings, is\n"
    "kept in the current directory too.\n"
    "\n"
    "Options:\n"
    "  --dir DIR           work in the folder DIR (made when missing) instead of the\n"
    "                      current directory; relative names are taken there\n"
    "  --headless          run without a window, keys from --keys\n"
    "  --keys SCRIPT       the keys a headless run presses, e.g. \"Enter Right Esc\";\n"
    "                      point:R, mouse:X,Y and click:X,Y drive the pointer,\n"
    "                      paste:\"TEXT\" pastes TEXT into a line being typed\n"
    "  --shot DIR          headless: the screen as DIR/0001.png, ... at each wait for a key\n"
    "  --log FILE          one line per text drawn, console output and beep\n"
    "  --font-dir DIR      folder of the console-data fonts (default /usr/share/consolefonts)\n"
    "  --lang fr|en        the language of the screens (default: PORTRAIT_LANG, else fr);\n"
    "                      the files stay the same in both\n"
    "  --start N B         start on N in base B (2 <= N <= 5550, 0 <= B <= 5549) instead\n"
    "                      of the pair of INIT.TXT; without INIT.TXT, no first-start pages\n"
    "  --point R           start pointed at residue R of the first pair (R mod N; none\n"
    "                      when it is 0 or B is a multiple of N), as after Tab\n"
    "  --render N B FILE   draw the portrait of N in base B (2 <= N <= 5550, 0 <= B < N)\n"
    "                      into the PNG image FILE, without a window, and exit\n"
    "  --scale K           with --render: each pixel a K x K block (1 <= K <= 8)\n"
    "  --poster N B SIZE FILE\n"
    "                      the figure of N in base B alone on SIZE x SIZE pixels\n"
    "                      (2 <= N <= 100003, 0 <= B <= max(5549, N-1), 64 <= SIZE <= 8192),\n"
    "                      a PNG\n"
    "  --pen W             with --poster: lines W pixels wide (1 <= W <= 64; by default\n"
    "                      SIZE / 480 rounded, at least 1, as dense as the screen)\n"
    "  --caption           with --poster: the pair and its period under it; with --atlas:\n"
    "                      a title, and the primes of a range marked in yellow\n"
    "  --colours density|screen\n"
    "                      with --poster or --atlas: colours by the count of crossings at\n"
    "                      each pixel, or the screen's ladder (by default density past 5550)\n"
    "  --atlas N SIZE FILE the posters of the bases 0 .. N-1 of N (2 <= N <= 1000,\n"
    "                      64 <= SIZE <= 480) in a grid, each base written under its own\n"
    "  --atlas N1-N2 B SIZE FILE\n"
    "                      the same for the numbers N1 to N2 (2 <= N1 <= N2 <= 100003,\n"
    "                      at most 1000 of them) in base B\n"
    "  --gif FILE          headless: an animated GIF of the screens --shot would save\n"
    "  -h, --help          show this help and exit\n"
    "  --version           show the version and exit\n"
    "  --                  end of the options\n"
    "\n"
    "Keys (h in the program shows the help page, ? the legend of every label and the\n"
    "keys the help page leaves out; Tab points at a period, the mouse at the residue under\n"
    "it, / asks for a fraction or an expansion and points at it):\n";

struct Options {
  platform::Config config;
  bool aide = false;
  std::string dossier;
  bool version = false;
  bool depart = false;  // --start
  int32_t depart_nombre = 0;
  int32_t depart_base = 0;
  int32_t pointe = 0;  // --point
  bool rendu = false;
  int32_t rendu_nombre = 0;
  int32_t rendu_base = 0;
  std::string rendu_image;
  OptionsImages images;
  std::vector<std::string> noms;
  std::optional<Langue> langue;
};

std::string TexteUsage() {
  return kUsageOptions + ListeTouches();
}

// --lang, else PORTRAIT_LANG read as a locale name (its language before '_', '.' or '@':
// en_US.UTF-8 is English), else French. Unset, empty, C and POSIX are French without a word;
// any other value is French with a warning. The system's own locale is never read, so that
// no one's screens change language on their own.
Langue LangueDuDepart(const Options& options) {
  if (options.langue) return *options.langue;
  const char* valeur = std::getenv("PORTRAIT_LANG");
  if (valeur == nullptr) return Langue::Francais;
  const std::string nom = valeur;
  const std::string mot = nom.substr(0, nom.find_first_of("_.@"));
  Langue langue = Langue::Francais;
  if (nom.empty() || mot == "C" || mot == "POSIX" || LangueDuMot(mot, langue)) return langue;
  std::fprintf(stderr, "portrait: PORTRAIT_LANG=%s names no language of the program: French\n",
               valeur);
  return Langue::Francais;
}

int Usage(const std::string& erreur) {
  // The one line that matters, and where the rest is.
  std::fprintf(stderr, "portrait: %s\nTry 'portrait --help'.\n", erreur.c_str());
  return kStatutUsage;
}

// A whole decimal number, nothing else: an optional sign and digits.
bool Entier(const std::string& texte, long long& valeur) {
  if (texte.empty()) return false;
  std::size_t debut = (texte[0] == '-' || texte[0] == '+') ? 1 : 0;
  if (debut == texte.size()) return false;
  for (std::size_t i = debut; i < texte.size(); ++i)
    if (texte[i] < '0' || texte[i] > '9') return false;
  errno = 0;
  valeur = std::strtoll(texte.c_str(), nullptr, 10);
  return errno == 0;
}

// The options that take a value: each may be given once, and this is the one place that
// says so. --poster and --atlas, one picture at a time, say so themselves.
bool PrendUneValeur(const std::string& mot) {
  static const std::set<std::string> kOptions = {
      "--keys",  "--shot",  "--log",   "--dir", "--font-dir", "--lang",   "--render",
      "--start", "--point", "--scale", "--pen", "--gif",      "--colours"};
  return kOptions.count(mot) != 0;
}

// Returns an empty string, or what is wrong with the command line.
std::string LitOptions(int argc, char** argv, Options& options) {
  bool fin_options = false;
  std::set<std::string> donnees;
  for (int i = 1; i < argc; ++i) {
    const std::string mot = argv[i];
    // Before "--", a word that begins with '-' is an option, never a file name.
    if (fin_options || mot.empty() || mot[0] != '-') {
      options.noms.push_back(mot);
      continue;
    }
    const auto valeur = [&](std::string& cible) {
      if (i + 1 >= argc) return false;
      cible = argv[++i];
      return true;
    };
    if (PrendUneValeur(mot) && !donnees.insert(mot).second) return mot + " given twice";
    if (mot == "--") {
      fin_options = true;
    } else if (mot == "--headless") {
      options.config.headless = true;
    } else if (mot == "--help" || mot == "-h") {
      options.aide = true;
    } else if (mot == "--version") {
      options.version = true;
    } else if (mot == "--keys") {
      if (!valeur(options.config.keys_script)) return "--keys needs a key script";
    } else if (mot == "--shot") {
      if (!valeur(options.config.shot_dir) || options.config.shot_dir.empty())
        return "--shot needs a folder";
    } else if (mot == "--log") {
      if (!valeur(options.config.log_file) || options.config.log_file.empty())
        return "--log needs a file name";
    } else if (mot == "--dir") {
      if (!valeur(options.dossier) || options.dossier.empty()) return "--dir needs a folder";
    } else if (mot == "--font-dir") {
      if (!valeur(options.config.font_dir) || options.config.font_dir.empty())
        return "--font-dir needs a folder";
    } else if (mot == "--lang") {
      std::string mot_langue;
      Langue langue = Langue::Francais;
      if (!valeur(mot_langue) || !LangueDuMot(mot_langue, langue)) return "--lang needs fr or en";
      options.langue = langue;
    } else if (mot == "--render") {
      std::string n, b;
      if (!valeur(n) || !valeur(b) || !valeur(options.rendu_image) || options.rendu_image.empty())
        return "--render needs a number, a base and an image file";
      long long vn = 0, vb = 0;
      if (!Entier(n, vn) || vn < 2 || vn > TAILLE_TABLEAUX)
        return "--render: the number must lie in 2 .. " + std::to_string(TAILLE_TABLEAUX);
      if (!Entier(b, vb) || vb < 0 || vb >= vn)
        return "--render: the base must lie in 0 .. " + std::to_string(vn - 1);
      options.rendu = true;
      options.rendu_nombre = static_cast<int32_t>(vn);
      options.rendu_base = static_cast<int32_t>(vb);
    } else if (mot == "--start") {
      std::string n, b;
      if (!valeur(n) || !valeur(b)) return "--start needs a number and a base";
      long long vn = 0, vb = 0;
      if (!Entier(n, vn) || vn < 2 || vn > TAILLE_TABLEAUX)
        return "--start: the number must lie in 2 .. " + std::to_string(TAILLE_TABLEAUX);
      if (!Entier(b, vb) || vb < 0 || vb >= TAILLE_TABLEAUX)
        return "--start: the base must lie in 0 .. " + std::to_string(TAILLE_TABLEAUX - 1);
      options.depart = true;
      options.depart_nombre = static_cast<int32_t>(vn);
      options.depart_base = static_cast<int32_t>(vb);
    } else if (mot == "--point") {
      std::string r;
      long long vr = 0;
      if (!valeur(r) || !Entier(r, vr) || vr < 1 || vr >= TAILLE_TABLEAUX)
        return "--point needs a residue in 1 .. " + std::to_string(TAILLE_TABLEAUX - 1);
      options.pointe = static_cast<int32_t>(vr);
    } else if (std::string e; LitOptionImage(argc, argv, i, options.images, options.config, e)) {
      if (!e.empty()) return e;
    } else {
      return "unknown option " + mot;
    }
  }
  if (std::string e = VerifieOptionsImages(options.images, options.rendu, options.config);
      !e.empty())
    return e;
  if (options.depart && (options.rendu || options.images.genre != OptionsImages::Genre::Aucune))
    return "--start gives the first pair of a run, not of a picture";
  if (options.pointe != 0 &&
      (options.rendu || options.images.genre != OptionsImages::Genre::Aucune))
    return "--point points on the screen of a run, not on a picture";
  if (!options.config.headless && !options.rendu) {
    if (!options.config.keys_script.empty()) return "--keys needs --headless";
    if (!options.config.shot_dir.empty()) return "--shot needs --headless";
  }
  if (options.config.headless) {
    const std::string erreur = platform::parse_key_script(options.config.keys_script);
    if (!erreur.empty()) return "--keys: " + erreur;
  }
  return {};
}

template <class T>
void Alloue(std::vector<T>& tableau, const char* nom) {
  try {
    tableau.assign(TAILLE_TABLEAUX, T{});
  } catch (const std::bad_alloc&) {
    platform::console_printf(Txt().erreur_allocation, nom);
    std::fprintf(stderr, Txt().erreur_allocation_utf8, nom);
    throw FinProgramme{1};
  }
}

void AlloueTableaux() {
  Alloue(gl_Recensement.Nb_PeriodeEntiere, "Nb_PeriodeEntiere");
  Alloue(gl_Recensement.Nb_Periode, "Nb_Periode");
  Alloue(gl_Recensement.Deja, "gl_Deja");
}

template <class T>
void Libere(std::vector<T>& tableau) {
  std::vector<T>().swap(tableau);
}

void PagePremierDemarrage() {
  TitrePage(Txt().titre_bienvenue);
  platform::clearviewport();
  platform::set_screen_kind(platform::ScreenKind::AnyKey);
  platform::setcolor(COULEUR_TITRE);
  TexteCentre(YLigne(5), "%s", Txt().bienvenue);
  platform::setcolor(COULEUR_TEXTE);
  TexteCentre(YLigne(10), "%s", Txt().bienvenue_info);
  platform::setcolor(COULEUR_TOUCHE);
  TexteCentre(YLigne(13), "%s", Txt().bienvenue_aide);
  platform::setcolor(COULEUR_TEXTE);
  TexteCentre(YLigne(16), "%s", Txt().bienvenue_ecran);
  platform::setcolor(COULEUR_NOTE);
  Texte(X_GAUCHE, Y_INVITE, "%s", Txt().invite_touche);
}

// The first portrait is drawn: from now on a lost window ends as Esc does.
bool g_portrait_montre = false;

void SequenceDepart(const Options& options) {
  if (options.noms.empty())
    etat.gl_NomFichier = NOM_GALERIE_DEFAUT;
  else if (options.noms.size() == 1)
    etat.gl_NomFichier = options.noms[0];
  OuvreGraphique();
  AlloueTableaux();
  // What writers killed in an earlier run left beside the two files.
  NettoieRestes(NOM_INIT);
  NettoieRestes(CheminFichier(etat.gl_NomFichier));
  const bool premier_demarrage = LitInit();
  if (options.depart) {
    // The pair of the line; the settings stay those of the file, or the defaults.
    etat.gl_Nombre = options.depart_nombre;
    etat.gl_Base = options.depart_base;
  }
  GardePaireDepart(etat.gl_Nombre, etat.gl_Base);
  // Whoever names the first pair knows the program: no greeting pages.
  // Nor when another copy on the same files (another tab of the page) has greeted the user.
  if (premier_demarrage && !options.depart && !platform::another_copy_running()) {
    PagePremierDemarrage();
    platform::wait_for_key();
    etat.derniere_touche = LitTouche();
    PageAide();
  }
  LitGalerie(!options.depart);
  // A pair asked for before the start (the page's address) comes before that of INIT.TXT,
  // after the first-start pages.
  PrendPaireDemandee(etat.gl_Nombre, etat.gl_Base);
  Portrait(etat.gl_Nombre, etat.gl_Base);
  g_portrait_montre = true;
}

// Returns false when a file could not be written (each failure told).
bool SequenceFin() {
  // The pair the files keep, which a slide show's Esc has put back: the page's link follows.
  DitPaireGardee(etat.gl_Nombre, etat.gl_Base);
  Libere(gl_Recensement.Nb_PeriodeEntiere);
  Libere(gl_Recensement.Nb_Periode);
  Libere(gl_Recensement.Deja);
  const bool init = EcritInit();
  const bool galerie = EcritGalerie();
  FermeGraphique();
  return init && galerie;
}

// While exploring, SIGTERM and SIGHUP end the program as a closed window does: the pair is
// kept. Ctrl+C (SIGINT) still ends it at once, writing nothing.
struct SignauxDeFin {
  SignauxDeFin() { platform::end_on_termination_signals(true); }
  ~SignauxDeFin() { platform::end_on_termination_signals(false); }
  SignauxDeFin(const SignauxDeFin&) = delete;
  SignauxDeFin& operator=(const SignauxDeFin&) = delete;
};

int StatutFinal(int statut) {
  statut = StatutAnimation(platform::config(), statut);
  // A log or a shot that could not be written was told; the run went on, but it failed.
  return statut == 0 && platform::output_failed() ? kStatutNonEcrit : statut;
}

// The display gone under the window: the end of a closed window, without the window.
int FinSansAffichage() {
  if (!g_portrait_montre) {
    FermeGraphique();
    return StatutFinal(kStatutInterruption);
  }
  return StatutFinal(SequenceFin() ? 0 : kStatutNonEcrit);
}

int Explore(const Options& options) {
  const SignauxDeFin signaux;
  // Until the run finds them, the window's title names the legend, the pointing and the
  // question; not to a script, nor to whoever names the first pair.
  if (!platform::config().headless && !options.depart)
    platform::set_title_hint(TxtQuestion().astuce);
  SequenceDepart(options);
  try {
    // The residue of the pair on show: --point R on a smaller n points at R mod n.
    BoucleTouches(options.pointe % etat.gl_Nombre);
  } catch (const platform::WindowClosed&) {
    // Closed while the pair stands: it is kept as for Esc.
  }
  return SequenceFin() ? 0 : kStatutNonEcrit;
}

// One portrait into a PNG, with the default settings and no file of the program.
int Rendu(const Options& options) {
  OuvreGraphique();
  AlloueTableaux();
  etat.gl_Nombre = options.rendu_nombre;
  etat.gl_Base = options.rendu_base;
  Portrait(etat.gl_Nombre, etat.gl_Base);
  const bool ecrit = platform::report_write(
      options.rendu_image, platform::save_screen_png(options.rendu_image, options.images.echelle),
      true);
  FermeGraphique();
  return ecrit ? 0 : kStatutNonEcrit;
}

}  // namespace

int app_main(int argc, char** argv) {
  etat = Etat{};
  Options options;
  const std::string erreur = LitOptions(argc, argv, options);
  if (!erreur.empty()) return Usage(erreur);
  if (options.aide) {
    std::fputs(TexteUsage().c_str(), stdout);
    return 0;
  }
  if (options.version) {
    std::printf("portrait %s\n", kVersion);
    return 0;
  }
  // The folder first: every relative name of the line is taken there.
  if (!options.dossier.empty()) {
    const std::string echec = EntreDansDossier(options.dossier);
    if (!echec.empty()) {
      std::fprintf(stderr, "portrait: %s\n", echec.c_str());
      return 1;
    }
  }

  {
    const std::string galerie =
        options.noms.size() > 1
            ? std::string()
            : CheminFichier(options.noms.empty() ? NOM_GALERIE_DEFAUT : options.noms[0]);
    // The images first: the other check creates the log.
    const std::string images = VerifieSortiesImages(options.images, options.config, galerie);
    if (!images.empty()) return Usage(images);
    const std::string sorties = VerifieSorties(options.config, options.rendu_image, galerie);
    if (!sorties.empty()) return Usage(sorties);
  }

  const bool image = options.images.genre != OptionsImages::Genre::Aucune;
  if (options.rendu || image) {
    options.config.headless = true;
    options.config.keys_script.clear();
    options.config.shot_dir.clear();
  }
  platform::configure(options.config);
  ChoisitLangue(LangueDuDepart(options));
  const auto fin = [](int statut) { return StatutFinal(statut); };
  g_portrait_montre = false;
  platform::on_display_lost(FinSansAffichage);
  try {
    if (image) return fin(FaitImage(options.images));
    return fin(options.rendu ? Rendu(options) : Explore(options));
  } catch (const FinProgramme& fin_programme) {
    // A start-up failure: nothing is written; the window goes with the process.
    FermeGraphique();
    return fin(fin_programme.statut);
  } catch (const platform::BreakRequested&) {
    FermeGraphique();
    return fin(kStatutInterruption);
  } catch (const platform::WindowClosed&) {
    // Before the main key loop a closed window ends the program as a break does.
    FermeGraphique();
    return fin(kStatutInterruption);
  } catch (const std::bad_alloc&) {
    // Out of memory past the work arrays (a census, the plan, a page): told, nothing written.
    FermeGraphique();
    std::fputs("portrait: out of memory\n", stderr);
    return fin(kStatutNonEcrit);
  } catch (...) {
    FermeGraphique();
    throw;
  }
}
