/*
 * Uses a self-pipe for end signals. The handler sets a flag and writes one byte to a non-blocking
 * pipe whose read end the display waits on. TakeEndSignal drains the pipe, then reports and clears
 * the flag.
 */
#include "platform/display/x11/end_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <initializer_list>

namespace x11 {

namespace {

int g_pipe[2] = {-1, -1};
volatile std::sig_atomic_t g_signalled = 0;

void OnEndSignal(int) {
    g_signalled = 1;
    char byte = 1;
    // A full pipe already wakes the wait; nothing else is safe to do here.
    [[maybe_unused]] ssize_t ignored = write(g_pipe[1], &byte, 1);
}

}  // namespace

int WatchEndSignals() {
    // Later calls return the same descriptor without installing anything again.
    if (g_pipe[0] >= 0) {
        return g_pipe[0];
    }
    // Non-blocking, so the handler's write never blocks and the drain loop stops once the pipe is
    // empty.
    if (pipe2(g_pipe, O_NONBLOCK | O_CLOEXEC) != 0) {
        return -1;
    }
    struct sigaction action {};
    action.sa_handler = OnEndSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESTART resumes system calls that the signal interrupts.
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        sigaction(signal, &action, nullptr);
    }
    return g_pipe[0];
}

bool TakeEndSignal() {
    char buffer[64];
    while (g_pipe[0] >= 0 && read(g_pipe[0], buffer, sizeof buffer) > 0) {
    }
    bool signalled = g_signalled != 0;
    g_signalled = 0;
    return signalled;
}

}  // namespace x11
