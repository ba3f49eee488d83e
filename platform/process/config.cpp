#include "platform/process/config.h"

namespace platform {

namespace {
// The run's configuration: one per process, set by configure and read by every platform call.
Config g_config;
}  // namespace

const Config& config() {
  return g_config;
}

void keep_config(const Config& config) {
  g_config = config;
}

}  // namespace platform
