// The edit mode: a console dialogue that asks for a number, then a base, either absolute,
// relative to the current ones ("+" or "-" and a step), or kept with Enter.
#include <cstdint>
#include <vector>

#include "common/screen/screen.h"
#include "common/screen/textes.h"
#include "common/state/state.h"
#include "common/state/voie.h"
#include "numtheory/modulo.h"
#include "numtheory/periods.h"
#include "numtheory/primes.h"
#include "numtheory/residues.h"
#include "pages/pages.h"
#include "platform/console/console.h"
#include "platform/screen/graphics.h"
#include "platform/text/text.h"

namespace {

constexpr int kTailleLigne = 128;
constexpr int32_t kBasesListees = 450;  // bounds the output, not the search

bool Relatif(const char* ligne) {
  return ligne[0] == '+' || ligne[0] == '-';
}

void AttendEntree(char* ligne) {
  platform::console_puts(Txt().console_entree);
  platform::console_read_line(ligne, kTailleLigne);
}

}  // namespace

void ModeEdition(int32_t& nombre, int32_t& base) {
  const int64_t n = nombre;
  const int64_t b = base;
  char ligne[kTailleLigne];

  TitrePage(Txt().titre_edition);
  platform::clearviewport();
  platform::console_gotoxy(1, 1);
  platform::console_printf(Txt().edition_nombre, static_cast<long>(NOMBRE_MAX),
                           static_cast<long>(n));
  platform::console_read_line(ligne, kTailleLigne);

  // Sums in 64 bits: a step read saturates to 32 bits and the current number adds to it.
  int64_t v;
  if (Relatif(ligne)) {
    v = platform::text_to_long(ligne + 1);
    if (v != 0) v = ligne[0] == '+' ? n + v : n - v;
    if (v < 0) v = 0;
  } else {
    v = platform::text_to_long(ligne);
  }
  if (v < 2) {
    if (ligne[0] == 0)
      platform::console_printf(Txt().edition_nombre_garde, static_cast<long>(n));
    else
      platform::console_printf(Txt().edition_nombre_remplace, ligne, static_cast<long>(n));
    v = n;
  }
  if (v > NOMBRE_MAX) {
    v = NOMBRE_MAX;
    platform::console_printf(Txt().edition_nombre_remplace, ligne, static_cast<long>(v));
  }

  const auto v32 = static_cast<int32_t>(v);
  if (PlusPetitDiviseur(v32) == v32) {
    platform::console_printf(Txt().edition_premier, static_cast<long>(v));
    platform::console_puts(Txt().edition_liste);
    // The fast path reads the single-period bases from one table of them.
    std::vector<uint8_t> unique;
    const Voie voie = VoieChoisie();
    CompteEntree(Passage::ListeEdition, voie);
    if (voie == Voie::Rapide) BasesPerUniqDuPremier(v32, unique);
    int32_t listees = 0;
    for (int32_t g = 2; g <= v32 - 1 && listees < kBasesListees; ++g) {
      if (unique.empty() ? LongueurPeriode(v32, g) == v32 - 1
                         : unique[static_cast<std::size_t>(g)] != 0) {
        platform::console_printf("%ld-", static_cast<long>(g));
        ++listees;
      }
    }
  } else {
    platform::console_printf("\n%ld = %s", static_cast<long>(v), TexteFacteurs(v32).c_str());
  }

  // The base that Enter keeps is the current one's residue: below a smaller new number it is
  // not the current base itself.
  const int64_t gardee = Residu(b, v);
  platform::console_printf(Txt().edition_base, static_cast<long>(v - 1), static_cast<long>(gardee));
  platform::console_read_line(ligne, kTailleLigne);

  int64_t w;
  if (Relatif(ligne)) {
    const int64_t s = platform::text_to_long(ligne + 1);
    if (s != 0)
      w = Residu(ligne[0] == '+' ? b + s : v + b - s, v);
    else
      w = 0;
  } else {
    w = platform::text_to_long(ligne);
  }
  if (w == 0) {
    if (ligne[0] == 0)
      platform::console_printf(Txt().edition_base_garde, static_cast<long>(gardee));
    else
      platform::console_printf(Txt().edition_base_remplacee, ligne, static_cast<long>(gardee));
    w = gardee;
    AttendEntree(ligne);
  } else if (w != Residu(w, v)) {
    platform::console_printf(Txt().edition_base_nombre_remplacee, static_cast<long>(w),
                             static_cast<long>(Residu(w, v)));
    w = Residu(w, v);
    AttendEntree(ligne);
  }

  // Both places change only here, once every answer has been read.
  nombre = v32;
  base = static_cast<int32_t>(w);
}
