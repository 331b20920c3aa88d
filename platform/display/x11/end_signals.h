// SIGTERM, SIGINT and SIGHUP end the program the normal way. The handler only notes the signal
// and wakes the display's wait through a pipe; the display then ends the message loop, so the
// program's own shut-down runs.
#pragma once

namespace x11 {

// Installs the handlers (once per process); the descriptor that becomes readable on a signal.
int WatchEndSignals();
// Whether an end signal came since the last call.
bool TakeEndSignal();

}  // namespace x11
