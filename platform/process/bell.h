// The bell: a short beep that never blocks (silent without audio), and a line of the log.
#pragma once

namespace platform {

void bell();

}  // namespace platform
