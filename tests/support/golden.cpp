/*
 * Checks a text against its kept file, or rewrites that file when PORTRAIT_GOLDEN_RECORD selects
 * its name. The choice is made before the comparison, so a recording run does not fail on a
 * difference. A failed comparison leaves the new text in golden-diff, and a later match under the
 * same name removes it.
 */
#include "tests/support/golden.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <vector>

#include "tests/support/run.h"

namespace {

// Carriage returns stay in the lines, so a change of line ending counts as a change.
std::vector<std::string> Lignes(const std::string& texte) {
  std::vector<std::string> lignes;
  std::istringstream in(texte);
  for (std::string l; std::getline(in, l);) lignes.push_back(l);
  return lignes;
}

// Lines of a not in b, counting repeats.
long Absentes(std::vector<std::string> a, std::vector<std::string> b) {
  // set_difference needs both sides sorted. It pairs repeats off: {x, x, y} against {x} leaves x
  // and y, so 2; a line that merely moved counts for nothing.
  std::sort(a.begin(), a.end());
  std::sort(b.begin(), b.end());
  std::vector<std::string> d;
  std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(d));
  return static_cast<long>(d.size());
}

}  // namespace

bool GoldenAEnregistrer(const std::string& nom) {
  const char* v = std::getenv("PORTRAIT_GOLDEN_RECORD");
  if (v == nullptr || *v == 0) return false;
  std::string mots = v;
  for (char& c : mots)
    if (c == ',') c = ' ';
  std::istringstream in(mots);
  for (std::string mot; in >> mot;)
    if (mot == "all" || mot == nom) return true;
  return false;
}

std::string GoldenDossierDiff() {
  const auto dossier = std::filesystem::current_path() / "golden-diff";
  std::filesystem::create_directories(dossier);
  return dossier.string();
}

void GoldenTexte(const std::string& chemin, const std::string& nom, const std::string& vu) {
  const bool existe = std::filesystem::exists(chemin);
  const std::string attendu = existe ? read_file(chemin) : "";
  if (GoldenAEnregistrer(nom)) {
    if (existe && attendu == vu) return;
    std::filesystem::create_directories(std::filesystem::path(chemin).parent_path());
    write_file(chemin, vu);
    const auto a = Lignes(attendu), v = Lignes(vu);
    std::cout << "recorded " << nom << ": "
              << (existe ? std::to_string(Absentes(v, a)) + " lines new, " +
                               std::to_string(Absentes(a, v)) + " gone"
                         : std::string("new"))
              << std::endl;
    return;
  }
  ASSERT_TRUE(existe) << chemin << " is missing: scripts/golden --record " << nom;
  if (attendu == vu) {
    // What an earlier failure left is stale now.
    std::error_code ignore;
    // The path is spelled out here because GoldenDossierDiff() would create the folder on a
    // passing run.
    std::filesystem::remove(std::filesystem::current_path() / "golden-diff" / (nom + ".txt"),
                            ignore);
    return;
  }
  const auto a = Lignes(attendu), v = Lignes(vu);
  std::size_t i = 0;
  while (i < a.size() && i < v.size() && a[i] == v[i]) ++i;
  const std::string laisse = GoldenDossierDiff() + "/" + nom + ".txt";
  write_file(laisse, vu);
  ADD_FAILURE() << nom << " differs from " << chemin << " at line " << i + 1
                << ":\n  kept: " << (i < a.size() ? a[i] : "(end)")
                << "\n  now:  " << (i < v.size() ? v[i] : "(end)") << "\nthe text now is in "
                << laisse << "; if the change is wanted: scripts/golden --record " << nom;
}
