#include "platform/files/system_calls.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

namespace {

const SystemCalls kReal = {
    [](const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); },
    ::write,
    ::fsync,
    ::linkat,
    ::rename,
    ::unlink,
    ::flock,
};

// One table per process, swapped only by tests.
SystemCalls g_calls = kReal;

}  // namespace

SystemCalls& system_calls() {
  return g_calls;
}

const SystemCalls& real_system_calls() {
  return kReal;
}

}  // namespace platform
