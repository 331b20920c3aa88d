// A real SMTP server for tests: aiosmtpd (the system's /usr/bin/python3 and its
// python3-aiosmtpd package) on a free 127.0.0.1 port, keeping every message it accepts in a
// temporary directory so that a test can read what arrived.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

// One accepted message, as the server received it.
struct SmtpDelivery {
    std::string helo;                 // the name the client gave in HELO
    std::string mailFrom;             // the envelope sender, without angle brackets
    std::vector<std::string> rcptTo;  // the envelope recipients
    std::string data;                 // the message with the dot-stuffing undone, without "."
};

class AiosmtpdServer {
public:
    struct Options {
        bool refuseRecipients = false;  // answer every RCPT TO with 550
    };

    // Starts the server and waits, within bounds, until it listens; a server that does not
    // come up is a test failure (reported with what it wrote to standard error).
    AiosmtpdServer() : AiosmtpdServer(Options{}) {}
    explicit AiosmtpdServer(Options options);
    ~AiosmtpdServer();

    AiosmtpdServer(const AiosmtpdServer&) = delete;
    AiosmtpdServer& operator=(const AiosmtpdServer&) = delete;

    bool Running() const { return pid_ > 0 && port_ != 0; }
    unsigned short Port() const { return port_; }

    // Every message accepted so far, in the order of arrival.
    std::vector<SmtpDelivery> Deliveries() const;

private:
    void Stop();

    TempDir dir_;
    pid_t pid_ = -1;
    unsigned short port_ = 0;
};
