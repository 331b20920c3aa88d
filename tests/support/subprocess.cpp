/*
 * Runs a program as a child through posix_spawn, with stdin from /dev/null and stdout and stderr
 * each into a pipe of its own. One poll loop drains both pipes while a pidfd signals the child's
 * end, all under a single deadline counted from just before the spawn. Afterwards the child is
 * reaped, with SIGTERM and then SIGKILL when it will not end, and ProcessResult gets the output,
 * how it ended and the wall time. Reap is the only place that calls waitpid; MillisecondsLeft
 * turns the deadline into a poll timeout.
 */
#include "tests/support/subprocess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

// Passed to posix_spawn so the child inherits this process's environment.
extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// Never negative: a passed deadline gives 0, which makes poll return at once, whereas -1 would
// make it wait without end.
int MillisecondsLeft(Clock::time_point deadline) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

// Reaps pid within limitMs; true with its status when it has ended.
bool Reap(pid_t pid, int limitMs, int& status) {
    // Retries every millisecond with WNOHANG; a limit of 0 still tries once before giving up.
    const auto deadline = Clock::now() + std::chrono::milliseconds(limitMs);
    for (;;) {
        pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) {
            return true;
        }
        // EINTR is retried; any other error, such as no such child, gives false.
        if ((done < 0 && errno != EINTR) || Clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

}  // namespace

ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& argv,
                         const ProcessOptions& options) {
    ProcessResult result;
    int outPipe[2];
    int errPipe[2];
    // Close-on-exec keeps the read ends and the original write ends out of the child, so
    // end-of-file arrives once the child's own stdout and stderr close.
    if (pipe2(outPipe, O_CLOEXEC) != 0) {
        result.failure = std::string("pipe: ") + std::strerror(errno);
        return result;
    }
    if (pipe2(errPipe, O_CLOEXEC) != 0) {
        result.failure = std::string("pipe: ") + std::strerror(errno);
        close(outPipe[0]);
        close(outPipe[1]);
        return result;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    // The dup2 copies lose close-on-exec, so only descriptors 1 and 2 carry the pipes into the
    // program.
    posix_spawn_file_actions_adddup2(&actions, outPipe[1], 1);
    posix_spawn_file_actions_adddup2(&actions, errPipe[1], 2);
    if (!options.cwd.empty()) {
        // The directory change happens in the child only; the caller's working directory stays as
        // it was.
        posix_spawn_file_actions_addchdir_np(&actions, options.cwd.c_str());
    }
    std::vector<char*> args;
    for (const std::string& arg : argv) {
        args.push_back(const_cast<char*>(arg.c_str()));
    }
    // The argument array handed to posix_spawn must end with a null pointer.
    args.push_back(nullptr);

    // Taken before the spawn, so both the deadline and wallSeconds include the spawn.
    const auto start = Clock::now();
    pid_t pid = -1;
    int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's write ends must go now, or its reads would never see end-of-file.
    close(outPipe[1]);
    close(errPipe[1]);
    if (spawned != 0) {
        // posix_spawn returns the error number itself rather than setting errno.
        result.failure = "cannot run " + program + ": " + std::strerror(spawned);
        close(outPipe[0]);
        close(errPipe[0]);
        return result;
    }

    // Both pipes are drained together, so a child that fills one never blocks on it; a pidfd
    // tells the moment the child ends, so the wall time has no polling slack in it.
    const int pidfd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
    const auto deadline = start + std::chrono::milliseconds(options.timeLimitMs);
    pollfd fds[3] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}, {pidfd, POLLIN, 0}};
    std::string* sinks[2] = {&result.out, &result.err};
    // Without a pidfd (the syscall failed), the loop ends when both pipes close.
    bool ended = pidfd < 0;  // without a pidfd, the reaping below waits instead
    while ((fds[0].fd >= 0 || fds[1].fd >= 0 || !ended) && !result.timedOut) {
        int ready = poll(fds, 3, MillisecondsLeft(deadline));
        // ready is 0 only when the deadline passed, which ends the loop.
        if (ready == 0) {
            result.timedOut = true;
        } else if (ready < 0 && errno != EINTR) {
            break;
        }
        // Each round reads at most 4096 bytes per stream, so a busy stream cannot starve the
        // other; after a timeout or EINTR the revents are not looked at.
        for (int i = 0; i < 2 && ready > 0; ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0) {
                continue;
            }
            char buffer[4096];
            ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                sinks[i]->append(buffer, static_cast<size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                close(fds[i].fd);
                fds[i].fd = -1;  // poll skips it from now on
            }
        }
        // The pidfd turns readable when the child ends; the loop then stops watching it but still
        // drains the pipes.
        if (ready > 0 && fds[2].fd >= 0 && fds[2].revents != 0) {
            ended = true;
            fds[2].fd = -1;
        }
    }
    // After a timeout the pipes may still be open; pidfd is closed from its own variable, since
    // fds[2].fd may already be -1.
    for (int fd : {fds[0].fd, fds[1].fd, pidfd}) {
        if (fd >= 0) {
            close(fd);
        }
    }

    int status = 0;
    // After a timeout the child gets one check; otherwise the remaining time plus a second of
    // grace, e.g. 400 ms left gives 1400 ms.
    bool reaped = Reap(pid, result.timedOut ? 0 : MillisecondsLeft(deadline) + 1000, status);
    if (!reaped) {
        result.timedOut = true;
        kill(pid, SIGTERM);
        if (!Reap(pid, 2000, status)) {
            kill(pid, SIGKILL);
            reaped = Reap(pid, 2000, status);
        }
    }
    // Includes reaping and any waits after SIGTERM or SIGKILL.
    result.wallSeconds = std::chrono::duration<double>(Clock::now() - start).count();
    if (!reaped) {
        result.failure = "could not reap " + program;
    } else if (WIFEXITED(status)) {
        result.exited = true;
        result.exitCode = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        result.signal = WTERMSIG(status);
    }
    return result;
}
