/*
 * Plays a fixed script of steps against one TCP client on the loopback interface. The constructor
 * binds a kernel-chosen port, listens, and starts a thread running Serve, which accepts a single
 * connection, plays the steps in order and appends every byte it reads into received_. Serve
 * writes received_ and accepted_ without a lock, so Received, Accepted and the destructor each
 * join the thread before touching them. Every wait for the peer is bounded by kStepLimitMs.
 */
#include "tests/support/script_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace {

// No step waits longer than this for its peer, so a broken test fails instead of hanging.
constexpr int kStepLimitMs = 10000;

// poll returns the number of descriptors with events, so 1 means ready (a hangup counts too, and
// recv then returns 0); a timeout (0) or an error (-1) both give false.
bool WaitReadable(int fd, int milliseconds) {
    pollfd p{fd, POLLIN, 0};
    return poll(&p, 1, milliseconds) == 1;
}

// Binding to port 0 lets the kernel pick a free port, which getsockname reads back into port; the
// caller owns the returned descriptor, and on failure it is closed before the throw.
int BindLoopback(unsigned short& port) {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) {
        throw std::runtime_error("socket failed");
    }
    int on = 1;
    // Lets the port be bound again while an earlier socket on it lingers in TIME_WAIT.
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        close(fd);
        throw std::runtime_error("bind failed");
    }
    port = ntohs(address.sin_port);
    return fd;
}

}  // namespace

// Each builder leaves the fields its kind does not use empty or zero.
ScriptStep Send(std::string bytes) {
    return {ScriptStep::kSend, std::move(bytes), 0};
}
ScriptStep ReadLine() {
    return {ScriptStep::kReadLine, {}, 0};
}
ScriptStep Pause(int milliseconds) {
    return {ScriptStep::kPause, {}, milliseconds};
}
ScriptStep Close() {
    return {ScriptStep::kClose, {}, 0};
}
ScriptStep ReadUntilClose() {
    return {ScriptStep::kReadUntilClose, {}, 0};
}

// The thread is started last, so a throw from listen leaves no running thread behind; script_ is
// fully in place before Serve reads it.
ScriptServer::ScriptServer(std::vector<ScriptStep> script) : script_(std::move(script)) {
    listener_ = BindLoopback(port_);
    if (listen(listener_, 4) != 0) {
        close(listener_);
        throw std::runtime_error("listen failed");
    }
    thread_ = std::thread([this] { Serve(); });
}

// Joining before the close keeps Serve from waiting on a closed listener; with no client this
// waits up to kStepLimitMs for Serve's accept wait to run out.
ScriptServer::~ScriptServer() {
    if (thread_.joinable()) {
        thread_.join();
    }
    close(listener_);
}

// The join makes received_ final and visible here; later calls find the thread already joined and
// return at once.
const std::string& ScriptServer::Received() {
    if (thread_.joinable()) {
        thread_.join();
    }
    return received_;
}

int ScriptServer::Accepted() {
    if (thread_.joinable()) {
        thread_.join();
    }
    return accepted_;
}

void ScriptServer::Serve() {
    // With no client within the limit, accepted_ stays 0 and none of the script is played.
    if (!WaitReadable(listener_, kStepLimitMs)) {
        return;
    }
    int peer = accept(listener_, nullptr, nullptr);
    if (peer < 0) {
        return;
    }
    accepted_ = 1;
    // Appends up to 4096 bytes per call; false on timeout, error or the client's orderly close
    // (recv gives 0).
    auto readSome = [&](int limitMs) {
        char buffer[4096];
        if (!WaitReadable(peer, limitMs)) {
            return false;
        }
        ssize_t n = recv(peer, buffer, sizeof buffer, 0);
        if (n <= 0) {
            return false;
        }
        received_.append(buffer, static_cast<size_t>(n));
        return true;
    };
    // A step that clears goOn ends the script; the remaining steps are skipped and the connection
    // is closed.
    for (const ScriptStep& step : script_) {
        bool goOn = true;
        switch (step.kind) {
            case ScriptStep::kSend:
                // MSG_NOSIGNAL turns a send to a closed client into an error return instead of
                // SIGPIPE, which would end the test process; a partial send counts as a failure.
                goOn = send(peer, step.bytes.data(), step.bytes.size(), MSG_NOSIGNAL) ==
                       static_cast<ssize_t>(step.bytes.size());
                break;
            case ScriptStep::kReadLine: {
                // One byte at a time, so that nothing after the line is taken from the client.
                size_t start = received_.size();
                goOn = false;
                while (WaitReadable(peer, kStepLimitMs)) {
                    char c;
                    if (recv(peer, &c, 1, 0) != 1) {
                        break;
                    }
                    received_ += c;
                    if (c == '\n') {
                        goOn = received_.size() > start;
                        break;
                    }
                }
                break;
            }
            case ScriptStep::kPause:
                // usleep takes microseconds: Pause(250) sleeps 250000.
                usleep(static_cast<useconds_t>(step.milliseconds) * 1000);
                break;
            // Only ends the loop; the close(peer) below does the closing.
            case ScriptStep::kClose:
                goOn = false;
                break;
            case ScriptStep::kReadUntilClose:
                // Stops once the client closes or stays silent for kStepLimitMs.
                while (readSome(kStepLimitMs)) {
                }
                goOn = false;
                break;
        }
        if (!goOn) {
            break;
        }
    }
    close(peer);
}

// The socket is bound but never listened on and is closed at once, so a connect to the returned
// port is refused.
unsigned short UnusedPort() {
    unsigned short port = 0;
    close(BindLoopback(port));
    return port;
}
