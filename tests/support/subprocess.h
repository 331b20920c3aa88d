// Runs a program to its end as a child process, with what it printed, how it ended and how
// long it took. For end-to-end tests and the benchmark; no GTest in it.
//
// No peak memory here: the kernel counts in a child's peak the image it replaced at exec, and
// a child spawned from here replaces this process's image (bench/measure_run.c says more).
#pragma once

#include <string>
#include <vector>

struct ProcessResult {
    bool exited = false;     // ended by exit; otherwise killed by a signal or never started
    int exitCode = -1;       // when exited
    int signal = 0;          // when killed by a signal
    bool timedOut = false;   // it had to be stopped at the time limit
    std::string out;         // all of its stdout
    std::string err;         // all of its stderr
    double wallSeconds = 0;  // from start to end
    std::string failure;     // why it could not be started, if it could not
};

struct ProcessOptions {
    std::string cwd;          // empty: the caller's
    int timeLimitMs = 60000;  // then SIGTERM, a short wait, SIGKILL
};

// Runs program with argv (argv[0] is what the child sees as its own name) and stdin from
// /dev/null.
ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& argv,
                         const ProcessOptions& options = {});
