// Connecting to the mail host: each failure shows its one error box, releases the socket and
// ends the use of the sockets library.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include "tests/net/smtp_test_fixture.h"
#include "tests/support/descriptors.h"
#include "tests/support/script_server.h"

namespace {

constexpr UINT kStopBox = MB_OK | MB_ICONHAND;

struct ConnectFailureCase {
    const char* name;
    std::string host;
    bool refusedPort;  // else any port: the host is never reached
    std::string text;
    std::string caption;
};

class SmtpConnectFailureTest : public SmtpTest,
                               public testing::WithParamInterface<ConnectFailureCase> {};

TEST_P(SmtpConnectFailureTest, ShowsItsBoxAndCleansUp) {
    const ConnectFailureCase& c = GetParam();
    u_short port = htons(c.refusedPort ? UnusedPort() : 25);
    int descriptors = OpenDescriptors();
    EXPECT_EQ(SmtpConnectTo(c.host.c_str(), port), INVALID_SOCKET);
    ASSERT_EQ(seenBoxes.size(), 1u);
    EXPECT_EQ(seenBoxes[0].text, c.text);
    EXPECT_EQ(seenBoxes[0].caption, c.caption);
    EXPECT_EQ(seenBoxes[0].flags, kStopBox);
    EXPECT_EQ(OpenDescriptors(), descriptors) << "the socket that failed was not released";
}

// Both unknown names are refused by the resolver itself, without a query on the network.
INSTANTIATE_TEST_SUITE_P(
    Failures, SmtpConnectFailureTest,
    testing::Values(ConnectFailureCase{"EmptyLabel", "no..such.host", false,
                                       "Could not get IP address!", "no..such.host"},
                    ConnectFailureCase{"LabelTooLong", std::string(64, 'a') + ".test", false,
                                       "Could not get IP address!", std::string(64, 'a') + ".test"},
                    ConnectFailureCase{"RefusedPort", "127.0.0.1", true,
                                       "Error connecting socket!!", "Quick SMTP"}),
    CaseName<ConnectFailureCase>);

using SmtpConnectTest = SmtpTest;

TEST_F(SmtpConnectTest, SocketThatCannotBeMadeShowsInvalidSocket) {
    u_short port = htons(UnusedPort());
    // The resolver reads its configuration on first use; let it do so while it can open files.
    ASSERT_NE(gethostbyname("127.0.0.1"), nullptr);
    rlimit original{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &original), 0);
    // With the limit at the lowest free descriptor, no new descriptor can be made.
    int lowestFree = dup(0);
    ASSERT_GE(lowestFree, 0);
    close(lowestFree);
    rlimit lowered = original;
    lowered.rlim_cur = static_cast<rlim_t>(lowestFree);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &lowered), 0);
    SOCKET s = SmtpConnectTo("127.0.0.1", port);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &original), 0);

    EXPECT_EQ(s, INVALID_SOCKET);
    ASSERT_EQ(seenBoxes.size(), 1u);
    EXPECT_EQ(seenBoxes[0].text, "Invalid socket!!");
    EXPECT_EQ(seenBoxes[0].caption, "Quick SMTP");
    EXPECT_EQ(seenBoxes[0].flags, kStopBox);
    if (s != INVALID_SOCKET) {
        closesocket(s);
        WSACleanup();
    }
}

TEST_F(SmtpConnectTest, ConnectsWithoutABoxAndHoldsOneUse) {
    ScriptServer server({Close()});
    SOCKET s = SmtpConnectTo("127.0.0.1", htons(server.Port()));
    ASSERT_NE(s, INVALID_SOCKET);
    EXPECT_TRUE(seenBoxes.empty());
    EXPECT_EQ(WinsockOpenUses(), 1);
    // The server hangs up before its greeting: the send fails, and still cleans up.
    EXPECT_FALSE(SmtpSendMessage(s, "x@y", nullptr, 0));
    EXPECT_EQ(server.Accepted(), 1);
}

}  // namespace
