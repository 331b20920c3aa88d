// The server's side of an SMTP dialogue for scripted-server tests, and the client's lines
// it expects, step by step.
#pragma once

#include <string>
#include <vector>

#include "tests/support/script_server.h"

// The steps of the dialogue, in order; each but the greeting is one command of the client.
enum SmtpStep { kGreeting, kHelo, kMail, kRcpt, kData, kEndOfData, kQuit, kStepCount };

// One reply of the server: what it does after reading the command it answers.
using Reply = std::vector<ScriptStep>;

inline Reply Says(std::string bytes) {
    return {Send(std::move(bytes))};
}
inline Reply HangsUp() {
    return {Close()};
}

// The reply in pieces with a pause between them, so that the client gets them in separate reads.
inline Reply InPieces(const std::vector<std::string>& pieces) {
    Reply reply;
    for (const std::string& piece : pieces) {
        if (!reply.empty()) {
            reply.push_back(Pause(50));
        }
        reply.push_back(Send(piece));
    }
    return reply;
}

// The replies of a server that accepts everything.
inline std::vector<Reply> AllWell() {
    return {Says("220 mail ready\r\n"),   Says("250 hello\r\n"),    Says("250 sender ok\r\n"),
            Says("250 recipient ok\r\n"), Says("354 go ahead\r\n"), Says("250 queued\r\n"),
            Says("221 bye\r\n")};
}

// All well except at one step.
inline std::vector<Reply> AllWellBut(SmtpStep step, Reply reply) {
    std::vector<Reply> replies = AllWell();
    replies[step] = std::move(reply);
    return replies;
}

// All well up to step, which gets reply; the server answers nothing after it.
inline std::vector<Reply> AnsweringAt(SmtpStep step, Reply reply) {
    std::vector<Reply> replies = AllWell();
    replies.resize(step);
    replies.push_back(std::move(reply));
    return replies;
}

// The whole server script: the greeting, then for each command one read and its reply. The
// message goes before the end-of-data line as messageLineEnds lines. After the last reply
// the tail runs; by default it keeps every byte until the client closes, so nothing that the
// client should not have sent goes unseen.
inline std::vector<ScriptStep> ServerSide(const std::vector<Reply>& replies, int messageLineEnds,
                                          const Reply& tail = {ReadUntilClose()}) {
    std::vector<ScriptStep> steps;
    for (size_t step = 0; step < replies.size(); ++step) {
        if (step == kEndOfData) {
            for (int i = 0; i < messageLineEnds; ++i) {
                steps.push_back(ReadLine());
            }
        }
        if (step != kGreeting) {
            steps.push_back(ReadLine());
        }
        steps.insert(steps.end(), replies[step].begin(), replies[step].end());
    }
    steps.insert(steps.end(), tail.begin(), tail.end());
    return steps;
}

// What the client sends up to and including the command of step, with sender x@y.
inline std::string SentThrough(SmtpStep step, const std::string& message) {
    const std::string commands[kStepCount] = {"",
                                              "HELO boxpeek.example\r\n",
                                              "MAIL FROM:<x@y>\r\n",
                                              "RCPT TO:<bugs@boxpeek.example>\r\n",
                                              "DATA\r\n",
                                              message + ".\r\n",
                                              "QUIT\r\n"};
    std::string sent;
    for (int i = 0; i <= step; ++i) {
        sent += commands[i];
    }
    return sent;
}
