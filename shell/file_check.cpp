/*
 * Runs the program's own readers over bytes held in memory and turns what they would refuse or
 * replace into JSON. The bytes first go into a temporary file, then one of two builders writes the
 * objects, separated by commas, and ConstatsFichier adds the brackets. An empty array means
 * nothing to tell; null means the temporary file could not be made or filled.
 */
#include "shell/file_check.h"

#include <cstdint>
#include <cstdio>
#include <memory>

#include "gallery/gallery.h"
#include "platform/channel/channel.h"
#include "platform/text/text.h"
#include "shell/settings.h"

namespace {

struct Fermeture {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

// The readers read a FILE*: the bytes in a temporary one.
std::unique_ptr<std::FILE, Fermeture> Fichier(const std::string& octets) {
  std::unique_ptr<std::FILE, Fermeture> f(std::tmpfile());
  if (f == nullptr) return nullptr;
  // A short write, as on a full disk, gives up rather than let a reader judge half a file; f
  // closes itself.
  if (std::fwrite(octets.data(), 1, octets.size(), f.get()) != octets.size()) return nullptr;
  // The writing left the position at the end: without this the reader would find nothing.
  std::rewind(f.get());
  return f;
}

std::string Booleen(bool b) {
  return b ? "true" : "false";
}

std::string ConstatsGalerie(std::FILE* f) {
  const LectureGalerie lecture = LitTexteGalerie(f);
  std::string out;
  for (std::size_t i = 0; i < lecture.valeurs.size(); ++i) {
    const ValeurLue& lue = lecture.valeurs[i];
    // Values come four to a key: number and base, then number and base with shift. Index 6 is
    // even, so a number, of key 6 / 4 + 1 = 2, with shift since 6 % 4 = 2.
    const bool nombre = i % 2 == 0;
    if (nombre ? NombreAccepte(lue) : BaseAcceptee(lue)) continue;
    if (!out.empty()) out += ',';
    // The file's bytes are ISO 8859-1: each one a character.
    out += "{\"line\":" + std::to_string(lue.ligne) + ",\"value\":\"" +
           (nombre ? "number" : "base") + "\",\"key\":" + std::to_string(i / 4 + 1) +
           ",\"shift\":" + Booleen(i % 4 >= 2) + ",\"missing\":" + Booleen(lue.absente) +
           ",\"text\":" + platform::channel::json_string(platform::latin1_to_utf8(lue.texte)) + "}";
  }
  return out;
}

std::string Constat(int ligne, const char* valeur, int64_t lu, int64_t remplacement,
                    int64_t limite) {
  return "{\"line\":" + std::to_string(ligne) + ",\"value\":\"" + valeur +
         "\",\"read\":" + std::to_string(lu) + ",\"replacement\":" + std::to_string(remplacement) +
         ",\"limit\":" + std::to_string(limite) + "}";
}

std::string ConstatsInit(std::FILE* f) {
  const LectureInit lecture = LitTexteInit(f);
  std::string out;
  const auto ajoute = [&out](const std::string& constat) {
    if (!out.empty()) out += ',';
    out += constat;
  };
  int32_t n = lecture.valeurs[0];
  int32_t b = lecture.valeurs[1];
  // n and b are copies the call may change; lecture keeps the values read, to tell beside their
  // replacements.
  switch (GardePaireDepart(n, b)) {
    case PaireGardee::NombreRemplace:
      ajoute(Constat(2, "number", lecture.valeurs[0], n, b));
      break;
    case PaireGardee::BaseRamenee:
      ajoute(Constat(4, "base", lecture.valeurs[1], b, n - 1));
      break;
    case PaireGardee::Telle:
      break;
  }
  if (lecture.debut_corrige) ajoute(Constat(6, "start", lecture.debut_lu, lecture.valeurs[2], 0));
  if (lecture.longueur_corrigee)
    ajoute(Constat(8, "length", lecture.longueur_lue, lecture.valeurs[3], 0));
  return out;
}

}  // namespace

std::string ConstatsFichier(const std::string& octets, bool galerie) {
  const auto f = Fichier(octets);
  if (f == nullptr) return "null";
  return "[" + (galerie ? ConstatsGalerie(f.get()) : ConstatsInit(f.get())) + "]";
}

const char* portrait_check_file(const char* octets, int taille, int galerie) {
  static std::string texte;
  // A size of 0 or less is checked as an empty file; cast as it is, a negative one would become a
  // huge length.
  texte = ConstatsFichier(std::string(octets, taille > 0 ? static_cast<std::size_t>(taille) : 0),
                          galerie != 0);
  return texte.c_str();
}
