// The desktop's screen: the SDL window lives in a module of its own, loaded only when a
// window is opened, so that the pictures of the command line and the headless runs start
// without SDL and the libraries it pulls in. The module holds the window backend alone and
// reaches the program (key queue, screen, clock, files) through the program's own symbols.
// A build that links the window in (the tests) uses it directly.
//
// Implements: backend::screen() on the desktop, and window_module_error for grapherrormsg.
// Known limits: the module is looked for in two places only, where it is installed from the
// program's folder and beside the program; without it the screen cannot open
// (grNoWindowModule), and the pictures and headless runs still work.
#include <dlfcn.h>
#include <unistd.h>

#include <string>

#include "platform/backend.h"
#include "platform/files/safe_file.h"
#include "platform/process/clock.h"
#include "platform/process/ends.h"
#include "platform/screen/graphics.h"

extern "C" platform::backend::Backend* portrait_window_backend() __attribute__((weak));

namespace platform {

namespace {

using Entry = backend::Backend* (*)();

// The folder of the running program.
std::string program_folder() {
  char path[4096];
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  if (length <= 0) return ".";
  std::string folder(path, static_cast<std::size_t>(length));
  const std::size_t slash = folder.rfind('/');
  return slash == std::string::npos ? "." : folder.substr(0, slash);
}

// Where the window module is looked for: where it is installed, from the program's folder;
// then beside the program, as in the build folder.
std::string load_module(Entry& entry) {
  const std::string folder = program_folder();
  std::string errors;
  for (const std::string& path :
       {folder + "/" PORTRAIT_WINDOW_MODULE_FROM_BIN, folder + "/" PORTRAIT_WINDOW_MODULE_NAME}) {
    if (access(path.c_str(), F_OK) != 0) continue;
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
      const char* why = dlerror();
      errors = why != nullptr ? why : path;
      continue;
    }
    entry = reinterpret_cast<Entry>(dlsym(handle, "portrait_window_backend"));
    if (entry != nullptr) return {};
    errors = path + ": no window backend in it";
  }
  return errors.empty() ? "the window module " PORTRAIT_WINDOW_MODULE_NAME " is not installed"
                        : errors;
}

// Stands in for the window when its module cannot be loaded: the screen cannot open.
class Missing final : public backend::Backend {
 public:
  int open() override { return grNoWindowModule; }
  void close() override {}
  void present(bool) override {}
  bool wait(bool, int64_t) override { throw WindowClosed{}; }
  int64_t clock_ms() override { return calendar_clock_ms(); }
  void beep() override {}
  void set_title(const std::string&) override {}
  bool keep_file(const std::string& path, const std::string& bytes) override {
    return replace_file(path, bytes);
  }
};

// Why the one module of the process could not be loaded, for grapherrormsg.
std::string g_module_error;

}  // namespace

namespace backend {
const std::string& window_module_error() {
  return g_module_error;
}

Backend& screen() {
  // Loaded once, at the first window: the pictures and headless runs never load it.
  static Backend* window = [] {
    Entry entry = portrait_window_backend;
    if (entry == nullptr) g_module_error = load_module(entry);
    static Missing missing;
    return entry != nullptr ? entry() : static_cast<Backend*>(&missing);
  }();
  return *window;
}
}  // namespace backend

}  // namespace platform
