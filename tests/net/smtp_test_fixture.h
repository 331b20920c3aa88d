// What every SMTP sender test shares: the error boxes it saw, a bounded socket time-out and
// the check that each test leaves no use of the sockets library open.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/smtp.h"
#include "net/user_message.h"
#include "platform/winsock/winsock.h"

struct SeenBox {
    std::string text;
    std::string caption;
    UINT flags;
};

// The observer is a plain function, so what it saw lives here.
inline std::vector<SeenBox> seenBoxes;

inline int RecordBox(const char* text, const char* caption, UINT flags) {
    seenBoxes.push_back({text, caption, flags});
    return IDOK;
}

class SmtpTest : public testing::Test {
protected:
    void SetUp() override {
        seenBoxes.clear();
        SetUserMessageBox(RecordBox);
        // A broken dialogue fails within this instead of the program's 30 seconds.
        SetSocketTimeoutMs(10000);
    }

    void TearDown() override {
        EXPECT_EQ(WinsockOpenUses(), 0) << "a use of the sockets library was left open";
        SetUserMessageBox(nullptr);
        SetSocketTimeoutMs(kDefaultSocketTimeoutMs);
    }
};

// Names each case of a table after its name field.
template <class Case>
std::string CaseName(const testing::TestParamInfo<Case>& param) {
    return param.param.name;
}

// Connects to a local server and sends lines from sender; no box may appear on the way.
inline bool SendTo(unsigned short port, const std::vector<std::string>& lines,
                   const char* sender = "x@y") {
    SOCKET s = SmtpConnectTo("127.0.0.1", htons(port));
    if (s == INVALID_SOCKET) {
        ADD_FAILURE() << "could not connect to 127.0.0.1:" << port;
        return false;
    }
    std::vector<const char*> pointers;
    for (const std::string& line : lines) {
        pointers.push_back(line.c_str());
    }
    return SmtpSendMessage(s, sender, pointers.data(), static_cast<int>(pointers.size()));
}
