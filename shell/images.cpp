/*
 * Reads the picture options of the command line, checks them and makes the poster or atlas asked
 * for. LitOptionImage stores one option and its values at a time; once the whole line is read,
 * VerifieOptionsImages refuses options that do not go together, so their order on the line does
 * not matter. VerifieSortiesImages then refuses outputs that clash with other files, and FaitImage
 * draws and reports the write. Errors travel as texts, an empty one meaning that all is well.
 */
#include "shell/images.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <new>
#include <utility>
#include <vector>

#include "common/screen/screen.h"
#include "common/state/state.h"
#include "numtheory/primes.h"
#include "platform/files/safe_file.h"
#include "platform/images/png.h"
#include "platform/images/recording.h"
#include "platform/process/config.h"
#include "platform/process/report.h"
#include "posters/poster.h"
#include "posters/poster_texts.h"
#include "shell/settings.h"
#include "shell/sorties.h"

namespace {

constexpr int32_t kAtlasMax = 1000;
constexpr int32_t kAtlasTailleMax = 480;
constexpr int32_t kBaseMax = TAILLE_TABLEAUX - 1;

// A whole decimal number without sign, nothing else.
bool Naturel(const std::string& texte, long long& valeur) {
  // Twelve digits always fit a long long. Leading zeros count towards the length, so a small
  // number padded to 13 digits is refused.
  if (texte.empty() || texte.size() > 12) return false;
  for (char c : texte)
    if (c < '0' || c > '9') return false;
  errno = 0;
  valeur = std::strtoll(texte.c_str(), nullptr, 10);
  return errno == 0;
}

std::string Dans(const std::string& option, const char* quoi, const std::string& texte,
                 long long min, long long max, int32_t& valeur) {
  long long v = 0;
  // Both bounds are allowed. valeur is written only on success, and max must fit an int32_t for
  // the cast below.
  if (!Naturel(texte, v) || v < min || v > max)
    return option + ": " + quoi + " must lie in " + std::to_string(min) + " .. " +
           std::to_string(max);
  valeur = static_cast<int32_t>(v);
  return {};
}

// Posters go past the work arrays, with the bases of their number.
int32_t BaseMax(int32_t n) {
  // So n = 100003 takes bases up to 100002, while n = 7 still takes them up to kBaseMax.
  return n - 1 > kBaseMax ? n - 1 : kBaseMax;
}

std::string LitAffiche(const std::vector<std::string>& v, OptionsImages& images) {
  std::string e = Dans("--poster", "the number", v[0], 2, AFFICHE_NOMBRE_MAX, images.nombre);
  // The number must be accepted first: the bound of the base is worked out from images.nombre.
  if (e.empty()) e = Dans("--poster", "the base", v[1], 0, BaseMax(images.nombre), images.base);
  if (e.empty()) e = Dans("--poster", "the size", v[2], AFFICHE_MIN, AFFICHE_MAX, images.taille);
  images.fichier = v[3];
  return e;
}

std::string LitGammeAtlas(const std::string& gamme, OptionsImages& images) {
  // Splits at the first dash, which the caller has found: "2-50" gives 2 and 50. "-5" leaves an
  // empty first part and "2-9-12" a last part "9-12", and Naturel refuses both.
  const std::size_t tiret = gamme.find('-');
  std::string e = Dans("--atlas", "the first number", gamme.substr(0, tiret), 2, AFFICHE_NOMBRE_MAX,
                       images.nombre);
  if (e.empty())
    e = Dans("--atlas", "the last number", gamme.substr(tiret + 1), images.nombre,
             AFFICHE_NOMBRE_MAX, images.nombre_fin);
  // Both ends count: 2-1001 holds 1000 numbers and passes, 2-1002 holds 1001 and does not. The
  // last number is at least the first, by the check above.
  if (e.empty() && images.nombre_fin - images.nombre + 1 > kAtlasMax)
    e = "--atlas: a range holds at most " + std::to_string(kAtlasMax) + " numbers";
  return e;
}

}  // namespace

bool LitOptionImage(int argc, char** argv, int& i, OptionsImages& images, platform::Config& config,
                    std::string& erreur) {
  const std::string mot = argv[i];
  // The next `combien` words, when there are that many.
  const auto valeurs = [&](int combien, std::vector<std::string>& v) {
    // With argc 6 and i at 2, three words fit (3 to 5) and four do not. On success i stops on the
    // last value, and the caller's loop steps past it; on failure neither i nor v changes.
    if (i + combien >= argc) return false;
    for (int k = 1; k <= combien; ++k) v.emplace_back(argv[i + k]);
    i += combien;
    return true;
  };
  std::vector<std::string> v;
  erreur.clear();
  if (mot == "--scale") {
    int32_t k = 0;
    if (!valeurs(1, v)) {
      erreur = "--scale needs a factor";
    } else if (erreur = Dans("--scale", "the factor", v[0], 1, platform::kMaxScreenScale, k);
               erreur.empty()) {
      // echelle_donnee records that the option was given, whatever its factor, for the check that
      // --scale comes with --render.
      images.echelle = k;
      images.echelle_donnee = true;
    }
  } else if (mot == "--gif") {
    if (!valeurs(1, v) || v[0].empty())
      erreur = "--gif needs a file name";
    else
      config.gif_file = v[0];
  } else if (mot == "--caption") {
    if (images.legende)
      erreur = "--caption given twice";
    else
      images.legende = true;
  } else if (mot == "--colours") {
    if (!valeurs(1, v) || (v[0] != "density" && v[0] != "screen"))
      erreur = "--colours needs density or screen";
    else
      images.coloriage = v[0] == "density" ? Coloriage::Densite : Coloriage::Ecran;
  } else if (mot == "--pen") {
    // The width is at least 1, which leaves 0 to mean that no --pen was given, in
    // VerifieOptionsImages and Dessine.
    if (!valeurs(1, v))
      erreur = "--pen needs a width";
    else
      erreur = Dans("--pen", "the width", v[0], 1, PLUME_MAX, images.plume);
  } else if (images.genre != OptionsImages::Genre::Aucune &&
             (mot == "--poster" || mot == "--atlas")) {
    // Either option sets the genre, so this also refuses the same one given twice.
    erreur = "--poster and --atlas make one picture at a time";
  } else if (mot == "--poster") {
    if (!valeurs(4, v) || v[3].empty()) {
      erreur = "--poster needs a number, a base, a size and an image file";
    } else {
      images.genre = OptionsImages::Genre::Affiche;
      erreur = LitAffiche(v, images);
    }
  } else if (mot == "--atlas") {
    images.genre = OptionsImages::Genre::Atlas;
    // Looks at the next word without taking it, as a dash there decides how many words follow: "12
    // 100 a.png" is three, "2-50 10 100 a.png" four.
    const bool gamme = i + 1 < argc && std::string(argv[i + 1]).find('-') != std::string::npos;
    images.gamme = gamme;
    if (!valeurs(gamme ? 4 : 3, v) || v.back().empty()) {
      erreur = "--atlas needs a number (or N1-N2 and a base), a size and an image file";
    } else if (gamme) {
      erreur = LitGammeAtlas(v[0], images);
      if (erreur.empty())
        erreur = Dans("--atlas", "the base", v[1], 0, BaseMax(images.nombre_fin), images.base);
    } else {
      // An atlas of one number has a cell for each base 0 to n - 1, so the limit on cells is a
      // limit on n.
      erreur = Dans("--atlas", "the number", v[0], 2, kAtlasMax, images.nombre);
    }
    // The size is next to last in both forms. When words were lacking, erreur is already set, so v
    // is not indexed while empty.
    if (erreur.empty())
      erreur =
          Dans("--atlas", "the size", v[v.size() - 2], AFFICHE_MIN, kAtlasTailleMax, images.taille);
    images.fichier = v.empty() ? std::string() : v.back();
  } else {
    // False means the word is no picture option, and the caller calls it unknown. A picture option
    // with bad values still returns true, with erreur filled.
    return false;
  }
  return true;
}

std::string VerifieOptionsImages(const OptionsImages& images, bool rendu,
                                 const platform::Config& config) {
  if (images.echelle_donnee && !rendu) return "--scale needs --render";
  if (images.plume != 0 && images.genre != OptionsImages::Genre::Affiche)
    return "--pen needs --poster";
  if (images.legende && images.genre == OptionsImages::Genre::Aucune)
    return "--caption needs --poster or --atlas";
  if (images.coloriage && images.genre == OptionsImages::Genre::Aucune)
    return "--colours needs --poster or --atlas";
  const bool image = images.genre != OptionsImages::Genre::Aucune;
  if (image && rendu) return "--render, --poster and --atlas make one picture at a time";
  if (!config.gif_file.empty() && (rendu || image)) return "--gif records a headless run only";
  // Here headless is still the user's own choice: app_main turns it on for pictures only after
  // these checks.
  if (!config.gif_file.empty() && !config.headless) return "--gif needs --headless";
  return {};
}

Avancement::Avancement(std::string quoi, std::FILE* sortie, Horloge horloge)
    : quoi_(std::move(quoi)), sortie_(sortie), horloge_(std::move(horloge)) {
  // Without a clock from the caller, milliseconds of the steady clock, which a change of the
  // system's time does not move.
  if (!horloge_)
    horloge_ = [] {
      return std::chrono::duration_cast<std::chrono::milliseconds>(
                 std::chrono::steady_clock::now().time_since_epoch())
          .count();
    };
  debut_ = horloge_();
}

Avancement::~Avancement() {
  // Something was printed, and its line has no end yet: without this the next message would follow
  // the percentage on it.
  if (dernier_ >= 0) std::fputc('\n', sortie_);
}

void Avancement::operator()(double part) {
  // Nothing is shown during the first second, so a quick picture leaves no progress line.
  if (horloge_() - debut_ < 1000) return;
  const int pour_cent = static_cast<int>(part * 100.0);
  // Parts 0.423 and 0.427 both give 42, printed once.
  if (pour_cent == dernier_) return;
  dernier_ = pour_cent;
  std::fprintf(sortie_, "\rportrait: %s: %d%%", quoi_.c_str(), pour_cent);
  // The carriage return rewrites one line and no newline comes, so a buffered stream could hold
  // the text back.
  std::fflush(sortie_);
}

int StatutAnimation(const platform::Config& config, int statut) {
  // The failure itself was told when the recording stopped.
  if (config.gif_file.empty() || !platform::gif_write_failed()) return statut;
  // An earlier failure keeps its status: 130 stays 130, and only 0 becomes 1.
  return statut == 0 ? 1 : statut;
}

std::string VerifieSortiesImages(const OptionsImages& images, const platform::Config& config,
                                 const std::string& galerie) {
  const auto garde = [&](const char* option, const std::string& sortie) -> std::string {
    for (const std::string& g : {std::string(NOM_INIT), galerie})
      if (MemeFichier(sortie, g)) return std::string(option) + ": " + sortie + " is the file " + g;
    // The names are compared too, since the caller runs this check before the one that creates the
    // log, which may not exist yet.
    if (!config.log_file.empty() &&
        (sortie == config.log_file || MemeFichier(sortie, config.log_file)))
      return std::string(option) + ": " + sortie + " is also the file of --log";
    return {};
  };
  const char* option = images.genre == OptionsImages::Genre::Affiche ? "--poster" : "--atlas";
  if (images.genre != OptionsImages::Genre::Aucune) {
    if (std::string e = garde(option, images.fichier); !e.empty()) return e;
    if (std::string e = VerifieExtension(option, images.fichier, ".png"); !e.empty()) return e;
  }
  if (!config.gif_file.empty()) {
    if (std::string e = garde("--gif", config.gif_file); !e.empty()) return e;
    return VerifieExtension("--gif", config.gif_file, ".gif");
  }
  return {};
}

namespace {

// Draws the picture and returns whether its file was written. The graphics open for an atlas or a
// captioned poster and close before the return; after an exception, closing them is left to the
// callers.
bool Dessine(const OptionsImages& images) {
  bool ecrit = false;
  if (images.genre == OptionsImages::Genre::Affiche) {
    Avancement avance("poster " + std::to_string(images.nombre) + " " +
                      std::to_string(images.base));
    // A caption needs the screen's font.
    if (images.legende) OuvreGraphique();
    ecrit = EcritAffiche(
        images.nombre, images.base, images.taille, images.fichier, [&](double p) { avance(p); },
        images.plume != 0 ? images.plume : PlumeAffiche(images.taille), images.legende,
        images.coloriage.value_or(ColoriageParDefaut(images.nombre)));
    if (images.legende) FermeGraphique();
  } else {
    // The captions need the screen's font.
    OuvreGraphique();
    std::vector<Vignette> vignettes;
    std::string titre;
    // A number from 2 up is prime when its smallest divisor is itself: 7 gives 7 and is marked, 9
    // gives 3 and is not. Without a caption the divisor is not even sought.
    if (images.gamme) {
      // With a caption, the primes of the range are marked.
      for (int32_t n = images.nombre; n <= images.nombre_fin; ++n)
        vignettes.push_back(
            {n, images.base, std::to_string(n), images.legende && PlusPetitDiviseur(n) == n});
      if (images.legende)
        titre = TexteTitreAtlasGamme(images.nombre, images.nombre_fin, images.base);
    } else {
      for (int32_t b = 0; b < images.nombre; ++b)
        vignettes.push_back({images.nombre, b, std::to_string(b)});
      if (images.legende) titre = TexteTitreAtlas(images.nombre);
    }
    {
      // The block ends the progress line before the graphics close. For a range 5500-5600 without
      // --colours, 5600 alone decides the colouring, so neighbouring cells cannot differ in it.
      Avancement avance("atlas");
      // One colouring for every cell, by the largest number.
      const Coloriage coloriage = images.coloriage.value_or(
          ColoriageParDefaut(images.gamme ? images.nombre_fin : images.nombre));
      ecrit = EcritAtlas(
          vignettes, images.taille, images.fichier, [&](double p) { avance(p); }, 0, titre,
          coloriage);
    }
    FermeGraphique();
  }
  return ecrit;
}

}  // namespace

int FaitImage(const OptionsImages& images) {
  bool ecrit = false;
  try {
    ecrit = Dessine(images);
  } catch (const std::bad_alloc&) {
    // A poster of 8192 pixels needs 64 MB at once: too much is told as a failed write.
    FermeGraphique();
    // Gives the reason before report_write tells the failure; ecrit is still false, as the
    // exception came before its assignment.
    platform::note_write_failure(ENOMEM);
  }
  return platform::report_write(images.fichier, ecrit, true) ? 0 : 1;
}
