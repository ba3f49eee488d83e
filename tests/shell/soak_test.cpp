// Random keys from the whole key table, pages and dialogs included, on random pairs: the
// program must never hang and never crash.
//
// PORTRAIT_SOAK_KEYS   number of keys (default 500)
// PORTRAIT_SOAK_SEED   seed of the key draws (default fixed, so a failure can be replayed)
// PORTRAIT_SOAK_SECONDS  time bound of one key without any output (default 30)
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/fixtures.h"
#include "tests/support/journal.h"
#include "tests/support/run.h"

// Under the sanitizers a report ends the process without a signal: tell the story there too.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_UNDEFINED__)
#include <sanitizer/common_interface_defs.h>
#define SOAK_SANITIZER_CALLBACK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer)
#include <sanitizer/common_interface_defs.h>
#define SOAK_SANITIZER_CALLBACK 1
#endif
#endif

namespace {

long Reglage(const char* nom, long defaut) {
  const char* v = std::getenv(nom);
  if (v == nullptr || *v == 0) return defaut;
  char* fin = nullptr;
  const long x = std::strtol(v, &fin, 10);
  return (fin != v && x > 0) ? x : defaut;
}

// What is running, for a message when the run crashes or hangs (written from a signal
// handler, so kept in a fixed buffer).
char g_en_cours[8192];

void Raconte() {
  const char titre[] = "\nsoak: the program failed during this run:\n";
  [[maybe_unused]] auto r1 = write(2, titre, sizeof titre - 1);
  [[maybe_unused]] auto r2 = write(2, g_en_cours, std::strlen(g_en_cours));
  [[maybe_unused]] auto r3 = write(2, "\n", 1);
}

void SurSignal(int signal) {
  Raconte();
  ::signal(signal, SIG_DFL);
  raise(signal);
}

void InstalleRecit() {
  for (int s : {SIGSEGV, SIGFPE, SIGBUS, SIGILL, SIGABRT}) ::signal(s, SurSignal);
#ifdef SOAK_SANITIZER_CALLBACK
  __sanitizer_set_death_callback(Raconte);
#endif
}

// Aborts with the story of the run when the log of texts stops growing for too long (a key
// that never returns) or the whole run outlasts its keys' share.
class Chien {
 public:
  Chien(std::string log, double par_touche, int touches)
      : log_(std::move(log)),
        par_touche_(par_touche),
        total_(par_touche * (touches + 2)),
        fil_([this] { Garde(); }) {}
  ~Chien() {
    {
      std::lock_guard<std::mutex> l(m_);
      fini_ = true;
    }
    cv_.notify_all();
    fil_.join();
  }

 private:
  void Garde() {
    using horloge = std::chrono::steady_clock;
    const auto debut = horloge::now();
    auto dernier = debut;
    std::uintmax_t taille = 0;
    std::unique_lock<std::mutex> l(m_);
    while (!cv_.wait_for(l, std::chrono::milliseconds(100), [this] { return fini_; })) {
      std::error_code e;
      const auto t = std::filesystem::file_size(log_, e);
      const auto maintenant = horloge::now();
      if (!e && t != taille) {
        taille = t;
        dernier = maintenant;
      }
      const double muet = std::chrono::duration<double>(maintenant - dernier).count();
      const double tout = std::chrono::duration<double>(maintenant - debut).count();
      if (muet > par_touche_ || tout > total_) {
        std::fprintf(stderr, "\nsoak: no progress for %.0f s (run of %.0f s): a key hangs\n", muet,
                     tout);
        std::abort();  // the handler of SIGABRT tells the story of the run
      }
    }
  }

  std::string log_;
  double par_touche_;
  double total_;
  std::mutex m_;
  std::condition_variable cv_;
  bool fini_ = false;
  std::thread fil_;
};

// The keys of the table with weights that keep most portraits small: the jumps that climb
// far (PgUp and the like) and the pages of heavy work are drawn less often.
struct Tirage {
  std::mt19937 rng;

  int Entre(int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng); }
  bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng) < p; }
  template <class T>
  const T& Un(const std::vector<T>& v) {
    return v[static_cast<std::size_t>(Entre(0, static_cast<int>(v.size()) - 1))];
  }

  Paire PaireDepart() {
    const int32_t n = Chance(0.03) ? Entre(5480, 5500) : Entre(2, Chance(0.5) ? 70 : 700);
    return {n, Entre(0, n - 1)};
  }

  Reglages ReglagesDepart() {
    if (Chance(0.15)) return {2, Entre(0, 3)};  // the numbers 2 and 3 at random
    if (Chance(0.1)) return {150, 2350};
    return {Entre(2, 300), Entre(0, 400)};
  }

  std::string Nombre() {
    if (Chance(0.1)) return Un<std::string>({"+3", "-5", "abc", "", "1", "6000", "-0"});
    return std::to_string(Entre(2, Chance(0.8) ? 120 : 900));
  }

  // One token; `fin` tells when it ends the run (Esc, Ctrl+C, Ctrl+Break).
  std::string Touche(bool& fin) {
    static const std::vector<std::string> pas = {
        "Enter",    "+",         "-",        "Up",         "Down",      "Right",
        "Left",     "i",         "I",        "Ctrl+Right", "Ctrl+Left", "Alt+Up",
        "Alt+Down", "Alt+Right", "Alt+Left", "Ctrl+PgUp",  "Ctrl+PgDn"};
    static const std::vector<std::string> sauts = {"PgUp", "PgDn", "Ctrl+Up", "Ctrl+Down"};
    static const std::vector<std::string> hasard = {"c", "C", "x", "X", "v",     "V",
                                                    "e", "E", "p", "P", "Ctrl+E"};
    static const std::vector<std::string> pages = {"h", "H", "a", "A", "End", "."};
    static const std::vector<std::string> autres = {
        "Home",      "Del",          "Tab",           "z",         "7", "o", "O", "Space",
        "Backspace", "wait:3",       "wait:6",        "Shift+Tab", "?", "=", "<", ">",
        "point:3",   "mouse:319,20", "click:320,240", "mouse:1,1"};
    static const std::vector<std::string> fins = {"Esc", "Ctrl+C", "Break"};
    fin = false;
    const int t = Entre(0, 999);
    if (t < 380) return Un(pas);
    if (t < 420) return Un(sauts);
    if (t < 560) {
      const int k = Entre(1, 12);
      const char* mod = Un<const char*>({"", "Shift+", "Ctrl+", "Alt+"});
      return std::string(mod) + "F" + std::to_string(k) + (Chance(0.3) ? " o" : "");
    }
    if (t < 575) return "Ins";
    if (t < 690) return Un(hasard);
    if (t < 800) {
      const std::string& page = Un(pages);
      if (page == "." && Chance(0.7))
        return ". \"" + Nombre() + "\" Enter \"" + Nombre() + "\" Enter Enter";
      return page;
    }
    if (t < 985) return Un(autres);
    fin = true;
    return Un(fins);
  }
};

std::string GalerieSoak() {
  return Galerie({{1, {3, 2, 7, 6}},
                  {2, {61, 7, 62, 5}},
                  {3, {101, 2, 100, 99}},
                  {4, {1013, 170, 24, 17}},
                  {5, {8, 5, 9, 8}},
                  {12, {13, 2, 5500, 3}}});
}

TEST(Soak, RandomKeysNeverHangNorCrash) {
  const long total = Reglage("PORTRAIT_SOAK_KEYS", 500);
  const long graine = Reglage("PORTRAIT_SOAK_SEED", 20240917);
  const double par_touche = static_cast<double>(Reglage("PORTRAIT_SOAK_SECONDS", 30));
  InstalleRecit();
  Tirage tirage{std::mt19937(static_cast<std::mt19937::result_type>(graine))};
  const std::string galerie = GalerieSoak();
  long faites = 0;
  int runs = 0;
  while (faites < total) {
    const Paire depart = tirage.PaireDepart();
    const Reglages reglages = tirage.ReglagesDepart();
    std::string script;
    int touches = 0;
    bool fin = false;
    bool apres_touche = false;
    while (!fin && touches < 25 && faites + touches < total) {
      std::string t = tirage.Touche(fin);
      // Now and then a key pressed while the program is still drawing.
      // The pointer's steps are no keys: now: takes none of them, nor follows them.
      const bool pointeur = t.find(':') != std::string::npos && t.rfind("wait:", 0) != 0;
      if (apres_touche && !fin && !pointeur && t.find(' ') == std::string::npos &&
          t.rfind("wait:", 0) != 0 && tirage.Chance(0.1))
        t = "now:" + t;
      apres_touche = t.rfind("wait:", 0) != 0 && !pointeur;
      script += (script.empty() ? "" : " ") + t;
      ++touches;
    }
    faites += touches;
    ++runs;
    std::snprintf(g_en_cours, sizeof g_en_cours,
                  "seed %ld, run %d, start pair (%d, %d), random range %d + %d, keys: %s", graine,
                  runs, depart.first, depart.second, reglages.debut, reglages.longueur,
                  script.c_str());

    const std::string dir = make_temp_dir();
    write_file(dir + "/INIT.TXT", InitTxt(depart, reglages));
    write_file(dir + "/" + kGalerie, galerie);
    RunResult run;
    {
      Chien chien(dir + "/.run.log", par_touche, touches);
      run = run_program(dir, {"--keys", script, kGalerie});
    }
    ASSERT_TRUE(run.status == 0 || run.status == 130) << run.status << "\n" << g_en_cours;
    // Every portrait drawn had a pair the portrait accepts.
    for (const auto& [n, b] : Portraits(run)) {
      ASSERT_GE(n, 2) << g_en_cours;
      ASSERT_LE(n, 5550) << g_en_cours;
      ASSERT_GE(b, 0) << g_en_cours;
      ASSERT_LE(b, 5550) << g_en_cours;
    }
    std::filesystem::remove_all(dir);
  }
  std::printf("soak: %ld keys in %d runs\n", faites, runs);
}

}  // namespace
