// An X server of the test's own (Xvfb) on a free display number, stopped again when the object
// goes; optionally with a small window manager (openbox) on it. For tests and benchmarks of the
// X11 display; no GTest in it.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

// A program running beside the test, ended by the test: a signal, a bounded wait, SIGKILL.
class ChildProcess {
public:
    ChildProcess() = default;
    ~ChildProcess() { Kill(); }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Starts program with argv (argv[0] its own name) and the environment with extra added;
    // stdout and stderr go to outputPath when it is given, else to /dev/null.
    bool Start(const std::string& program, const std::vector<std::string>& argv,
               const std::vector<std::string>& extraEnvironment = {},
               const std::string& outputPath = "");
    pid_t Pid() const { return pid_; }
    bool Running();
    // Sends signal, then waits up to timeoutMs for the end; the exit status as waitpid gives
    // it, or -1 when it had to be killed.
    int Stop(int signal, int timeoutMs);
    // Waits up to timeoutMs for it to end by itself; the status, or -1 when it did not.
    int Wait(int timeoutMs);
    void Kill();

private:
    pid_t pid_ = -1;
};

class XvfbServer {
public:
    // Starts Xvfb (1024 x 768, 24 bits) and waits for it to say its display number. Throws
    // std::runtime_error when it does not within a few seconds. options go on its command line
    // (e.g. "-extension", "MIT-SHM" for a server without shared memory).
    explicit XvfbServer(const std::vector<std::string>& options = {});
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    // ":N", for DISPLAY.
    const std::string& Name() const { return name_; }
    // Ends the server now (a test of the program losing its display).
    void Kill();
    // Starts openbox on it and waits until it manages the screen. Throws when it does not.
    void StartWindowManager();

private:
    pid_t serverPid_ = -1;
    ChildProcess windowManager_;
    std::string name_;
};

// Runs a short X client (xprop, xdotool, import ...) on display to its end, bounded; what it
// printed on stdout, and whether it exited with 0.
bool RunOnDisplay(const std::string& display, const std::vector<std::string>& argv,
                  std::string* out = nullptr, int timeLimitMs = 10000);
