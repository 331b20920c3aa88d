// A real Dovecot POP3 server for tests and benchmarks, started in a fresh temp directory on a
// free 127.0.0.1 port and stopped again when the object goes.
//
// Only POP3, only on the loopback address, plaintext USER/PASS allowed, users from a
// passwd-file, each with a maildir holding a known number of small messages. Everything the
// server writes (sockets, state, log) stays inside the temp directory. It runs as root (mail
// owned by the dovecot user, logins as dovenull) or as any other user (everything as that user).
//
// Two habits of Dovecot shape the tests that use it: after a failed login it delays the next
// logins from the same address by seconds, so a test keeps its failed logins after its good
// ones or gives each its own server; and its master takes about a second to shut down.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

struct DovecotUser {
    std::string name;      // no ':' and no white space: it goes into a passwd-file line
    std::string password;  // likewise
    int messages;          // how many messages wait in the mailbox
};

enum class DovecotProcesses {
    kStock,       // Dovecot's own defaults: a new login and a new pop3 process per connection
    kPreStarted,  // login processes that serve many connections, pop3 processes waiting ready
};

class DovecotServer {
public:
    // Starts the server and returns once it greets on its port. Throws std::runtime_error,
    // with Dovecot's log in the message, when it does not come up within a few seconds.
    explicit DovecotServer(const std::vector<DovecotUser>& users,
                           DovecotProcesses processes = DovecotProcesses::kStock);

    // SIGTERM to the master, a bounded wait, SIGKILL if it is still there; then the temp
    // directory goes.
    ~DovecotServer();

    DovecotServer(const DovecotServer&) = delete;
    DovecotServer& operator=(const DovecotServer&) = delete;

    unsigned short Port() const { return port_; }
    const std::string& Directory() const { return dir_; }

    // What Dovecot wrote to its log file and to stderr so far.
    std::string Log() const;

private:
    void WriteMailboxes(const std::vector<DovecotUser>& users);
    void WriteConfig(DovecotProcesses processes);
    bool Launch(std::string& failure);
    void Stop();

    std::string dir_;
    unsigned short port_ = 0;
    pid_t pid_ = -1;
};
