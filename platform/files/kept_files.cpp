/*
 * Each function passes its arguments unchanged to whichever backend is current at the call, so
 * nothing is stored here.
 */
#include "platform/files/kept_files.h"

#include "platform/backend.h"

namespace platform {

bool keep_file(const std::string& path, const std::string& bytes) {
  return backend::current().keep_file(path, bytes);
}

void refresh_kept_file(const std::string& path) {
  backend::current().refresh_file(path);
}

bool another_copy_running() {
  return backend::current().another_copy_running();
}

}  // namespace platform
