/*
 * Writes the settings and gallery texts, runs the program on them in a temporary folder, and reads
 * back what the run left. Lance leaves that folder in place and hands its path over in
 * Partie::dir; PaireFinale and EntreeFichier read from it, so a test calls them before it removes
 * the folder. Portraits, Compte and Dessine work on the captured log instead, and EcranFinal on
 * the screen memory of this process.
 */
#include "tests/support/fixtures.h"

#include <cstdio>
#include <sstream>

#include "platform/screen/graphics.h"
#include "tests/support/journal.h"

std::string InitTxt(Paire p, Reglages r) {
  std::ostringstream s;
  s << "nombre\r\n"
    << p.first << "\r\nbase\r\n"
    << p.second << "\r\ndebut\r\n"
    << r.debut << "\r\nlongueur\r\n"
    << r.longueur << "\r\np1\r\n2500\r\np2\r\n3200\r\np3\r\n5000\r\n"
    << "\r\n.\r\n.\r\n.\r\n";
  return s.str();
}

std::string Galerie(const std::vector<std::pair<int, Entree>>& entrees) {
  // Indexed by key number, 1 to 12, so slot 0 is never printed; a k past 12 would write outside
  // the table. When a key is given twice, the later entry wins.
  Entree table[13];
  for (auto& e : table) e = {7, 3, 11, 2};
  for (const auto& [k, e] : entrees) table[k] = e;
  std::ostringstream s;
  for (int k = 1; k <= 12; ++k)
    s << "touche F" << k << "\r\n"
      << table[k].n << "\r\n"
      << table[k].b << "\r\n"
      << table[k].ns << "\r\n"
      << table[k].bs << "\r\n";
  s << "\r\n1 - Nombre pour la touche\r\n2 - Base pour la touche\r\n"
    << "3 - Nombre pour <Shift> la touche\r\n4 - Base pour <Shift> la touche\r\n";
  return s.str();
}

std::string Joint(const std::vector<std::string>& lignes, const std::string& fin) {
  std::string texte;
  for (const auto& l : lignes) texte += l + fin;
  return texte;
}

std::vector<std::string> Lignes(const std::string& contenu) {
  std::vector<std::string> lignes;
  std::string ligne;
  std::istringstream s(contenu);
  while (std::getline(s, ligne)) {
    if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
    lignes.push_back(ligne);
  }
  return lignes;
}

std::vector<Paire> Portraits(const RunResult& run) {
  std::vector<Paire> paires;
  TexteJournal l;
  for (const auto& ligne : run.log) {
    if (!lit_texte(ligne, l) || l.x != 1 || l.y != 29 || l.texte.rfind("Base=", 0) != 0) continue;
    // Other pages write on that row too ("Base=4" in the plan): only the whole forms count.
    const std::string& t = l.texte;
    long a = 0, b = 0;
    // sscanf also accepts a text that stops before the n, hence the comparison with the rebuilt
    // form. "Base=170+1013n" gives (1013, 170), and "Base=1013n" gives (1013, 0).
    if (std::sscanf(t.c_str(), "Base=%ld+%ldn", &a, &b) == 2 &&
        t == "Base=" + std::to_string(a) + "+" + std::to_string(b) + "n")
      paires.emplace_back(static_cast<int32_t>(b), static_cast<int32_t>(a));
    else if (std::sscanf(t.c_str(), "Base=%ldn", &a) == 1 && t == "Base=" + std::to_string(a) + "n")
      paires.emplace_back(static_cast<int32_t>(a), 0);
  }
  return paires;
}

Partie Lance(Paire depart, const std::string& touches, Reglages r, const std::string& galerie) {
  Partie p;
  p.dir = make_temp_dir();
  write_file(p.dir + "/INIT.TXT", InitTxt(depart, r));
  write_file(p.dir + "/" + kGalerie, galerie);
  p.run = run_program(p.dir, {"--keys", touches, kGalerie});
  return p;
}

Paire PaireFinale(const Partie& p) {
  const auto l = Lignes(read_file(p.dir + "/INIT.TXT"));
  // Labels and values alternate, so the number is at index 1 and the base at index 3.
  if (l.size() < 4) return {-1, -1};
  return {std::stoi(l[1]), std::stoi(l[3])};
}

Paire EntreeFichier(const Partie& p, int k) {
  const auto l = Lignes(read_file(p.dir + "/" + kGalerie));
  // Twelve keys of five lines make 60. Key 1 has its plain pair at indices 1 and 2, key 12 at 56
  // and 57.
  if (l.size() < 60) return {-1, -1};
  return {std::stoi(l[5 * k - 4]), std::stoi(l[5 * k - 3])};
}

EcranVu EcranFinal() {
  const uint8_t* p = platform::screen_pixels();
  const uint8_t* c = platform::palette_values();
  // Copies, so a later run does not change what was returned.
  return {std::vector<uint8_t>(p, p + platform::kScreenWidth * platform::kScreenHeight),
          std::vector<uint8_t>(c, c + 16)};
}

int Compte(const RunResult& run, const std::string& prefixe) {
  return static_cast<int>(log_lines(run, prefixe).size());
}

bool Dessine(const RunResult& run, const std::string& texte) {
  for (const auto& t : textes(run.log))
    if (t.texte == texte) return true;
  return false;
}
