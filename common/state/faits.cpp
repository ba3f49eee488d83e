#include "common/state/faits.h"

#include <limits>
#include <string>

#include "common/screen/explications.h"
#include "numtheory/primes.h"
#include "platform/channel/channel.h"

namespace {

void DitTexteDeveloppement(const char* nom, int32_t n, int32_t b, int32_t r,
                           const Developpement& d) {
  platform::channel::say(nom,
                         TexteDeveloppement(n, b, r, d, std::numeric_limits<std::size_t>::max()));
}

}  // namespace

void DitFaits(int32_t n, int32_t b, int32_t inv) {
  using platform::channel::say;
  if (!platform::channel::listening()) return;
  const bool premier = PlusPetitDiviseur(n) == n;
  say("prime", premier ? 1 : 0);
  say("factors", premier ? TexteFacteurs(n - 1) : TexteFacteurs(n));
  say("inverse", inv);
  if (b == 0) return;
  const Developpement d = DeveloppeFraction(n, b, 1);
  DitTexteDeveloppement("expansion", n, b, 1, d);
  say("expansion_period", d.periode);
  say("expansion_preperiod", d.preperiode);
}

void DitRecensement(int32_t periodes, int32_t longueur, bool complet) {
  using platform::channel::say;
  if (!platform::channel::listening()) return;
  say("periods", periodes);
  say("period", longueur);
  say("census", complet ? "finished" : "interrupted");
}

void DitDeveloppement(int32_t n, int32_t b, int32_t r, const Developpement& d) {
  using platform::channel::say;
  if (!platform::channel::listening()) return;
  say("pointed", r);
  DitTexteDeveloppement("pointed_expansion", n, b, r, d);
  say("pointed_period", d.periode);
  say("pointed_preperiod", d.preperiode);
}
