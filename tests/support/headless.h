// A headless screen for the tests that run one piece of the program by hand: a folder of its
// own, the backend configured with a key script and a log, and the log read back.
#pragma once
#include <string>
#include <vector>

#include "platform/platform.h"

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
  // The lines of the log so far that begin with prefixe.
  std::vector<std::string> journal(const std::string& prefixe = "") const;

 private:
  std::string dossier_;
};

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
