/*
 * Runs a private Xvfb server, and optionally openbox on it, for X11 tests. The constructor forks
 * Xvfb with -displayfd and reads its display number from a pipe; the destructor stops the window
 * manager first, then the server. ChildProcess forks and execs a program with a merged environment
 * in its own process group and holds the pid until Wait, Stop or Kill reaps it; pid_ of -1 means
 * nothing left to wait for. FramesNewWindows confirms openbox manages windows before
 * StartWindowManager returns, and RunOnDisplay runs short clients through env and RunProcess.
 */
#include "tests/support/xvfb_server.h"

#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <thread>

#include "tests/support/subprocess.h"

// Copied into the child's environment by ChildProcess::Start.
extern "C" char** environ;

namespace {

constexpr int kStartTimeoutMs = 10000;
constexpr int kStopTimeoutMs = 3000;

// The pointers point into the strings' own buffers, so the strings must outlive the array and stay
// unchanged; the trailing null pointer ends the list as execve requires.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& s : strings) {
        pointers.push_back(s.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

bool ChildProcess::Start(const std::string& program, const std::vector<std::string>& argv,
                         const std::vector<std::string>& extraEnvironment,
                         const std::string& outputPath) {
    // A copy, because Pointers needs non-const strings.
    std::vector<std::string> args = argv;
    std::vector<std::string> environment;
    for (char** e = environ; *e; ++e) {
        environment.emplace_back(*e);
    }
    for (const std::string& extra : extraEnvironment) {
        // The key keeps its '=': "DISPLAY=:1" gives "DISPLAY=", so an existing DISPLAY is replaced
        // but a variable whose name merely starts with DISPLAY is kept.
        std::string key = extra.substr(0, extra.find('=') + 1);
        std::erase_if(environment, [&](const std::string& e) { return e.rfind(key, 0) == 0; });
        environment.push_back(extra);
    }
    // Both arrays are built before fork, so the child only opens, duplicates descriptors, sets its
    // group and execs.
    std::vector<char*> argPointers = Pointers(args);
    std::vector<char*> envPointers = Pointers(environment);
    pid_ = fork();
    if (pid_ < 0) {
        return false;
    }
    if (pid_ == 0) {
        // O_TRUNC starts the output file afresh on each start.
        int out = open(outputPath.empty() ? "/dev/null" : outputPath.c_str(),
                       O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int in = open("/dev/null", O_RDONLY);
        dup2(in, 0);
        dup2(out, 1);
        dup2(out, 2);
        setpgid(0, 0);  // a group of its own: the test's terminal signals are not its
        execve(program.c_str(), argPointers.data(), envPointers.data());
        // Reached only when execve failed; _exit skips the parent's atexit handlers and stdio
        // buffers copied into the child.
        _exit(127);
    }
    return true;
}

bool ChildProcess::Running() {
    // Once the child has ended this call reaps it, so its status is lost and a later Wait returns
    // -1.
    return pid_ > 0 && waitpid(pid_, nullptr, WNOHANG) == 0;
}

// Checks every 10 ms; a reaped child clears pid_, while a timeout leaves pid_ set so Stop or Kill
// can still end it.
int ChildProcess::Wait(int timeoutMs) {
    if (pid_ <= 0) {
        return -1;
    }
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        pid_t done = waitpid(pid_, &status, WNOHANG);
        if (done == pid_) {
            pid_ = -1;
            return status;
        }
        if (done < 0) {
            pid_ = -1;
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return -1;
}

int ChildProcess::Stop(int signal, int timeoutMs) {
    if (pid_ <= 0) {
        return -1;
    }
    // If the child outlives the wait, Kill sends SIGKILL and reaps it, and -1 is returned.
    kill(pid_, signal);
    int status = Wait(timeoutMs);
    if (pid_ > 0) {
        Kill();
    }
    return status;
}

void ChildProcess::Kill() {
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        // After SIGKILL a blocking waitpid returns promptly.
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
}

XvfbServer::XvfbServer(const std::vector<std::string>& options) {
    int fds[2];
    if (pipe(fds) != 0) {
        throw std::runtime_error("Xvfb: no pipe");
    }
    // Xvfb writes its display number to the descriptor it is given once it accepts clients.
    std::string write = std::to_string(fds[1]);
    // -nolisten tcp leaves only the local socket; -noreset keeps the server from resetting when
    // its last client disconnects.
    std::vector<std::string> arguments = {"Xvfb",        "-displayfd", write, "-screen", "0",
                                          "1024x768x24", "-nolisten",  "tcp", "-noreset"};
    arguments.insert(arguments.end(), options.begin(), options.end());
    std::vector<char*> argv;
    for (std::string& a : arguments) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    // Read before fork, so the child can tell whether its parent has already gone.
    pid_t parent = getpid();
    pid_t pid = fork();
    if (pid == 0) {
        // A test that crashes never gets to end its server: the server ends with it.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // If the parent died before prctl took effect the signal would never come; the parent's
        // pid differing then is the sign, and the child exits.
        if (getppid() != parent) {
            _exit(127);
        }
        // The child keeps the write end open through exec for Xvfb to write to.
        close(fds[0]);
        int null = open("/dev/null", O_RDWR);
        dup2(null, 0);
        dup2(null, 1);
        dup2(null, 2);
        setpgid(0, 0);
        execvp("Xvfb", argv.data());
        _exit(127);
    }
    // With its own write end closed, the parent's read gives end-of-file if Xvfb exits without
    // writing.
    close(fds[1]);
    std::string number;
    pollfd fd{fds[0], POLLIN, 0};
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kStartTimeoutMs);
    while (number.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
        if (poll(&fd, 1, 100) > 0) {
            char buffer[16];
            ssize_t n = read(fds[0], buffer, sizeof buffer);
            // Zero or an error means the writer is gone: stop waiting.
            if (n <= 0) {
                break;
            }
            number.append(buffer, static_cast<size_t>(n));
        }
    }
    close(fds[0]);
    // The constructor throws, so no destructor runs; the server is killed and reaped here.
    if (number.find('\n') == std::string::npos) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        throw std::runtime_error("Xvfb did not start within the time limit");
    }
    // E.g. "5\n" becomes "5" and the name ":5".
    number.resize(number.find('\n'));
    name_ = std::string(1, ':') + number;
    serverPid_ = pid;
}

XvfbServer::~XvfbServer() {
    // The window manager goes first, while its display still exists.
    windowManager_.Stop(SIGTERM, kStopTimeoutMs);
    Kill();
}

// SIGTERM, up to kStopTimeoutMs of checks every 10 ms, then SIGKILL regardless; clearing
// serverPid_ makes later calls, and the destructor, do nothing.
void XvfbServer::Kill() {
    if (serverPid_ > 0) {
        kill(serverPid_, SIGTERM);
        auto deadline =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(kStopTimeoutMs);
        while (waitpid(serverPid_, nullptr, WNOHANG) == 0 &&
               std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        kill(serverPid_, SIGKILL);
        waitpid(serverPid_, nullptr, WNOHANG);
        serverPid_ = -1;
    }
}

namespace {

// Whether a window manager frames new windows: a probe window is mapped and must be reparented
// into a frame before the deadline. The manager announces itself before it is ready for that.
bool FramesNewWindows(const std::string& display, std::chrono::steady_clock::time_point deadline) {
    Display* d = XOpenDisplay(display.c_str());
    if (!d) {
        return false;
    }
    // StructureNotifyMask delivers ReparentNotify once a window manager puts the window into a
    // frame.
    Window probe = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 10, 10, 0, 0, 0);
    XSelectInput(d, probe, StructureNotifyMask);
    XMapWindow(d, probe);
    XFlush(d);
    bool framed = false;
    while (!framed && std::chrono::steady_clock::now() < deadline) {
        // Queued events are drained first; the short poll on the connection then waits for more
        // without spinning.
        while (XPending(d) > 0) {
            XEvent event;
            XNextEvent(d, &event);
            framed = framed || event.type == ReparentNotify;
        }
        pollfd fd{ConnectionNumber(d), POLLIN, 0};
        poll(&fd, 1, 50);
    }
    XDestroyWindow(d, probe);
    XCloseDisplay(d);
    return framed;
}

}  // namespace

void XvfbServer::StartWindowManager() {
    if (!windowManager_.Start("/usr/bin/openbox", {"openbox", "--sm-disable"},
                              {"DISPLAY=" + name_})) {
        throw std::runtime_error("openbox did not start");
    }
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kStartTimeoutMs);
    // The deadline starts once openbox has been launched, giving it up to kStartTimeoutMs to frame
    // the probe.
    if (!FramesNewWindows(name_, deadline)) {
        throw std::runtime_error("openbox did not manage the screen within the time limit");
    }
}

bool RunOnDisplay(const std::string& display, const std::vector<std::string>& argv,
                  std::string* out, int timeLimitMs) {
    // env sets DISPLAY for this child only, leaving the test's own environment unchanged; "env" is
    // its argv[0].
    std::vector<std::string> command = {"env", "DISPLAY=" + display};
    command.insert(command.end(), argv.begin(), argv.end());
    ProcessOptions options;
    options.timeLimitMs = timeLimitMs;
    ProcessResult result = RunProcess("/usr/bin/env", command, options);
    if (out) {
        *out = result.out;
    }
    // False on a timeout, a signal or a start failure, as well as a nonzero exit.
    return result.exited && result.exitCode == 0;
}
