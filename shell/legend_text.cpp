/*
 * Goes through the legend table once and appends JSON text to a string. A label's object stays
 * open across loop turns, since the rows after it may lengthen its text; the next title, label or
 * blank row, or the end of the table, closes it.
 */
#include "shell/legend_text.h"

#include "common/screen/explications.h"
#include "common/screen/textes.h"
#include "platform/channel/channel.h"
#include "platform/text/text.h"

std::string LegendeTexte() {
  const TextesExplication& e = *Txt().explication;
  std::string out;
  bool ouverte = false;  // a label's object waits for the rows that go on with it
  const auto ferme = [&] {
    if (ouverte) out += "\"}";
    ouverte = false;
  };
  for (std::size_t i = 0; i < e.lignes_legende; ++i) {
    const LigneLegende& l = e.legende[i];
    const std::string phrase = platform::cp437_to_utf8(l.phrase);
    switch (l.sorte) {
      case LigneLegende::Suite: {
        // A continuation with no label open, as after a title or a blank row, is dropped: there is
        // no string to add it to.
        if (!ouverte) break;
        // Inside the open JSON string: the quotes json_string adds stay out.
        const std::string suite = platform::channel::json_string(" " + phrase);
        out += suite.substr(1, suite.size() - 2);
        break;
      }
      case LigneLegende::Vide:
        ferme();
        break;
      case LigneLegende::Titre:
      case LigneLegende::Libelle: {
        ferme();
        if (!out.empty()) out += ',';
        if (l.sorte == LigneLegende::Titre) {
          out += "{\"title\":" + platform::channel::json_string(phrase) + "}";
          break;
        }
        // The closing quote is cut off here and put back by ferme.
        const std::string texte = platform::channel::json_string(phrase);
        out += "{\"label\":" + platform::channel::json_string(platform::cp437_to_utf8(l.libelle)) +
               ",\"text\":" + texte.substr(0, texte.size() - 1);
        ouverte = true;
        break;
      }
    }
  }
  ferme();
  return "[" + out + "]";
}

const char* portrait_legend() {
  // Static, so that the pointer returned outlives the call.
  static std::string texte;
  texte = LegendeTexte();
  return texte.c_str();
}
