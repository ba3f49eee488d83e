// The key-script parser on any bytes: it ends, and a script it accepts is made of keys, breaks
// and waits of at most a day in all.
#include <cstdint>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_input.h"
#include "platform/input/script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string_view script(reinterpret_cast<const char*>(data), size);
  std::vector<platform::ScriptStep> steps;
  const std::string erreur = platform::parse_key_script(script, &steps);
  Verifie(erreur == platform::parse_key_script(script));
  if (!erreur.empty()) return 0;
  int64_t attente = 0;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const platform::ScriptStep& step = steps[i];
    if (step.kind == platform::ScriptStep::Kind::Wait) {
      Verifie(step.wait_ms >= 0 && !step.now);
      attente += step.wait_ms;
    } else if (step.kind == platform::ScriptStep::Kind::Press) {
      Verifie(step.key.ascii != 0 || step.key.scan != 0);
    }
    // A key pressed "now" follows a key, never a wait or the start.
    if (step.now) Verifie(i > 0 && steps[i - 1].kind != platform::ScriptStep::Kind::Wait);
  }
  Verifie(attente <= int64_t{24} * 3600 * 1000);
  return 0;
}
