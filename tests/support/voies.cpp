/*
 * Draws a screen by a chosen path and captures what it leaves behind, so that two captures can be
 * compared. Capte opens a headless session, runs the drawing, checks from the entry counters that
 * the other path was not taken, then copies the screen, the graphics state and the log. Difference
 * goes through two captures and describes the first mismatch in words. The chosen path is global
 * state, which Capte puts back after the drawing.
 */
#include "tests/support/voies.h"

#include <cstdio>

#include "common/state/state.h"
#include "common/state/voie.h"
#include "platform/process/ends.h"
#include "platform/screen/graphics.h"
#include "platform/session/session.h"
#include "portrait/census.h"
#include "portrait/pen.h"
#include "portrait/portrait.h"
#include "tests/support/headless.h"
#include "tests/support/run.h"

namespace {

const std::string& Journal() {
  // Built at the first call and kept, so the captures with a log share one folder and one file
  // name.
  static const std::string chemin = make_temp_dir() + "/voies.log";
  return chemin;
}

}  // namespace

void Capte(const Dessin& d, const std::function<void()>& dessine, EcranCapte& e) {
  platform::configure(config_headless(d.touches, d.journal ? Journal() : ""));
  platform::initgraph();
  const Voie avant = VoieChoisie();
  ChoisitVoie(d.voie);
  // The counters are not reset, so their values before the drawing are subtracted afterwards: 5
  // before and 8 after count as 3 entries.
  TableEntrees debut{};
  for (int p = 0; p < NB_PASSAGES; ++p)
    for (int v = 0; v < 2; ++v)
      debut[p][v] = ::Entrees(static_cast<Passage>(p), static_cast<Voie>(v));
  if (d.touche_apres >= 0) platform::push_key_after_checks(d.touche_apres, d.cle);
  try {
    dessine();
  } catch (const platform::WindowClosed&) {
    // The key script ran out: the screen is taken as it stands.
  }
  ChoisitVoie(avant);
  for (int p = 0; p < NB_PASSAGES; ++p) {
    for (int v = 0; v < 2; ++v)
      e.entrees[p][v] = ::Entrees(static_cast<Passage>(p), static_cast<Voie>(v)) - debut[p][v];
    if (e.entrees[p][static_cast<std::size_t>(Autre(d.voie))] != 0)
      ADD_FAILURE() << "place " << p << " took the " << NomVoie(Autre(d.voie))
                    << " path, though the " << NomVoie(d.voie) << " one was chosen";
  }
  // The pixels, palette, colour, position and waiting key are taken while the graphics are still
  // open, before closegraph.
  const uint8_t* pixels = platform::screen_pixels();
  e.pixels.assign(pixels, pixels + platform::kScreenWidth * platform::kScreenHeight);
  const uint8_t* palette = platform::palette_values();
  e.palette.assign(palette, palette + 16);
  e.couleur = platform::getcolor();
  e.x = platform::getx();
  e.y = platform::gety();
  e.touche = platform::key_waiting();
  platform::closegraph();
  // `e` may come from an earlier capture; without this, its old lines would remain when there is
  // no log.
  e.journal.clear();
  if (d.journal) e.journal = read_lines(Journal());
}

void EtatNeufDuRecensement() {
  etat = Etat{};
  gl_Recensement = Recensement{};
  // The arrays are sized after the reset above, which replaces the whole structure and them with
  // it.
  gl_Recensement.Nb_PeriodeEntiere.assign(TAILLE_TABLEAUX, 0);
  gl_Recensement.Nb_Periode.assign(TAILLE_TABLEAUX, 0);
  gl_Recensement.Deja.assign(TAILLE_TABLEAUX, 0);
  gl_Crayon = {};
}

Voie Autre(Voie voie) {
  return voie == Voie::Litterale ? Voie::Rapide : Voie::Litterale;
}

std::string NomVoie(Voie voie) {
  return voie == Voie::Litterale ? "Litterale" : "Rapide";
}

void PrintTo(Voie voie, std::ostream* os) {
  *os << NomVoie(voie);
}

std::string NomParametreVoie(const testing::TestParamInfo<Voie>& info) {
  return NomVoie(info.param);
}

std::string PixelDifferent(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  char texte[160];
  // Unequal sizes are settled first, so the loop below can index both vectors with the same i.
  if (a.size() != b.size())
    return std::to_string(a.size()) + " pixels against " + std::to_string(b.size());
  for (std::size_t i = 0; a != b && i < a.size(); ++i) {
    if (a[i] == b[i]) continue;
    // Pixels are stored row by row: index kScreenWidth + 3 is reported as (3, 1).
    std::snprintf(texte, sizeof texte, "pixel (%zu, %zu): %d against %d",
                  i % platform::kScreenWidth, i / platform::kScreenWidth, a[i], b[i]);
    return texte;
  }
  return {};
}

// The entry counts are left out, since captures by different paths are expected to differ there.
std::string Difference(const EcranCapte& a, const EcranCapte& b) {
  if (std::string pixel = PixelDifferent(a.pixels, b.pixels); !pixel.empty()) return pixel;
  if (a.palette != b.palette) return "palette";
  // The shared lines are compared before the lengths, so a changed line is named first; logs of 2
  // and 3 lines that agree on the first 2 give "log of 2 lines against 3".
  for (std::size_t i = 0; i < a.journal.size() && i < b.journal.size(); ++i)
    if (a.journal[i] != b.journal[i])
      return "log line " + std::to_string(i + 1) + ": " + a.journal[i] + " | " + b.journal[i];
  if (a.journal.size() != b.journal.size())
    return "log of " + std::to_string(a.journal.size()) + " lines against " +
           std::to_string(b.journal.size());
  if (a.couleur != b.couleur) return "current colour";
  if (a.x != b.x || a.y != b.y) return "graphics position";
  if (a.touche != b.touche) return "waiting key";
  return {};
}
