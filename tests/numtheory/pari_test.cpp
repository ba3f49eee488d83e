// The number theory the screens show, against PARI/GP (gp), an oracle written by others:
// for a table of numbers and bases (primes and composites, bases that are multiples of n or
// above it, or share a factor with it, the numbers 5501 .. 5550), the smallest factor and
// the factorisations, the count of single-period bases, the seed, the orders, inverses,
// periods and pre-periods, the part of n prime to b, the logarithms and the next
// single-period bases. Each side writes the same lines; they must agree. Without gp the
// test is skipped with a word, except under CI=true, where it fails.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "numtheory/expansion.h"
#include "numtheory/periods.h"
#include "numtheory/primes.h"
#include "tests/support/reference.h"
#include "tests/support/run.h"

namespace {

// What gp knows and the program computes, in one shape for both sides.
const char* const kFonctionsGp = R"gp(
pure(m, b) = my(g); while((g = gcd(m, b)) > 1, m /= g); m;
facteurs(n) = {
  my(f = factor(n), s = "");
  if(n == 1, return("1"));
  for(i = 1, #f~, s = Str(s, f[i, 1], if(f[i, 2] > 1, Str("^", f[i, 2]), ""), if(i < #f~, "x", "")));
  s;
}
unique(n, g) = gcd(g, n) == 1 && znorder(Mod(g, n)) == n - 1;
graine(n) = for(g = 2, 2 * n + 1, if(unique(n, g), return(g)));
inverse(n, b) = my(r = b % n); if(r <= 1, r, if(gcd(n, b) == 1, lift(Mod(b, n)^-1), 0));
ordre(n, b) = if(b % n == 0, 0, if(gcd(n, b) == 1, znorder(Mod(b, n)), -1));
\\ The pre-period and period of k/n in base b >= 1.
developpe(n, b, k) = {
  my(m = n / gcd(n, k), pre = 0, p = factor(gcd(m, b))[, 1], r);
  for(i = 1, #p, pre = max(pre, ceil(valuation(m, p[i]) / valuation(b, p[i]))));
  r = pure(m, b);
  Str(pre, "/", if(r == 1, 0, znorder(Mod(b, r))));
}
\\ The smallest e >= 1 with g^e = t.
logd(n, g, t) = my(e = znlog(t, Mod(g, n))); if(e == 0, znorder(Mod(g, n)), e);
suivante(n, b, inv) = {
  my(g = b % n);
  while(!unique(n, g) || (inv && inverse(n, g) < g), g = (g + 1) % n);
  g;
}
nombre(n) = {
  print("n ", n, " ", factor(n)[1, 1], " ", facteurs(n), " ", facteurs(n - 1), " ",
        if(n == 2, 0, eulerphi(n - 1)), if(isprime(n), Str(" ", graine(n)), ""));
}
paire(n, b, ks) = {
  my(s = Str("b ", n, " ", b, " ", ordre(n, b), " ", inverse(n, b), " ", pure(n, b) - 1));
  if(b >= 1, for(i = 1, #ks, s = Str(s, " ", developpe(n, b, ks[i]))));
  if(isprime(n) && b % n != 0,
    my(g = graine(n));
    s = Str(s, " ", logd(n, g, b % n), " ", logd(n, g, inverse(n, b)), " ", suivante(n, b, 0),
            " ", suivante(n, b, 1)));
  print(s);
}
)gp";

std::vector<int32_t> Nombres() {
  std::vector<int32_t> n = {2,    3,    4,    5,    7,    12,   13,   15,   35,
                            41,   61,   62,   97,   360,  1000, 1013, 2310, 4096,
                            4951, 5040, 5483, 5499, 5500, 5512, 5528, 5550};
  for (int32_t k = 5501; k <= 5550; ++k) n.push_back(k);
  return n;
}

// The dividends shown: 1, 2, the last, and one sharing n's smallest factor.
std::vector<int32_t> Dividendes(int32_t n) {
  std::vector<int32_t> k = {1};
  if (n > 2) k.push_back(2);
  if (n > 3) k.push_back(n - 1);
  const int32_t d = n / ref::Crible()[static_cast<std::size_t>(n)];
  if (d > 2 && d < n - 1) k.push_back(d);
  return k;
}

// Bases of every kind: the sample's corners and spread values, and multiples of a factor.
std::vector<int32_t> Bases(int32_t n) {
  std::vector<int32_t> b = ref::BasesEchantillon(n);
  const int32_t p = ref::Crible()[static_cast<std::size_t>(n)];
  if (p != n) b.insert(b.end(), {p, 3 * p, n - p});
  return b;
}

// The program's side of the same lines.
std::string Programme() {
  std::ostringstream out;
  for (const int32_t n : Nombres()) {
    const bool premier = PlusPetitDiviseur(n) == n;
    out << "n " << n << " " << PlusPetitDiviseur(n) << " " << TexteFacteurs(n) << " "
        << TexteFacteurs(n - 1) << " " << NbBasesPerUniq(n);
    if (premier) out << " " << Graine(n);
    out << "\n";
    for (const int32_t b : Bases(n)) {
      const bool multiple = b % n == 0;
      out << "b " << n << " " << b << " ";
      out << (multiple || Pgcd(n, b) == 1 ? LongueurPeriode(n, b) : -1);
      out << " " << BaseInverse(n, b) << " " << PartiePureMoinsUn(n, b);
      if (b >= 1) {
        for (const int32_t k : Dividendes(n)) {
          const Developpement d = DeveloppeFraction(n, b, k);
          out << " " << d.preperiode << "/" << d.periode;
        }
      }
      if (premier && !multiple) {
        const int32_t g = Graine(n);
        out << " " << LogDiscret(n, g, b % n) << " " << LogDiscret(n, g, BaseInverse(n, b)) << " "
            << BasePerUniq(n, b, 1) << " " << BasePerUniqInv(n, b, 1);
      }
      out << "\n";
    }
  }
  return out.str();
}

std::string ScriptGp() {
  std::ostringstream gp;
  gp << kFonctionsGp;
  for (const int32_t n : Nombres()) {
    gp << "nombre(" << n << ");\n";
    std::string ks = "[";
    for (const int32_t k : Dividendes(n)) ks += (ks.size() > 1 ? "," : "") + std::to_string(k);
    ks += "]";
    for (const int32_t b : Bases(n)) gp << "paire(" << n << "," << b << "," << ks << ");\n";
  }
  gp << "quit\n";
  return gp.str();
}

TEST(Pari, TheNumberTheoryAgreesWithGp) {
  if (std::system("command -v gp >/dev/null 2>&1") != 0) {
    const char* ci = std::getenv("CI");
    if (ci != nullptr && std::string(ci) == "true")
      FAIL() << "gp (Debian's pari-gp) is missing: scripts/deps.sh installs it";
    GTEST_SKIP() << "gp (Debian's pari-gp) is missing: the outside oracle is SKIPPED";
  }
  const std::string dir = make_temp_dir();
  write_file(dir + "/table.gp", ScriptGp());
  const std::string commande =
      "gp -q -f --default parisize=64000000 " + dir + "/table.gp > " + dir + "/gp.txt 2>&1";
  ASSERT_EQ(std::system(commande.c_str()), 0) << read_file(dir + "/gp.txt");
  std::istringstream oracle(read_file(dir + "/gp.txt")), programme(Programme());
  int lignes = 0;
  std::string o, p;
  while (std::getline(programme, p)) {
    ASSERT_TRUE(std::getline(oracle, o)) << "gp wrote fewer lines; the program's next: " << p;
    EXPECT_EQ(p, o) << "the program, then gp";
    ++lignes;
  }
  EXPECT_FALSE(std::getline(oracle, o)) << "gp wrote more: " << o;
  EXPECT_GT(lignes, 1000);
}

}  // namespace
