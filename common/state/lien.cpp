/*
 * Turns a pair, with an optional residue, into comma-separated text for the channel, and parses
 * such text back from the page's requests. A request's pair is returned at once, while its residue
 * waits in a file-level variable until a second call collects it.
 */
#include "common/state/lien.h"

#include <charconv>

#include "common/state/state.h"
#include "platform/channel/channel.h"
#include "platform/screen/screen_text.h"

void DitPaire(int32_t n, int32_t b) {
  platform::set_screen_kind(platform::ScreenKind::Portrait);
  platform::channel::say("number", n);
  platform::channel::say("base", b);
  platform::channel::say("link", TexteLien(n, b));
}

void DitPaireGardee(int32_t n, int32_t b) {
  platform::channel::say("kept_link", TexteLien(n, b));
}

std::string TexteLien(int32_t n, int32_t b) {
  return std::to_string(n) + "," + std::to_string(b);
}

void DitResiduTenu(int32_t n, int32_t b, int32_t r) {
  platform::channel::say("link",
                         r > 0 ? TexteLien(n, b) + "," + std::to_string(r) : TexteLien(n, b));
  platform::channel::say("held", r);
}

bool LitLien(const std::string& texte, int32_t& n, int32_t& b, int32_t& r) {
  const char* const debut = texte.data();
  const char* const fin = debut + texte.size();
  const auto nombre = [fin](const char*& p, int32_t& valeur) {
    // Digits only: no sign, no blank.
    if (p == fin || *p < '0' || *p > '9') return false;
    // A number too large for int32_t comes back as an error here, so overflow refuses the link.
    const auto [suite, erreur] = std::from_chars(p, fin, valeur);
    p = suite;
    return erreur == std::errc{};
  };
  const char* p = debut;
  int32_t lu_n = 0, lu_b = 0, lu_r = 0;
  if (!nombre(p, lu_n) || p == fin || *p++ != ',' || !nombre(p, lu_b)) return false;
  if (p != fin && (*p++ != ',' || !nombre(p, lu_r))) return false;
  if (p != fin) return false;
  // Digits alone rule out negatives, so only n needs a lower bound: "5550,5549" passes,
  // "5550,5550" does not.
  if (lu_n < 2 || lu_n > TAILLE_TABLEAUX || lu_b > TAILLE_TABLEAUX - 1 ||
      lu_r > TAILLE_TABLEAUX - 1)
    return false;
  // Written only once the whole text has passed, so a refused link leaves the caller's values
  // intact.
  n = lu_n;
  b = lu_b;
  r = lu_r;
  return true;
}

namespace {
// The residue of the last request taken, for the main loop that points at it once the pair
// is drawn (the start takes the pair long before).
int32_t g_residu_demande = 0;
}  // namespace

bool PrendPaireDemandee(int32_t& n, int32_t& b) {
  std::string texte;
  int32_t r = 0;
  if (!platform::channel::take_request(texte) || !LitLien(texte, n, b, r)) return false;
  // A link without a residue stores 0, replacing one left uncollected from an earlier request.
  g_residu_demande = r;
  return true;
}

int32_t PrendResiduDemande() {
  const int32_t r = g_residu_demande;
  g_residu_demande = 0;
  return r;
}
