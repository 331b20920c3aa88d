/*
 * Builds a self-contained Dovecot POP3 instance in a fresh temporary directory and runs its master
 * in the foreground as a child. The constructor lays out run and state directories, a passwd-file
 * and one maildir per user. It then tries up to five free ports, rewriting the configuration and
 * launching for each, and moves on to another port only when the log reports the address already
 * in use. Launch polls until the child greets with this instance's unique greeting or exits, and
 * Stop signals and reaps it. If construction fails, the child is stopped and the directory removed
 * before the exception continues.
 */
#include "tests/support/dovecot_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

// Passed to posix_spawn, so Dovecot inherits the caller's environment unchanged.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr char kDovecot[] = "/usr/sbin/dovecot";
constexpr auto kStartLimit = std::chrono::seconds(10);
constexpr auto kStopLimit = std::chrono::seconds(10);
// The step between checks in both the start-up wait and the shutdown wait.
constexpr auto kPollStep = std::chrono::milliseconds(10);
// Another process may take the chosen port between its probe and Dovecot's bind.
constexpr int kPortAttempts = 5;

// Who the server's processes and its mail run as. Dovecot refuses mail owned by root, so as
// root the mail belongs to the package's own dovecot user; otherwise everything is ours.
struct Identity {
    // Root selects the dovecot/dovenull accounts and allows chroot; otherwise everything runs as
    // the effective user.
    bool root;
    std::string internalUser;
    std::string internalGroup;
    std::string loginUser;
    // Also used as first_valid_uid/gid, so the mail owner is always at the lowest uid Dovecot
    // accepts.
    uid_t mailUid;
    gid_t mailGid;
};

// As root, both package accounts must exist. Otherwise the effective user's and group's names are
// used, and a missing name throws.
Identity FindIdentity() {
    if (geteuid() == 0) {
        const passwd* mail = getpwnam("dovecot");
        if (mail == nullptr || getpwnam("dovenull") == nullptr) {
            throw std::runtime_error("no dovecot/dovenull users: is dovecot-core installed?");
        }
        return {true, "dovecot", "dovecot", "dovenull", mail->pw_uid, mail->pw_gid};
    }
    const passwd* self = getpwuid(geteuid());
    const group* own = getgrgid(getegid());
    if (self == nullptr || own == nullptr) {
        throw std::runtime_error("the current user or group has no name");
    }
    return {false, self->pw_name, own->gr_name, self->pw_name, self->pw_uid, own->gr_gid};
}

void WriteText(const fs::path& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    // The stream is checked after close, because buffered data reaches the file only then and a
    // failure there must also throw.
    file.close();
    if (!file) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

// A file that cannot be opened reads as an empty string, so Log works before Dovecot has written
// anything.
std::string ReadText(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// A port on 127.0.0.1 that nothing listens on right now.
unsigned short FreePort() {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The zero port in the address lets the kernel choose one, and getsockname reads back which.
    bool bound = fd >= 0 && bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                 getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0;
    // The socket is closed before returning, so the port is only known to be free at the moment of
    // this probe.
    if (fd >= 0) {
        close(fd);
    }
    if (!bound) {
        throw std::runtime_error("no free loopback port");
    }
    return ntohs(address.sin_port);
}

// True when the server on port greets with exactly this instance's greeting, so a stranger
// that happens to hold the port is never taken for our server.
bool Greets(unsigned short port, const std::string& greeting) {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) {
        return false;
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::string reply;
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
        // The greeting is one short line; stop at its LF or after a bounded wait.
        pollfd p{fd, POLLIN, 0};
        char buffer[256];
        // Reads until a line feed arrives, the peer closes, or 2 seconds pass without data.
        while (reply.find('\n') == std::string::npos && poll(&p, 1, 2000) == 1) {
            ssize_t n = recv(fd, buffer, sizeof buffer, 0);
            if (n <= 0) {
                break;
            }
            reply.append(buffer, static_cast<size_t>(n));
        }
        // MSG_NOSIGNAL avoids SIGPIPE if the server has already closed the connection.
        send(fd, "QUIT\r\n", 6, MSG_NOSIGNAL);
    }
    close(fd);
    // A prefix test: with greeting boxpeek-dovecot-AbC123, the reply "+OK boxpeek-dovecot-AbC123
    // ready." matches.
    return reply.rfind("+OK " + greeting, 0) == 0;
}

// One small, well-formed message; maildir keeps LF line ends.
std::string Message(const std::string& user, int number) {
    std::ostringstream text;
    text << "From: sender@boxpeek.example\n"
         << "To: " << user << "@boxpeek.example\n"
         << "Subject: Message " << number << "\n"
         << "Date: Mon, 1 Jan 2024 00:00:00 +0000\n"
         << "Message-ID: <" << number << '.' << user << "@boxpeek.example>\n"
         << "\n"
         << "Body of message " << number << ".\n";
    return text.str();
}

// Waits up to limit for pid to end; true when it has been reaped.
bool Reap(pid_t pid, Clock::duration limit) {
    const auto deadline = Clock::now() + limit;
    for (;;) {
        int status = 0;
        pid_t done = waitpid(pid, &status, WNOHANG);
        // An error other than EINTR, such as a child that was already reaped, also counts as
        // ended, so Stop never waits on a process that is gone.
        if (done == pid || (done < 0 && errno != EINTR)) {
            return true;
        }
        if (Clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(kPollStep);
    }
}

}  // namespace

DovecotServer::DovecotServer(const std::vector<DovecotUser>& users, DovecotProcesses processes) {
    // mkdtemp replaces the trailing XXXXXX in place, which is why a writable std::string buffer is
    // passed.
    std::string pattern = (fs::temp_directory_path() / "boxpeek-dovecot-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("mkdtemp failed for " + pattern);
    }
    // Set before the try block, so that the catch handler removes the directory that was just
    // created.
    dir_ = pattern;
    try {
        // Dovecot's unprivileged processes must reach their sockets and the mail below it.
        fs::permissions(dir_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
        fs::create_directories(dir_ + "/run");
        fs::create_directories(dir_ + "/state");
        WriteMailboxes(users);
        std::string failure;
        bool started = false;
        for (int attempt = 0; attempt < kPortAttempts && !started; ++attempt) {
            port_ = FreePort();
            WriteConfig(processes);
            started = Launch(failure);
            // Only a port clash is worth another attempt; any other failure would repeat on a new
            // port.
            if (!started && failure.find("Address already in use") == std::string::npos) {
                break;
            }
        }
        if (!started) {
            // The end of the log says why; a server that kept answering may have written much.
            const std::string log = Log();
            // Only the last 8000 characters of the log are shown, prefixed by "..." when it is
            // cut.
            const size_t kShown = 8000;
            throw std::runtime_error(
                "Dovecot did not start: " + failure + "\n--- log ---\n" +
                (log.size() > kShown ? "...\n" + log.substr(log.size() - kShown) : log));
        }
    } catch (...) {
        // Stop is a no-op when no child is running, so this also covers failures before the first
        // launch.
        Stop();
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
        throw;
    }
}

DovecotServer::~DovecotServer() {
    Stop();
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
}

std::string DovecotServer::Log() const {
    return ReadText(dir_ + "/dovecot.log") + ReadText(dir_ + "/stderr.log");
}

void DovecotServer::WriteMailboxes(const std::vector<DovecotUser>& users) {
    const Identity who = FindIdentity();
    std::string passwd;
    for (const DovecotUser& user : users) {
        // A passwd-file line holds the name, the password tagged {PLAIN}, and empty remaining
        // fields; the userdb block in the configuration supplies uid, gid and home instead.
        passwd += user.name + ":{PLAIN}" + user.password + "::::::\n";
        const fs::path maildir = fs::path(dir_) / "home" / user.name / "Maildir";
        fs::create_directories(maildir / "cur");
        fs::create_directories(maildir / "tmp");
        fs::create_directories(maildir / "new");
        for (int i = 1; i <= user.messages; ++i) {
            // Unique maildir names: time, delivery number, process, host.
            WriteText(
                maildir / "new" /
                    (std::to_string(1700000000 + i) + ".M" + std::to_string(i) + "P1.boxpeek"),
                Message(user.name, i));
        }
    }
    WriteText(fs::path(dir_) / "users", passwd);
    // The home root is chowned separately, because recursive_directory_iterator yields only what
    // lies below it.
    if (who.root) {
        const fs::path home = fs::path(dir_) / "home";
        if (fs::exists(home)) {
            lchown(home.c_str(), who.mailUid, who.mailGid);
            for (const auto& entry : fs::recursive_directory_iterator(home)) {
                if (lchown(entry.path().c_str(), who.mailUid, who.mailGid) != 0) {
                    throw std::runtime_error("cannot chown " + entry.path().string());
                }
            }
        }
    }
}

void DovecotServer::WriteConfig(DovecotProcesses processes) {
    const Identity who = FindIdentity();
    // The directory name is unique per instance, which lets Greets tell this server apart from
    // anything else on the port.
    const std::string greeting = fs::path(dir_).filename().string();
    std::ostringstream conf;
    conf << "protocols = pop3\n"
         << "listen = 127.0.0.1\n"
         << "base_dir = " << dir_ << "/run\n"
         << "state_dir = " << dir_ << "/state\n"
         << "log_path = " << dir_ << "/dovecot.log\n"
         << "login_greeting = " << greeting << " ready.\n"
         << "ssl = no\n"
         << "disable_plaintext_auth = no\n"
         << "auth_mechanisms = plain\n"
         // A wrong password is answered at once, not after the usual two seconds.
         << "auth_failure_delay = 0\n"
         << "default_internal_user = " << who.internalUser << "\n"
         << "default_internal_group = " << who.internalGroup << "\n"
         << "default_login_user = " << who.loginUser << "\n"
         << "first_valid_uid = " << who.mailUid << "\n"
         << "first_valid_gid = " << who.mailGid << "\n"
         << "mail_location = maildir:~/Maildir\n"
         << "passdb {\n"
         << "  driver = passwd-file\n"
         << "  args = scheme=PLAIN username_format=%u " << dir_ << "/users\n"
         << "}\n"
         << "userdb {\n"
         << "  driver = static\n"
         << "  args = uid=" << who.mailUid << " gid=" << who.mailGid << " home=" << dir_
         << "/home/%u\n"
         << "}\n"
         << "service pop3-login {\n"
         << "  inet_listener pop3 {\n"
         << "    port = " << port_ << "\n"
         << "  }\n";
    if (!who.root) {
        conf << "  chroot =\n";  // only root may chroot
    }
    // service_count = 0 lets one login process serve any number of connections, and
    // process_min_avail keeps processes running before the first client arrives.
    if (processes == DovecotProcesses::kPreStarted) {
        conf << "  service_count = 0\n"
             << "  process_min_avail = 2\n";
    }
    conf << "}\n";
    if (processes == DovecotProcesses::kPreStarted) {
        conf << "service pop3 {\n"
             << "  process_min_avail = 4\n"
             << "}\n";
    }
    // Without root these helper services cannot chroot either, so their chroot is cleared as well.
    if (!who.root) {
        conf << "service anvil {\n  chroot =\n}\n"
             << "service ipc {\n  chroot =\n}\n";
    }
    WriteText(fs::path(dir_) / "dovecot.conf", conf.str());
}

bool DovecotServer::Launch(std::string& failure) {
    const std::string conf = dir_ + "/dovecot.conf";
    const std::string errors = dir_ + "/stderr.log";
    // Each attempt's log starts empty, so an old attempt's bind error is not read as this one's.
    std::error_code ignored;
    fs::remove(dir_ + "/dovecot.log", ignored);
    fs::remove(errors, ignored);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    // Appended rather than truncated; the file was already removed above, so each attempt still
    // starts with an empty file.
    posix_spawn_file_actions_addopen(&actions, 1, errors.c_str(), O_WRONLY | O_CREAT | O_APPEND,
                                     0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    // -F keeps the master in the foreground, so pid_ is the master itself and waitpid and the
    // signals in Stop reach it.
    const char* argv[] = {kDovecot, "-F", "-c", conf.c_str(), nullptr};
    int spawned =
        posix_spawn(&pid_, kDovecot, &actions, nullptr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        pid_ = -1;
        failure = std::string("cannot run ") + kDovecot + ": " + std::strerror(spawned);
        return false;
    }
    const std::string greeting = fs::path(dir_).filename().string();
    const auto deadline = Clock::now() + kStartLimit;
    while (Clock::now() < deadline) {
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            failure = "dovecot exited (status " + std::to_string(status) + ")";
            // The bind error goes to the log; the caller retries on another port.
            if (Log().find("Address already in use") != std::string::npos) {
                failure += ": Address already in use";
            }
            return false;
        }
        // The greeting is checked on every poll step, so Launch returns as soon as the listener
        // answers.
        if (Greets(port_, greeting)) {
            return true;
        }
        std::this_thread::sleep_for(kPollStep);
    }
    failure = "no greeting on port " + std::to_string(port_) + " within 10 seconds";
    return false;
}

void DovecotServer::Stop() {
    if (pid_ <= 0) {
        return;
    }
    kill(pid_, SIGTERM);
    // SIGTERM first, because the master takes about a second to shut down cleanly; SIGKILL only
    // after 10 seconds.
    if (!Reap(pid_, kStopLimit)) {
        kill(pid_, SIGKILL);
        Reap(pid_, kStopLimit);
    }
    pid_ = -1;
}
