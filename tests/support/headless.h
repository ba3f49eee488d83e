// The headless screen of the tests, the same for every folder.
//
//   Headless ecran("F1 Esc");   backend configured with a key script, a log and the fonts of
//                               PORTRAIT_FONT_DIR, in a folder of its own; removed at the end.
//       ecran.dossier(), ecran.chemin("f"), ecran.journal("text "), ecran.config()
//
//   class T : public HeadlessTest {};   a gtest fixture: the screen is open (initgraph, no
//                               keys) and `etat` fresh with its work arrays sized.
//       Ouvre("Enter") / Ouvre(config)   opens again with a key script or a configuration
//       Journal(), Textes(), TextesVisibles(), Ecrit(t), Commencant(p), Cloches(), Console()
//       Dossier(), Chemin(nom), Configuration()
//
//   Pixel(x, y), PixelsAllumes()   the screen's memory, readable after the screen is closed.
//   Trace t = Filme("Esc", [&] { ... });   runs code on a screen opened with a key script,
//                               closes it and gives the log (t.textes(), t.compte(line) ...).
//   Visite v = Visiter(n, b, "Enter");     the same for one visit of the plan on (n, b).
//   Session s("Esc");           the shell's graphics mode, a fresh `etat`, the folder as the
//                               current directory meanwhile.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/process/config.h"
#include "platform/screen/graphics.h"
#include "tests/support/journal.h"
#include "tests/support/run.h"

// The headless configuration of the tests: the key script, the log file, and the fonts of
// PORTRAIT_FONT_DIR when it is set.
platform::Config config_headless(const std::string& touches, const std::string& journal);

// Configures the backend; the caller switches the screen on (initgraph or OuvreGraphique).
// The log lies beside the folder, so the folder holds only what the program writes. The
// destructor switches the screen off and removes the folder and the log.
class Headless {
 public:
  explicit Headless(const std::string& touches = "");
  virtual ~Headless();
  Headless(const Headless&) = delete;
  Headless& operator=(const Headless&) = delete;

  const std::string& dossier() const { return dossier_; }
  std::string chemin(const std::string& nom) const { return dossier_ + "/" + nom; }
  // The configuration given to the backend (the log is this screen's).
  platform::Config config(const std::string& touches = "") const;
  // The lines of the log so far that begin with prefixe.
  std::vector<std::string> journal(const std::string& prefixe = "") const;

 private:
  std::string dossier_;
};

// A pixel of the screen's memory (no clipping); it outlives closegraph.
int Pixel(int x, int y);
// How many pixels of the screen are not colour 0.
int PixelsAllumes();

class HeadlessTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Opens a new screen with the key script, in a new folder.
  void Ouvre(const std::string& touches);
  // Opens the screen again with a configuration (start from Configuration(): it keeps the log).
  void Ouvre(const platform::Config& config);

  const std::string& Dossier() const { return ecran_->dossier(); }
  std::string Chemin(const std::string& nom) const { return ecran_->chemin(nom); }
  platform::Config Configuration() const { return ecran_->config(); }

  // Every line of the log so far.
  std::vector<std::string> Journal() const { return ecran_->journal(); }
  // The texts drawn so far, in order.
  std::vector<TexteJournal> Textes() const { return textes(Journal()); }
  // The texts drawn so far whose colour is not 0 (erasing).
  std::vector<TexteJournal> TextesVisibles() const;
  bool Ecrit(const std::string& texte) const;
  // Texts that start with a prefix (colour-0 erasures left out).
  std::vector<TexteJournal> Commencant(const std::string& prefixe) const;
  int Cloches() const { return static_cast<int>(ecran_->journal("bell").size()); }
  // Every console output, one after the other; the log shows a line break by its glyph.
  std::string Console() const;

 private:
  std::optional<Headless> ecran_;
};

// The log of one run of code on a headless screen.
struct Trace {
  std::vector<std::string> log;

  std::vector<TexteJournal> textes() const { return ::textes(log); }
  // The texts drawn from the last full redraw on (the last one starting with debut).
  std::vector<TexteJournal> depuis(const std::string& debut) const;
  // How many log lines are exactly ligne.
  int compte(const std::string& ligne) const;
  // How many texts start with debut.
  int compte_debut(const std::string& debut) const;
};

// Runs code on a screen opened with the key script, then closes it (its last picture stays
// readable through Pixel) and gives the log.
template <class F>
Trace Filme(const std::string& touches, F&& code) {
  Headless ecran(touches);
  platform::initgraph();
  std::forward<F>(code)();
  platform::closegraph();
  return Trace{ecran.journal()};
}

// One visit of the plan on (n, b) with the keys; the pair as the plan leaves it.
struct Visite : Trace {
  int32_t n = 0;
  int32_t b = 0;
};
Visite Visiter(int32_t n, int32_t b, const std::string& touches);

// The shell's graphics mode on a headless screen, with a fresh state and the folder as the
// current directory meanwhile.
class Session : public Headless {
 public:
  explicit Session(const std::string& touches = "");
  ~Session() override;

  // Leaves graphics mode and gives the log lines that begin with prefixe.
  std::vector<std::string> Journal(const std::string& prefixe = "");

 private:
  void Ferme();
  std::string precedent_;
  bool ouvert_ = true;
};
