// The probe against scripted servers: the exact bytes it sends and the code it returns.
#include <gtest/gtest.h>

#include "net/pop3.h"
#include "tests/support/descriptors.h"
#include "tests/support/script_server.h"

namespace {

// One mailbox's check as the check cycle makes it.
short Check(ScriptServer& server, const char* user = "ann", const char* password = "secret") {
    // Runs one check as the check cycle does: connect, run the dialogue only if the connect
    // returned 0, close that socket, then call WSACleanup after every attempt. Results use the
    // status codes of the mailbox table, where a count of 0 or more is a message count.
    SOCKET s = INVALID_SOCKET;
    short result = Pop3Connect("127.0.0.1", server.Port(), &s);
    if (result == 0) {
        result = Pop3Dialogue(s, user, password);
        closesocket(s);
    }
    WSACleanup();
    return result;
}

// Exact bytes of a full login, and of a whole successful dialogue with STAT and QUIT, each command
// ending in CR LF.
const std::string kLogin = "USER ann\r\nPASS secret\r\n";
const std::string kAll = kLogin + "STAT\r\nQUIT\r\n";

struct DialogueCase {
    const char* name;
    std::vector<ScriptStep> script;
    short result;
    std::string sent;
};

class Pop3DialogueTest : public testing::TestWithParam<DialogueCase> {};

// Received compares every byte, so an extra, missing or reordered command fails the case, and the
// open-use count proves Check balanced the library.
TEST_P(Pop3DialogueTest, ReturnsTheCodeAndSendsExactlyTheseBytes) {
    const DialogueCase& c = GetParam();
    ScriptServer server(c.script);
    EXPECT_EQ(Check(server), c.result);
    EXPECT_EQ(server.Received(), c.sent);
    EXPECT_EQ(WinsockOpenUses(), 0);
}

// Scripts the greeting and positive replies to USER and PASS, reading each client line in turn.
// Its last ReadLine takes STAT, so the tail begins with the STAT reply.
std::vector<ScriptStep> Through(std::vector<ScriptStep> tail) {
    std::vector<ScriptStep> steps = {
        Send("+OK POP3 ready\r\n"), ReadLine(), Send("+OK\r\n"), ReadLine(),
        Send("+OK logged in\r\n"),  ReadLine()};
    steps.insert(steps.end(), tail.begin(), tail.end());
    return steps;
}

// "+OK ", 300 bytes and CR LF make 306 bytes, more than one 256-byte read. The USER reply is then
// taken from the remaining x's and is not positive, giving -3.
const std::string kLongGreeting = "+OK " + std::string(300, 'x') + "\r\n";

// Codes: -2 refused password, -3 refused greeting or USER, -4 refused STAT, -10 closed while a
// reply was awaited. Once a count has come, a refused or missing QUIT reply still returns it.
// Negative counts give 0 and counts above 32767 give 32767.
INSTANTIATE_TEST_SUITE_P(
    Scripts, Pop3DialogueTest,
    testing::Values(
        DialogueCase{
            "Count",
            Through({Send("+OK 3 4520\r\n"), ReadLine(), Send("+OK bye\r\n"), ReadUntilClose()}), 3,
            kAll},
        DialogueCase{"EmptyMailbox",
                     Through({Send("+OK 0 0\r\n"), ReadLine(), Send("+OK\r\n"), ReadUntilClose()}),
                     0, kAll},
        DialogueCase{"NegativeGreeting", {Send("-ERR go away\r\n"), ReadUntilClose()}, -3, ""},
        DialogueCase{"UserRefused",
                     {Send("+OK\r\n"), ReadLine(), Send("-ERR who?\r\n"), ReadUntilClose()},
                     -3,
                     "USER ann\r\n"},
        DialogueCase{"WrongPassword",
                     {Send("+OK\r\n"), ReadLine(), Send("+OK\r\n"), ReadLine(),
                      Send("-ERR [AUTH] no\r\n"), ReadUntilClose()},
                     -2,
                     kLogin},
        DialogueCase{"StatRefused", Through({Send("-ERR locked\r\n"), ReadUntilClose()}), -4,
                     kLogin + "STAT\r\n"},
        DialogueCase{
            "ClosedAfterGreeting", {Send("+OK\r\n"), ReadLine(), Close()}, -10, "USER ann\r\n"},
        DialogueCase{"ClosedBeforeGreeting", {Close()}, -10, ""},
        // "+OK" alone carries no count: the next reply is read for it.
        DialogueCase{"CountInALaterReply",
                     Through({Send("+OK\r\n"), Pause(100), Send("+OK 2 10\r\n"), ReadLine(),
                              Send("+OK\r\n"), ReadUntilClose()}),
                     2, kAll},
        DialogueCase{"CountNeverComes", Through({Send("+OK\r\n"), Close()}), -10,
                     kLogin + "STAT\r\n"},
        DialogueCase{"LaterStatReplyNegative",
                     Through({Send("+OK\r\n"), Pause(100), Send("-ERR\r\n"), ReadUntilClose()}), -4,
                     kLogin + "STAT\r\n"},
        DialogueCase{"QuitRefused",
                     Through({Send("+OK 5 1\r\n"), ReadLine(), Send("-ERR\r\n"), ReadUntilClose()}),
                     5, kAll},
        DialogueCase{"ClosedInsteadOfQuitReply",
                     Through({Send("+OK 5 1\r\n"), ReadLine(), Close()}), 5, kAll},
        DialogueCase{
            "NegativeCountIsNoMail",
            Through({Send("+OK -3 100\r\n"), ReadLine(), Send("+OK\r\n"), ReadUntilClose()}), 0,
            kAll},
        DialogueCase{
            "CountAboveSixteenBits",
            Through({Send("+OK 70000 1\r\n"), ReadLine(), Send("+OK\r\n"), ReadUntilClose()}),
            32767, kAll},
        // Each read is one reply: a greeting in two pieces makes its tail the reply to USER.
        DialogueCase{"GreetingInTwoPieces",
                     {Send("+OK hel"), ReadLine(), Send("lo\r\n"), ReadUntilClose()},
                     -3,
                     "USER ann\r\n"},
        // One read takes 256 bytes; the rest of a longer greeting answers USER.
        DialogueCase{"GreetingLongerThanOneRead",
                     {Send(kLongGreeting), ReadLine(), ReadUntilClose()},
                     -3,
                     "USER ann\r\n"}),
    [](const testing::TestParamInfo<DialogueCase>& test) { return test.param.name; });

// A 63-byte user name and a password with blanks and a tab go out byte for byte, with no trimming,
// so PASS is followed by two spaces.
TEST(Pop3Probe, UserAndPasswordGoOutAsStored) {
    ScriptServer server(
        Through({Send("+OK 1 1\r\n"), ReadLine(), Send("+OK\r\n"), ReadUntilClose()}));
    const std::string user(63, 'u');
    EXPECT_EQ(Check(server, user.c_str(), " p\tw "), 1);
    EXPECT_EQ(server.Received(), "USER " + user + "\r\nPASS  p\tw \r\nSTAT\r\nQUIT\r\n");
}

TEST(Pop3Probe, ASilentServerTimesOut) {
    // A 200 ms time-out against a 3000 ms pause makes the greeting read fail with -10. The default
    // is restored with EXPECT rather than ASSERT before it, so it is restored even when the check
    // fails.
    SetSocketTimeoutMs(200);
    ScriptServer server({Pause(3000)});
    EXPECT_EQ(Check(server), -10);
    SetSocketTimeoutMs(kDefaultSocketTimeoutMs);
}

TEST(Pop3Probe, APeerThatResetsMidDialogueDoesNotEndTheProgram) {
    // Sending to a reset connection raises SIGPIPE unless the layer keeps it away.
    ScriptServer server({Send("+OK\r\n"), ReadLine(), Send("+OK\r\n"), Close()});
    // Depending on when the reset is seen, the send fails with -9 or the next read with -10;
    // either is accepted, as long as the process survives.
    short result = Check(server);
    EXPECT_TRUE(result == -9 || result == -10) << result;
}

TEST(Pop3Connect, FailuresGiveTheirCodesAndLeakNothing) {
    int before = OpenDescriptors();
    struct Case {
        const char* host;
        unsigned short port;
        short result;
    };
    const Case cases[] = {
        {"no..such.host", 110, -5},  // refused by the resolver without asking the network
        {"127.0.0.1", UnusedPort(), -4},
    };
    for (const Case& c : cases) {
        // Twenty attempts per case make a socket kept by each failed connect show up as a gap in
        // the descriptor count.
        for (int i = 0; i < 20; ++i) {
            // A non-invalid starting value proves Pop3Connect writes INVALID_SOCKET back on
            // failure instead of leaving the variable alone.
            SOCKET s = 12345;
            EXPECT_EQ(Pop3Connect(c.host, c.port, &s), c.result) << c.host;
            EXPECT_EQ(s, INVALID_SOCKET);
            WSACleanup();
        }
    }
    EXPECT_EQ(OpenDescriptors(), before) << "a failed connect must not keep its socket";
    EXPECT_EQ(WinsockOpenUses(), 0);
}

TEST(Pop3Connect, ConnectsToADottedAddress) {
    ScriptServer server({ReadUntilClose()});
    SOCKET s = INVALID_SOCKET;
    EXPECT_EQ(Pop3Connect("127.0.0.1", server.Port(), &s), 0);
    EXPECT_GE(s, 0);
    // A successful connect holds exactly one library use, released by the WSACleanup below.
    EXPECT_EQ(WinsockOpenUses(), 1);
    closesocket(s);
    WSACleanup();
    // Accepted is read after the close, so the server has seen exactly one connection.
    EXPECT_EQ(server.Accepted(), 1);
}

TEST(Winsock, StartupNeedsVersionOneOneAndCleanupsBalance) {
    WSADATA data;
    // MAKEWORD puts the major version in the low byte, so requests for 1.0 and 0.2 are below 1.1
    // and refused, while 1.1 and 2.2 are accepted.
    EXPECT_EQ(WSAStartup(MAKEWORD(1, 0), &data), WSAVERNOTSUPPORTED);
    EXPECT_EQ(WSAStartup(MAKEWORD(0, 2), &data), WSAVERNOTSUPPORTED);
    EXPECT_EQ(WSAStartup(MAKEWORD(1, 1), &data), 0);
    EXPECT_EQ(data.wVersion, MAKEWORD(1, 1));
    EXPECT_EQ(WSAStartup(MAKEWORD(2, 2), &data), 0);
    // Each successful startup counts as one use: two cleanups succeed, and a third finds none left
    // and fails with WSANOTINITIALISED.
    EXPECT_EQ(WinsockOpenUses(), 2);
    EXPECT_EQ(WSACleanup(), 0);
    EXPECT_EQ(WSACleanup(), 0);
    EXPECT_EQ(WSACleanup(), SOCKET_ERROR);
    EXPECT_EQ(WSAGetLastError(), WSANOTINITIALISED);
}

}  // namespace
