// A scripted TCP peer on 127.0.0.1 for protocol tests: it serves one connection on its own
// thread, playing its steps in order, and keeps every byte the client sent.
#pragma once

#include <string>
#include <thread>
#include <vector>

struct ScriptStep {
    enum Kind { kSend, kReadLine, kPause, kClose, kReadUntilClose };
    Kind kind;
    std::string bytes;  // kSend: what to send
    int milliseconds;   // kPause: how long to stay silent
};

// Step builders, so a script reads like the dialogue it plays.
ScriptStep Send(std::string bytes);
ScriptStep ReadLine();  // waits for one line from the client (up to its LF)
ScriptStep Pause(int milliseconds);
ScriptStep Close();           // closes the connection at once
ScriptStep ReadUntilClose();  // keeps reading until the client closes

class ScriptServer {
public:
    explicit ScriptServer(std::vector<ScriptStep> script);
    ~ScriptServer();

    ScriptServer(const ScriptServer&) = delete;
    ScriptServer& operator=(const ScriptServer&) = delete;

    unsigned short Port() const { return port_; }

    // Everything the client sent, once the script has ended (waits for it, within bounds).
    const std::string& Received();

    // How many connections were accepted (0 or 1).
    int Accepted();

private:
    void Serve();

    std::vector<ScriptStep> script_;
    int listener_ = -1;
    unsigned short port_ = 0;
    std::string received_;
    int accepted_ = 0;
    std::thread thread_;
};

// A loopback port on which nothing listens: connecting to it is refused.
unsigned short UnusedPort();
