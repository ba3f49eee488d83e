/*
 * Turns the facts of a pair into named values and says them on the page's channel. Each public
 * function returns at once when nobody listens, before any arithmetic. The plan's version first
 * removes some values left by the previous redraw, then builds on the portrait's facts and adds
 * those that hold for a prime.
 */
#include "common/state/faits.h"

#include <limits>
#include <string>
#include <utility>

#include "common/screen/explications.h"
#include "numtheory/periods.h"
#include "numtheory/primes.h"
#include "platform/channel/channel.h"

namespace {

// r/n's expansion, whole, with its period and pre-period, under the names given.
void DitDeveloppementSous(const char* texte, const char* periode, const char* preperiode, int32_t n,
                          int32_t b, int32_t r, const Developpement& d) {
  using platform::channel::say;
  // The largest size_t as the length limit keeps the text from being cut.
  say(texte, TexteDeveloppement(n, b, r, d, std::numeric_limits<std::size_t>::max()));
  say(periode, d.periode);
  say(preperiode, d.preperiode);
}

}  // namespace

void DitFaits(int32_t n, int32_t b, int32_t inv) {
  using platform::channel::say;
  if (!platform::channel::listening()) return;
  const bool premier = PlusPetitDiviseur(n) == n;
  say("prime", premier ? 1 : 0);
  // For a prime the factors are those of n - 1, which every period length divides: 7 gives the
  // factors of 6, while 12 gives its own.
  say("factors", premier ? TexteFacteurs(n - 1) : TexteFacteurs(n));
  say("inverse", inv);
  if (!premier) say("periodic_residues", PartiePureMoinsUn(n, b));
  if (b == 0) return;
  DitDeveloppementSous("expansion", "expansion_period", "expansion_preperiod", n, b, 1,
                       DeveloppeFraction(n, b, 1));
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
  // The separate names leave the expansion of 1/n in place beside the pointed one.
  DitDeveloppementSous("pointed_expansion", "pointed_period", "pointed_preperiod", n, b, r, d);
}

void DitFaitsPlan(int32_t n, int32_t b, int32_t inv) {
  using platform::channel::say;
  if (!platform::channel::listening()) return;
  // What the last redraw said of another pair or base must not outlive it.
  platform::channel::Said dit = platform::channel::said();
  for (const char* nom :
       {"expansion", "expansion_period", "expansion_preperiod", "seed", "single_period"})
    dit.erase(nom);
  // The erasures were made on a local copy, so they count only once it is handed back.
  platform::channel::set_said(std::move(dit));
  say("plan", 1);
  say("number", n);
  say("base", b);
  DitFaits(n, b, inv);
  if (PlusPetitDiviseur(n) != n) return;
  say("seed", Graine(n));
  // A multiple of n has no period to measure. Otherwise one period must hold all n - 1 non-zero
  // residues: for n = 7, base 3 has length 6 and gives 1, base 2 has length 3 and gives 0.
  if (b % n != 0) say("single_period", LongueurPeriode(n, b) == n - 1 ? 1 : 0);
}

void DitSymetrie(bool symetrique, bool antisymetrique) {
  if (!platform::channel::listening()) return;
  const char* verdict = "asymmetric";
  // Tested first, or a prime with both symmetries would be reported as symmetric alone.
  if (symetrique && antisymetrique)
    verdict = "both";
  else if (symetrique)
    verdict = "symmetric";
  else if (antisymetrique)
    verdict = "antisymmetric";
  platform::channel::say("symmetry", verdict);
}
