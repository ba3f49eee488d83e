/*
 * Times each registered benchmark, prints the usual console report, then two comparison tables.
 * Registration runs during static initialization, before main, through DeuxVoies and
 * DeuxVoiesTempsReel, which give each drawing a literal and a fast run. As the runs finish,
 * Rapports stores their times by name, and Ratios pairs them after the last one by cutting and
 * joining those names. A benchmark's name is therefore part of the logic: renaming one can drop
 * its row without an error.
 */
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "bench/ratio.h"
#include "common/state/voie.h"
#include "platform/process/config.h"
#include "platform/screen/graphics.h"
#include "platform/session/session.h"

namespace {

// Literals, not strings: the benchmarks register themselves before main.
constexpr const char* kLitteral = "/litteral";
constexpr const char* kRapide = "/rapide";

// The benchmarks timed on the wall clock.
std::set<std::string>& TempsReels() {
  // Built on first call, because other files' static initializers reach this set before main, in
  // an order C++ does not fix between files.
  static std::set<std::string> noms;
  return noms;
}

// The console's report, and the time of each run kept for the ratios.
class Rapports : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    // Aggregates and failed runs are left out; a later run of the same name replaces the earlier
    // time.
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
        // A wall-clock run's name ends in "/real_time": kept under the name it was given.
        if (TempsReels().count(run.run_name.function_name) != 0)
          temps_[run.run_name.function_name] = run.GetAdjustedRealTime();
        else
          temps_[run.benchmark_name()] = run.GetAdjustedCPUTime();
      }
  }

  void Ratios() const {
    std::printf("\n%-40s %12s %12s %10s\n", "screen", "literal ms", "fast ms", "ratio");
    // Then the floors: "floor ms", "fast ms" and how many floors the fast portrait takes.
    for (const auto& [nom, litteral] : temps_) {
      const std::string suffixe = kLitteral;
      // The length test comes first, since the subtraction below would wrap round for a name
      // shorter than the suffix.
      if (nom.size() < suffixe.size() ||
          nom.compare(nom.size() - suffixe.size(), suffixe.size(), suffixe) != 0)
        continue;
      const std::string base = nom.substr(0, nom.size() - suffixe.size());
      const auto rapide = temps_.find(base + kRapide);
      // A filter on the command line can select one way without the other; such a pair gets no
      // row.
      if (rapide == temps_.end()) continue;
      // Benchmarks here report in milliseconds.
      std::printf("%-40s %12.3f %12.3f %9.1fx\n", base.c_str(), litteral, rapide->second,
                  rapide->second > 0 ? litteral / rapide->second : 0.0);
    }
    // Each floor beside the fast portrait of its pair.
    for (const auto& [nom, plancher] : temps_) {
      if (nom.rfind("Floor/", 0) != 0) continue;
      const std::string reste = nom.substr(6);
      // Keeps the text before the second slash: "5501/3258/stride" gives "5501/3258". Without a
      // second slash, find returns npos and substr keeps it whole, so both floors meet the same
      // portrait.
      const std::string paire = reste.substr(0, reste.find('/', reste.find('/') + 1));
      const auto rapide = temps_.find("Portrait/" + paire + kRapide);
      if (rapide == temps_.end() || plancher <= 0) continue;
      std::printf("%-40s %12.3f %12.3f %9.1fx\n", ("floor " + reste).c_str(), plancher,
                  rapide->second, rapide->second / plancher);
    }
  }

 private:
  // Times per iteration, each in its benchmark's own unit; the map's order sorts the rows by name.
  std::map<std::string, double> temps_;
};

}  // namespace

bool DeuxVoies(const std::string& nom, const std::function<void()>& avant,
               const std::function<void()>& dessine) {
  for (const bool litterale : {true, false}) {
    benchmark::RegisterBenchmark((nom + (litterale ? kLitteral : kRapide)).c_str(),
                                 [=](benchmark::State& state) {
                                   // The choice of way outlives the benchmark, so the former one
                                   // is put back after the loop for whatever runs next.
                                   const bool precedente = VoieLitterale();
                                   ChoisitVoieLitterale(litterale);
                                   for (auto _ : state) {
                                     state.PauseTiming();
                                     avant();
                                     state.ResumeTiming();
                                     dessine();
                                   }
                                   ChoisitVoieLitterale(precedente);
                                 })
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}

bool DeuxVoiesTempsReel(const std::string& nom,
                        const std::function<void(bool litterale)>& dessine) {
  for (const bool litterale : {true, false}) {
    const std::string complet = nom + (litterale ? kLitteral : kRapide);
    // Must be the exact registered name: ReportRuns looks it up to choose wall time over CPU time.
    TempsReels().insert(complet);
    benchmark::RegisterBenchmark(complet.c_str(),
                                 [=](benchmark::State& state) {
                                   // Setup done inside dessine is timed too, unlike the avant of
                                   // DeuxVoies.
                                   for (auto _ : state) dessine(litterale);
                                 })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
  }
  return true;
}

void EcranMuet(const char* touches) {
  platform::Config config;
  config.headless = true;
  config.keys_script = touches;
  // Without the variable, the configuration keeps its own font directory.
  if (const char* polices = std::getenv("PORTRAIT_FONT_DIR")) config.font_dir = polices;
  platform::configure(config);
  platform::initgraph();
}

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  // Initialize has removed the flags it knows, so anything left is a mistake and stops the program
  // before any run.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  Rapports rapports;
  benchmark::RunSpecifiedBenchmarks(&rapports);
  rapports.Ratios();
  benchmark::Shutdown();
  return 0;
}
