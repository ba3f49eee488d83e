#include "common/state/ligne_fraction.h"

#include <algorithm>
#include <vector>

#include "common/screen/explications.h"
#include "common/state/state.h"

namespace {

constexpr int64_t kSature = 1'000'000'000;  // a typed number grows no further

using Sorte = LigneFraction::Sorte;

LigneFraction Refus(RefusFraction r, std::string detail = {}) {
  LigneFraction l;
  l.sorte = Sorte::Refus;
  l.refus = r;
  l.detail = std::move(detail);
  return l;
}

bool Blanc(char c) {
  return c == ' ' || c == '\t';
}

std::string_view Rogne(std::string_view s) {
  while (!s.empty() && Blanc(s.front())) s.remove_prefix(1);
  while (!s.empty() && Blanc(s.back())) s.remove_suffix(1);
  return s;
}

std::vector<std::string_view> Mots(std::string_view s) {
  std::vector<std::string_view> mots;
  std::size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && Blanc(s[i])) ++i;
    const std::size_t debut = i;
    while (i < s.size() && !Blanc(s[i])) ++i;
    if (i > debut) mots.push_back(s.substr(debut, i - debut));
  }
  return mots;
}

bool Chiffres(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A decimal number, saturated far above every limit it is held to.
int64_t Valeur(std::string_view s) {
  int64_t v = 0;
  for (const char c : s) v = std::min<int64_t>(v * 10 + (c - '0'), kSature);
  return v;
}

// A base word: false with the refusal set when it is none.
bool LitBase(std::string_view mot, int32_t& base, LigneFraction& refus) {
  if (!Chiffres(mot)) {
    refus = Refus(RefusFraction::Illisible, std::string(mot));
    return false;
  }
  const int64_t v = Valeur(mot);
  if (v >= TAILLE_TABLEAUX) {
    refus = Refus(RefusFraction::BaseGrande, std::string(mot));
    return false;
  }
  base = static_cast<int32_t>(v);
  return true;
}

LigneFraction LitQuotient(std::string_view ligne, std::size_t barre, int32_t b) {
  const std::string_view haut = Rogne(ligne.substr(0, barre));
  const std::vector<std::string_view> bas = Mots(ligne.substr(barre + 1));
  if (!Chiffres(haut) || bas.empty() || bas.size() > 2 || !Chiffres(bas[0]))
    return Refus(RefusFraction::Illisible);
  const int64_t n = Valeur(bas[0]);
  if (n == 0) return Refus(RefusFraction::DenominateurNul);
  if (n == 1) return Refus(RefusFraction::DenominateurUn);
  if (n > TAILLE_TABLEAUX) return Refus(RefusFraction::DenominateurGrand, std::string(bas[0]));
  LigneFraction l;
  if (bas.size() == 2 && !LitBase(bas[1], b, l)) return l;
  // The numerator at any length: only its residue matters.
  int64_t k = 0;
  for (const char c : haut) k = (k * 10 + (c - '0')) % n;
  l.sorte = Sorte::Fraction;
  l.n = static_cast<int32_t>(n);
  l.b = b;
  l.k = static_cast<int32_t>(k);
  return l;
}

// The digits of a piece of the line in base b; false with the refusal set on a stranger.
bool LitChiffres(std::string_view s, int32_t b, std::vector<int32_t>& chiffres,
                 LigneFraction& refus) {
  if (b <= BASE_LETTRES) {
    for (const char c : s) {
      if (Blanc(c)) continue;
      int32_t v = BASE_LETTRES;
      if (c >= '0' && c <= '9') v = c - '0';
      if (c >= 'A' && c <= 'Z') v = c - 'A' + 10;
      if (c >= 'a' && c <= 'z') v = c - 'a' + 10;
      if (v >= b) {
        refus = Refus(RefusFraction::Chiffre, std::string(1, c));
        return false;
      }
      chiffres.push_back(v);
    }
    return true;
  }
  for (const std::string_view mot : Mots(s)) {
    if (!Chiffres(mot) || Valeur(mot) >= b) {
      refus = Refus(RefusFraction::Chiffre, std::string(mot));
      return false;
    }
    chiffres.push_back(static_cast<int32_t>(Valeur(mot)));
  }
  return true;
}

// The typed expansion: its digits, then those of its period (none when it ends).
struct Developpe {
  std::vector<int32_t> pre;
  std::vector<int32_t> per;
  int32_t b = 0;
  // Digit i of the whole expansion, the period repeated, zeros after an end.
  int32_t Chiffre(std::size_t i) const {
    if (i < pre.size()) return pre[i];
    if (per.empty()) return 0;
    return per[(i - pre.size()) % per.size()];
  }
};

// The one k whose k/n can begin with the digits: the first ones say it, as b^j > n.
int64_t Candidat(const Developpe& d, int64_t n) {
  int64_t puissance = 1, x = 0;
  for (std::size_t i = 0; puissance <= n; ++i) {
    puissance *= d.b;
    x = x * d.b + d.Chiffre(i);
  }
  return (x * n + puissance - 1) / puissance;
}

// The long division of k by n over the typed digits: they are its own, and after them the
// expansion ends (or, with a period, comes back to the remainder it began the period with).
bool Exacte(const Developpe& d, int64_t n, int64_t k, bool debut_seulement) {
  if (k < 0 || k >= n) return false;
  int64_t reste = k, entree = -1;
  const std::size_t total = d.pre.size() + d.per.size();
  for (std::size_t i = 0; i < total; ++i) {
    if (i == d.pre.size()) entree = reste;
    const int64_t t = reste * d.b;
    if (t / n != d.Chiffre(i)) return false;
    reste = t % n;
  }
  if (debut_seulement) return true;
  return d.per.empty() ? reste == 0 : reste == entree;
}

LigneFraction LitDeveloppement(std::string_view ligne, int32_t n_courant, int32_t b) {
  const std::size_t virgule = ligne.find_first_of(",.");
  const std::string_view entier = Rogne(ligne.substr(0, std::min(virgule, ligne.size())));
  if (!entier.empty() && !Chiffres(entier)) return Refus(RefusFraction::Illisible);
  if (!entier.empty() && Valeur(entier) != 0)
    return Refus(RefusFraction::PartieEntiere, std::string(entier));
  std::string_view reste =
      virgule == std::string_view::npos ? std::string_view{} : ligne.substr(virgule + 1);
  if (reste.find_first_of(",.") != std::string_view::npos) return Refus(RefusFraction::Illisible);
  const std::size_t ouvre = reste.find('(');
  const std::size_t ferme = reste.find(')');
  if (ouvre != std::string_view::npos && reste.find('(', ouvre + 1) != std::string_view::npos)
    return Refus(RefusFraction::SecondeParenthese);
  if (ferme != std::string_view::npos && reste.find(')', ferme + 1) != std::string_view::npos)
    return Refus(RefusFraction::SecondeParenthese);
  if ((ouvre == std::string_view::npos) != (ferme == std::string_view::npos) ||
      (ouvre != std::string_view::npos && ferme < ouvre))
    return Refus(RefusFraction::ParentheseOuverte);
  LigneFraction l;
  std::string_view pre, per;
  if (ouvre != std::string_view::npos) {
    const std::vector<std::string_view> apres = Mots(reste.substr(ferme + 1));
    if (apres.size() > 1) return Refus(RefusFraction::Illisible);
    if (apres.size() == 1 && !LitBase(apres[0], b, l)) return l;
    pre = reste.substr(0, ouvre);
    per = reste.substr(ouvre + 1, ferme - ouvre - 1);
    if (Rogne(per).empty()) return Refus(RefusFraction::PeriodeVide);
  } else if (b <= BASE_LETTRES) {
    const std::vector<std::string_view> mots = Mots(reste);
    if (mots.size() > 2) return Refus(RefusFraction::Illisible);
    if (mots.size() == 2 && !LitBase(mots[1], b, l)) return l;
    pre = mots.empty() ? std::string_view{} : mots[0];
  } else {
    pre = reste;
  }
  if (b < 2) return Refus(RefusFraction::BaseSansDeveloppement);
  Developpe d;
  d.b = b;
  if (!LitChiffres(pre, b, d.pre, l) || !LitChiffres(per, b, d.per, l)) {
    l.b = b;
    return l;
  }
  const auto tous = [&](int32_t c) {
    return std::all_of(d.per.begin(), d.per.end(), [c](int32_t x) { return x == c; });
  };
  if (!d.per.empty() && tous(b - 1))
    return Refus(RefusFraction::PeriodeMaximale, TexteChiffre(b - 1, b));
  if (tous(0)) d.per.clear();  // "(0)" is an end
  l.b = b;
  l.sorte = Sorte::Fraction;
  if (std::all_of(d.pre.begin(), d.pre.end(), [](int32_t x) { return x == 0; }) && d.per.empty()) {
    l.n = n_courant;
    l.k = 0;
    return l;
  }
  // The first denominator that gives the digits exactly is the reduced one.
  for (int64_t n = 2; n <= TAILLE_TABLEAUX; ++n) {
    const int64_t k = Candidat(d, n);
    if (Exacte(d, n, k, false)) {
      l.n = static_cast<int32_t>(n);
      l.k = static_cast<int32_t>(k);
      return l;
    }
  }
  if (!d.per.empty()) return Refus(RefusFraction::SansFraction);
  // An end beyond 5550: the simplest fraction whose expansion begins with it.
  for (int64_t n = 2; n <= TAILLE_TABLEAUX; ++n) {
    const int64_t k = Candidat(d, n);
    if (Exacte(d, n, k, true)) {
      l.sorte = Sorte::Offre;
      l.n = static_cast<int32_t>(n);
      l.k = static_cast<int32_t>(k);
      return l;
    }
  }
  return Refus(RefusFraction::SansDebut);
}

}  // namespace

LigneFraction LitLigneFraction(std::string_view ligne, int32_t n, int32_t b) {
  ligne = Rogne(ligne);
  if (ligne.empty()) return {};
  if (ligne[0] == '+' || ligne[0] == '-') return Refus(RefusFraction::Signe);
  if (const std::size_t barre = ligne.find('/'); barre != std::string_view::npos)
    return LitQuotient(ligne, barre, b);
  return LitDeveloppement(ligne, n, b);
}
