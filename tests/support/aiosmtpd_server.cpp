/*
 * Runs the aiosmtpd sink script as a child of the system python3 and reads back what it stored.
 * The constructor sends the child's standard input from /dev/null and both output streams into
 * server.log in the object's temporary directory. It then polls until the script writes a port
 * file, failing the test with that log if the child exits first or the wait runs out. Stop is
 * called from a failed start and from the destructor; it asks with SIGTERM and escalates to
 * SIGKILL. Deliveries parses the numbered message files the script leaves in the same directory.
 */
#include "tests/support/aiosmtpd_server.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>

namespace {

// The system's interpreter: the package python3-aiosmtpd installs for it, not for any other
// python3 that may come first on PATH.
constexpr char kPython[] = "/usr/bin/python3";
constexpr char kSinkScript[] = BOXPEEK_SMTP_SINK_SCRIPT;

// Start-up takes well under a second; these bound every wait on the server.
constexpr int kPollMs = 50;
// With kPollMs, 200 polls bound start-up to 10 seconds and 100 polls bound shutdown to 5 seconds.
constexpr int kStartPolls = 200;
constexpr int kStopPolls = 100;

bool Exists(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0;
}

void Sleep() {
    usleep(kPollMs * 1000);
}

}  // namespace

AiosmtpdServer::AiosmtpdServer(Options options) {
    std::string log = dir_.File("server.log");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Standard error shares the log descriptor, so a Python traceback appears in the failure
    // messages below.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);

    // -I runs Python isolated from PYTHON* environment variables and user site-packages. The
    // directory argument is where the script writes its port file and the messages.
    std::vector<std::string> args = {"python3", "-I", kSinkScript, dir_.Path()};
    if (options.refuseRecipients) {
        args.push_back("--refuse-recipients");
    }
    std::vector<char*> argv;
    for (std::string& arg : args) {
        // The pointers refer into args, which must outlive the posix_spawn call below.
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    // A small fixed environment: nothing of the caller's Python set-up reaches the server.
    std::string path = "PATH=/usr/bin:/bin";
    std::string lang = "LANG=C.UTF-8";
    char* envp[] = {path.data(), lang.data(), nullptr};

    pid_t pid = -1;
    int spawned = posix_spawn(&pid, kPython, &actions, nullptr, argv.data(), envp);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        ADD_FAILURE() << "could not start " << kPython << ": error " << spawned;
        return;
    }
    pid_ = pid;

    std::string portFile = dir_.File("port");
    for (int i = 0; i < kStartPolls && !Exists(portFile); ++i) {
        int status = 0;
        // Reaping an early exit here and clearing pid_ keeps Stop from signalling a process that
        // is already gone.
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            ADD_FAILURE() << "aiosmtpd ended before it listened:\n" << ReadFileBytes(log);
            return;
        }
        Sleep();
    }
    if (!Exists(portFile)) {
        ADD_FAILURE() << "aiosmtpd did not listen in time:\n" << ReadFileBytes(log);
        Stop();
        return;
    }
    // atoi yields 0 for unreadable content, which leaves Running false.
    port_ = static_cast<unsigned short>(std::atoi(ReadFileBytes(portFile).c_str()));
}

AiosmtpdServer::~AiosmtpdServer() {
    Stop();
}

void AiosmtpdServer::Stop() {
    if (pid_ <= 0) {
        return;
    }
    kill(pid_, SIGTERM);
    // Gives the child up to 5 seconds to exit on SIGTERM before it is killed.
    for (int i = 0; i < kStopPolls; ++i) {
        if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
            pid_ = -1;
            return;
        }
        Sleep();
    }
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
}

std::vector<SmtpDelivery> AiosmtpdServer::Deliveries() const {
    std::vector<SmtpDelivery> deliveries;
    // Messages are numbered from 1 upward; the first missing envelope ends the scan, so a gap
    // hides any message after it.
    for (int n = 1;; ++n) {
        std::string stem = dir_.File("message-" + std::to_string(n));
        // The envelope is written last, so with it the data is complete.
        if (!Exists(stem + ".envelope")) {
            break;
        }
        SmtpDelivery delivery;
        std::istringstream envelope(ReadFileBytes(stem + ".envelope"));
        std::string line;
        while (std::getline(envelope, line)) {
            size_t space = line.find(' ');
            std::string key = line.substr(0, space);
            // A line with no space has an empty value and only the key is used.
            std::string value = space == std::string::npos ? "" : line.substr(space + 1);
            if (key == "helo") {
                delivery.helo = value;
            } else if (key == "mail_from") {
                delivery.mailFrom = value;
            } else if (key == "rcpt_to") {
                delivery.rcptTo.push_back(value);
            }
        }
        delivery.data = ReadFileBytes(stem + ".data");
        deliveries.push_back(std::move(delivery));
    }
    return deliveries;
}
