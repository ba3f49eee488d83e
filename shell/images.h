// The pictures made from the command line without a window: enlarged screens, posters,
// atlases, and the animation of a headless run.
#pragma once
#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>

#include "platform/process/config.h"
#include "posters/poster.h"

struct OptionsImages {
  enum class Genre : uint8_t { Aucune, Affiche, Atlas };
  Genre genre = Genre::Aucune;
  int echelle = 1;  // --scale of --render
  bool echelle_donnee = false;
  int32_t nombre = 0;      // the number, or the first of the range of an atlas
  int32_t nombre_fin = 0;  // an atlas of a range: the last number
  bool gamme = false;
  int32_t base = 0;
  int32_t taille = 0;
  int32_t plume = 0;                   // --pen; 0 for the poster's default
  bool legende = false;                // --caption
  std::optional<Coloriage> coloriage;  // --colours; by default, by the largest number
  std::string fichier;
};

// Reads the picture option at argv[i], if it is one (else returns false): i moves past its
// values, and erreur says what is wrong with them (empty when nothing is). --gif goes to the
// platform's configuration. An option with a value given twice is refused before, by the
// caller; --caption, which has none, here.
bool LitOptionImage(int argc, char** argv, int& i, OptionsImages& images, platform::Config& config,
                    std::string& erreur);
// The poster's, the atlas's or the animation's file that is INIT.TXT or the gallery file
// `galerie` (under any name), or empty.
std::string VerifieSortiesImages(const OptionsImages& images, const platform::Config& config,
                                 const std::string& galerie);
// What is wrong with the picture options once the whole line is read, or empty.
std::string VerifieOptionsImages(const OptionsImages& images, bool rendu,
                                 const platform::Config& config);

// The exit status of a run once the screen is closed: a --gif animation that could not be
// written makes it 1, with a message.
int StatutAnimation(const platform::Config& config, int statut);

// Makes the poster or the atlas of the options: the exit status.
int FaitImage(const OptionsImages& images);

// The share of a long picture done, told on a stream once a second has passed, on one line
// that it rewrites.
class Avancement {
 public:
  using Horloge = std::function<int64_t()>;  // milliseconds
  Avancement(std::string quoi, std::FILE* sortie = stderr, Horloge horloge = {});
  ~Avancement();
  Avancement(const Avancement&) = delete;
  Avancement& operator=(const Avancement&) = delete;
  void operator()(double part);

 private:
  std::string quoi_;
  std::FILE* sortie_;
  Horloge horloge_;
  int64_t debut_;
  int dernier_ = -1;
};
