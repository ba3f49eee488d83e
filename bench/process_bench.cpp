// What a whole process costs to make an image: the program started for --version and for
// --render, beside a trivial program linked with libpng (the floor of any start) and beside
// the same --render run inside this process (drawing, encoding and writing alone).
// PORTRAIT_BENCH_AVANT=PATH adds the same runs of another build of the program.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "shell/app.h"

extern char** environ;

namespace {

const std::string kImage = "/tmp/portrait-bench-" + std::to_string(getpid()) + ".png";

// Runs the program with the arguments, its output thrown away; its exit status.
int Lance(const std::string& programme, std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), programme);
  std::vector<char*> argv;
  for (std::string& a : arguments) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int erreur = posix_spawn(&pid, programme.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (erreur != 0) return -1;
  int statut = 0;
  waitpid(pid, &statut, 0);
  return WIFEXITED(statut) ? WEXITSTATUS(statut) : -1;
}

void Processus(benchmark::State& state, const std::string& programme,
               const std::vector<std::string>& arguments) {
  if (programme.empty()) {
    state.SkipWithError("no such program");
    return;
  }
  for (auto _ : state)
    if (Lance(programme, arguments) != 0) {
      state.SkipWithError("the program failed");
      break;
    }
}

const std::vector<std::string> kVersion = {"--version"};
const std::vector<std::string> kRendu = {"--render", "5501", "592", kImage};

void BM_Trivial(benchmark::State& state) {
  Processus(state, PORTRAIT_BENCH_TRIVIAL, {});
}
void BM_Version(benchmark::State& state) {
  Processus(state, PORTRAIT_BENCH_PROGRAMME, kVersion);
}
void BM_RenduProcessus(benchmark::State& state) {
  Processus(state, PORTRAIT_BENCH_PROGRAMME, kRendu);
}
// The same --render inside this process: the fonts, the drawing, the encoding, the write.
void BM_RenduEnProcessus(benchmark::State& state) {
  std::vector<std::string> mots = {"portrait"};
  mots.insert(mots.end(), kRendu.begin(), kRendu.end());
  std::vector<char*> argv;
  for (std::string& m : mots) argv.push_back(m.data());
  for (auto _ : state)
    if (app_main(static_cast<int>(argv.size()), argv.data()) != 0) {
      state.SkipWithError("--render failed");
      break;
    }
}
std::string Avant() {
  const char* chemin = std::getenv("PORTRAIT_BENCH_AVANT");
  return chemin != nullptr ? chemin : "";
}
void BM_VersionAvant(benchmark::State& state) {
  Processus(state, Avant(), kVersion);
}
void BM_RenduProcessusAvant(benchmark::State& state) {
  Processus(state, Avant(), kRendu);
}

BENCHMARK(BM_Trivial)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Version)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_VersionAvant)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RenduEnProcessus)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RenduProcessus)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RenduProcessusAvant)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
