#include "pages/question_fraction.h"

#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include "common/screen/explications.h"
#include "common/screen/screen.h"
#include "common/screen/textes.h"
#include "common/screen/textes_question.h"
#include "common/screen/touches.h"
#include "common/state/ligne_fraction.h"
#include "numtheory/expansion.h"
#include "numtheory/modulo.h"
#include "platform/console/console.h"
#include "platform/screen/graphics.h"
#include "platform/text/text.h"

namespace {

constexpr int kRangsLigne = 4;         // the rows the typed line may fill
constexpr std::size_t kLigneLue = 40;  // the typed line as a message quotes it
constexpr int kTailleEntree = 128;
constexpr std::size_t kLargeurOffre = 60;  // the fraction offered, cut as the strip cuts it

// The line as read, its middle left out when it is long.
std::string Court(const std::string& ligne) {
  return platform::elide_middle(ligne, kLigneLue);
}

void AttendEntree() {
  char ligne[kTailleEntree];
  platform::console_puts(Txt().console_entree);
  platform::console_read_line(ligne, kTailleEntree);
}

std::string Fraction(int32_t n, int32_t b, int32_t k) {
  return TexteDeveloppement(n, b, k, DeveloppeFraction(n, b, k), kLargeurOffre);
}

static_assert(static_cast<int>(RefusFraction::SansDebut) + 1 ==
              static_cast<int>(std::size(TextesQuestion{}.raisons)));

// The reason of a refusal, formatted.
std::string RaisonRefus(const LigneFraction& l) {
  const char* format = TxtQuestion().raisons[static_cast<int>(l.refus)];
  std::vector<char> texte(l.detail.size() + 160);
  std::snprintf(texte.data(), texte.size(), format, l.detail.c_str(), static_cast<long>(l.b));
  return texte.data();
}

// Enter takes the offer, Esc refuses it; other keys wait on.
bool Accepte() {
  for (;;) {
    const int16_t touche = LitTouche();
    if (touche == TOUCHE_ENTREE) return true;
    if (touche == TOUCHE_ESC) return false;
  }
}

}  // namespace

ReponseFraction QuestionFraction(int32_t n, int32_t b) {
  const platform::ScreenCopy ecran = platform::copy_screen();
  const TextesQuestion& t = TxtQuestion();
  TitrePage(t.titre);
  platform::clearviewport();
  platform::console_gotoxy(1, 1);
  platform::console_printf(t.invite, static_cast<long>(b));
  const std::string ligne = platform::console_read_long_line(LONGUEUR_LIGNE_FRACTION, kRangsLigne);
  LigneFraction l = LitLigneFraction(ligne, n, b);
  ReponseFraction r;
  bool prise = l.sorte == LigneFraction::Sorte::Fraction;
  if (l.sorte == LigneFraction::Sorte::Refus) {
    platform::console_printf(t.refus, RaisonRefus(l).c_str(), Court(ligne).c_str());
    AttendEntree();
  } else if (l.sorte == LigneFraction::Sorte::Offre) {
    platform::console_printf(t.offre, Court(ligne).c_str(), Fraction(l.n, l.b, l.k).c_str());
    platform::console_puts(t.oui_non);
    prise = Accepte();
  }
  if (!prise) {
    platform::restore_screen(ecran);
    TitrePaire(n, b);
    return r;
  }
  r.nouvelle = true;
  r.n = l.n;
  r.b = l.b;
  if (l.k == 0 || Residu(l.b, l.n) == 0) {
    if (l.k == 0)
      platform::console_printf(t.zero, static_cast<long>(l.k), static_cast<long>(l.n));
    else
      platform::console_printf(t.sans_fin, static_cast<long>(l.k), static_cast<long>(l.n),
                               static_cast<long>(l.b));
    AttendEntree();
  } else {
    r.residu = l.k;
  }
  return r;
}
