/*
 * Writes the log's bell line, then has the backend beep.
 */
#include "platform/process/bell.h"

#include "platform/backend.h"
#include "platform/process/log.h"

namespace platform {

void bell() {
  log::bell();
  backend::current().beep();
}

}  // namespace platform
