// The sender against a real SMTP server (aiosmtpd): what arrives is what the bug report
// composed, with the dot-stuffing undone by the server.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include "net/smtp_reply.h"
#include "tests/net/smtp_test_fixture.h"
#include "tests/support/aiosmtpd_server.h"

namespace {

// The bug report's message lines, in the order the report composes them.
std::vector<std::string> BugReport(const std::string& first, const std::string& last,
                                   const std::string& email, const std::string& report) {
    // Header lines, then two empty lines, then the report with a final CR LF. The delivered data
    // must contain both empty lines, since the test compares it byte for byte.
    return {"From: " + first + " " + last + " <" + email + ">\r\n",
            "Subject: Box-Peek (0.5b) Bug Report\r\n",
            "Mime-Version: 1.0\r\n",
            "Content-Type: text/plain; charset=\"us-ascii\"\r\n",
            "Content-Transfer-Encoding: 7bit\r\n",
            "\r\n",
            "\r\n",
            report + "\r\n"};
}

// A report whose inner lines would end the data early, or lose a full stop, if sent as typed.
const std::string kReport =
    "The list does not refresh.\r\n"
    ".profile is not read\r\n"
    ".\r\n"
    "..\r\n"
    "Thanks";

class SmtpAiosmtpdTest : public SmtpTest {
protected:
    void SetUp() override {
        SmtpTest::SetUp();
        // Asserted so that no test runs its checks against a server that failed to start; the
        // member server is built before SetUp runs.
        ASSERT_TRUE(server_.Running());
    }

    AiosmtpdServer server_;
};

TEST_F(SmtpAiosmtpdTest, GreetsWithOneLineThatReadsAsCode220) {
    int s = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(s, 0);
    // A 10-second receive limit lets a silent server end the read loop, so the test cannot hang.
    timeval limit{10, 0};
    setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(server_.Port());
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    std::string greeting;
    char buffer[512];
    // The greeting may come in pieces, so reads continue until a line feed arrives, the peer
    // closes, or 4096 bytes have come.
    while (greeting.find('\n') == std::string::npos && greeting.size() < 4096) {
        ssize_t n = recv(s, buffer, sizeof buffer, 0);
        if (n <= 0) {
            break;
        }
        greeting.append(buffer, static_cast<size_t>(n));
    }
    close(s);

    // rfind with position 0 matches only at the start, so this checks that the greeting begins
    // with the code and host name.
    EXPECT_EQ(greeting.rfind("220 sink.boxpeek.test ", 0), 0u) << greeting;
    // The first line feed must be the last byte, which means the greeting is exactly one line.
    EXPECT_EQ(greeting.find('\n'), greeting.size() - 1) << "more than one line: " << greeting;
    // The raw greeting is also fed to the client's own reply parser, which must take it as
    // complete with code 220.
    EXPECT_TRUE(IsCompleteReply(greeting.c_str(), greeting.size()));
    EXPECT_EQ(ReplyCode(greeting.c_str()), 220);
}

TEST_F(SmtpAiosmtpdTest, DeliversTheBugReportAsComposed) {
    EXPECT_TRUE(SendTo(server_.Port(), BugReport("Ada", "Lovelace", "ada@example.org", kReport),
                       "ada@example.org"));
    // A successful send shows no error box.
    EXPECT_TRUE(seenBoxes.empty());

    std::vector<SmtpDelivery> deliveries = server_.Deliveries();
    ASSERT_EQ(deliveries.size(), 1u);
    const SmtpDelivery& d = deliveries[0];
    // The HELO name and recipient come from the sender itself, not from the report; only the
    // envelope sender comes from the caller.
    EXPECT_EQ(d.helo, "boxpeek.example");
    EXPECT_EQ(d.mailFrom, "ada@example.org");
    EXPECT_EQ(d.rcptTo, std::vector<std::string>{"bugs@boxpeek.example"});
    // The header lines in order, the two line ends, the report with its full stops as typed,
    // and nothing after its last line.
    EXPECT_EQ(d.data,
              "From: Ada Lovelace <ada@example.org>\r\n"
              "Subject: Box-Peek (0.5b) Bug Report\r\n"
              "Mime-Version: 1.0\r\n"
              "Content-Type: text/plain; charset=\"us-ascii\"\r\n"
              "Content-Transfer-Encoding: 7bit\r\n"
              "\r\n"
              "\r\n"
              "The list does not refresh.\r\n"
              ".profile is not read\r\n"
              ".\r\n"
              "..\r\n"
              "Thanks\r\n");
}

TEST_F(SmtpAiosmtpdTest, EachReportIsItsOwnDelivery) {
    EXPECT_TRUE(
        SendTo(server_.Port(), BugReport("A", "B", "a@example.org", "one"), "a@example.org"));
    EXPECT_TRUE(
        SendTo(server_.Port(), BugReport("C", "D", "c@example.org", ".two"), "c@example.org"));

    std::vector<SmtpDelivery> deliveries = server_.Deliveries();
    ASSERT_EQ(deliveries.size(), 2u);
    EXPECT_EQ(deliveries[0].mailFrom, "a@example.org");
    // The three line ends are the end of the last header plus the two empty lines, so the report
    // body starts right after them. In the second delivery, ".two" arrives with a single full
    // stop, so the server undid the dot-stuffing.
    EXPECT_NE(deliveries[0].data.find("\r\n\r\n\r\none\r\n"), std::string::npos);
    EXPECT_EQ(deliveries[1].mailFrom, "c@example.org");
    EXPECT_NE(deliveries[1].data.find("\r\n\r\n\r\n.two\r\n"), std::string::npos);
}

using SmtpRefusingServerTest = SmtpTest;

TEST_F(SmtpRefusingServerTest, RecipientRefusedEndsSilently) {
    AiosmtpdServer refusing(AiosmtpdServer::Options{.refuseRecipients = true});
    ASSERT_TRUE(refusing.Running());
    // A refused recipient makes SendTo return false with no error box and no delivery.
    EXPECT_FALSE(SendTo(refusing.Port(), BugReport("A", "B", "a@example.org", "report")));
    EXPECT_TRUE(seenBoxes.empty());
    EXPECT_TRUE(refusing.Deliveries().empty());
}

}  // namespace
