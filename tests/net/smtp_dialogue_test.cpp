// The SMTP dialogue against scripted servers: the exact bytes the client sends, where it stops,
// and that it never shows a box for a failed dialogue.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <future>

#include "tests/net/smtp_script.h"
#include "tests/net/smtp_test_fixture.h"

namespace {

const std::vector<std::string> kMessage = {"Subject: hi\r\n", "\r\n", "body\r\n"};
const std::string kMessageBytes = "Subject: hi\r\n\r\nbody\r\n";
constexpr int kMessageLineEnds = 3;

using SmtpDialogueTest = SmtpTest;

TEST_F(SmtpDialogueTest, SendsTheWholeDialogueInOrderAndSucceeds) {
    ScriptServer server(ServerSide(AllWell(), kMessageLineEnds));
    EXPECT_TRUE(SendTo(server.Port(), kMessage, "ann@example.org"));
    EXPECT_EQ(server.Received(),
              "HELO boxpeek.example\r\n"
              "MAIL FROM:<ann@example.org>\r\n"
              "RCPT TO:<bugs@boxpeek.example>\r\n"
              "DATA\r\n"
              "Subject: hi\r\n"
              "\r\n"
              "body\r\n"
              ".\r\n"
              "QUIT\r\n");
    EXPECT_TRUE(seenBoxes.empty());
}

struct FailureCase {
    const char* name;
    std::vector<Reply> replies;
    SmtpStep lastCommandSent;
};

class SmtpDialogueFailureTest : public SmtpTest, public testing::WithParamInterface<FailureCase> {};

TEST_P(SmtpDialogueFailureTest, StopsAtOnceWithoutQuitOrBox) {
    const FailureCase& c = GetParam();
    ScriptServer server(ServerSide(c.replies, kMessageLineEnds));
    EXPECT_FALSE(SendTo(server.Port(), kMessage));
    EXPECT_EQ(server.Received(), SentThrough(c.lastCommandSent, kMessageBytes));
    EXPECT_TRUE(seenBoxes.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Steps, SmtpDialogueFailureTest,
    testing::Values(
        FailureCase{"GreetingIs421", AnsweringAt(kGreeting, Says("421 busy\r\n")), kGreeting},
        FailureCase{"ClosedBeforeGreeting", AnsweringAt(kGreeting, HangsUp()), kGreeting},
        FailureCase{"HeloRefused", AnsweringAt(kHelo, Says("501 who are you\r\n")), kHelo},
        FailureCase{"SenderRefused", AnsweringAt(kMail, Says("553 bad sender\r\n")), kMail},
        FailureCase{"RecipientRefused", AnsweringAt(kRcpt, Says("550 no such user\r\n")), kRcpt},
        FailureCase{"ClosedInsteadOfRecipientReply", AnsweringAt(kRcpt, HangsUp()), kRcpt},
        // 250 is a good code, but not the one that invites the message.
        FailureCase{"DataAnswered250", AnsweringAt(kData, Says("250 ok\r\n")), kData},
        FailureCase{"MessageRejected", AnsweringAt(kEndOfData, Says("554 rejected\r\n")),
                    kEndOfData},
        // The code is read as a number, not compared as text.
        FailureCase{"CodeWithMoreDigits", AnsweringAt(kHelo, Says("2500 hello\r\n")), kHelo}),
    CaseName<FailureCase>);

// Replies arriving in pieces are collected before their code is read; a client that took one
// read for a reply would answer the wrong reply next and fail.
struct PiecesCase {
    const char* name;
    SmtpStep step;
    Reply reply;
};

class SmtpReplyPiecesTest : public SmtpTest, public testing::WithParamInterface<PiecesCase> {};

TEST_P(SmtpReplyPiecesTest, CollectsTheWholeReply) {
    const PiecesCase& c = GetParam();
    ScriptServer server(ServerSide(AllWellBut(c.step, c.reply), kMessageLineEnds));
    EXPECT_TRUE(SendTo(server.Port(), kMessage));
    EXPECT_EQ(server.Received(), SentThrough(kQuit, kMessageBytes));
    EXPECT_TRUE(seenBoxes.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Splits, SmtpReplyPiecesTest,
    testing::Values(
        PiecesCase{"GreetingSplitInsideCode", kGreeting, InPieces({"22", "0 mail ready\r\n"})},
        PiecesCase{"GreetingSplitBeforeLineFeed", kGreeting, InPieces({"220 ready\r", "\n"})},
        PiecesCase{"MultiLineGreetingSplitAtLineEnd", kGreeting,
                   InPieces({"220-mail.example welcome\r\n", "220 ready\r\n"})},
        PiecesCase{"MultiLineGreetingInOneRead", kGreeting,
                   Says("220-mail.example\r\n220-welcome\r\n220 ready\r\n")},
        PiecesCase{"MultiLineHeloReplySplitInsideALine", kHelo,
                   InPieces({"250-hello\r\n250-SIZE", " 1000\r\n250 HELP\r\n"})},
        PiecesCase{"DataReplyInThreePieces", kData, InPieces({"35", "4 go", " ahead\r\n"})}),
    CaseName<PiecesCase>);

struct QuitCase {
    const char* name;
    Reply quitReply;
    bool sent;
};

class SmtpQuitTest : public SmtpTest, public testing::WithParamInterface<QuitCase> {};

TEST_P(SmtpQuitTest, AnyReplyToQuitMeansSent) {
    const QuitCase& c = GetParam();
    // The QUIT reply, then the connection ends, so a reply without a line end is whole.
    Reply tail = c.quitReply;
    tail.push_back(Close());
    ScriptServer server(ServerSide(AllWellBut(kQuit, tail), kMessageLineEnds, {}));
    EXPECT_EQ(SendTo(server.Port(), kMessage), c.sent);
    EXPECT_EQ(server.Received(), SentThrough(kQuit, kMessageBytes));
    EXPECT_TRUE(seenBoxes.empty());
}

INSTANTIATE_TEST_SUITE_P(Replies, SmtpQuitTest,
                         testing::Values(QuitCase{"Code221", Says("221 bye\r\n"), true},
                                         QuitCase{"OtherCode", Says("500 what\r\n"), true},
                                         QuitCase{"BytesWithoutLineEnd", Says("x"), true},
                                         QuitCase{"ClosedInstead", {}, false}),
                         CaseName<QuitCase>);

// A reply is held in a 4096-byte buffer with its terminating NUL: 4095 bytes fit, more do not,
// and nothing is ever written past the buffer (the sanitizer build watches that).
struct OversizeCase {
    const char* name;
    std::string greeting;
    bool sent;
};

class SmtpOversizeTest : public SmtpTest, public testing::WithParamInterface<OversizeCase> {};

TEST_P(SmtpOversizeTest, ReplyMustFitTheBuffer) {
    const OversizeCase& c = GetParam();
    ScriptServer server(ServerSide(AllWellBut(kGreeting, Says(c.greeting)), kMessageLineEnds));
    EXPECT_EQ(SendTo(server.Port(), kMessage), c.sent);
    EXPECT_EQ(server.Received(), c.sent ? SentThrough(kQuit, kMessageBytes) : "");
    EXPECT_TRUE(seenBoxes.empty());
}

std::string Greeting(size_t total) {
    return "220 " + std::string(total - 6, 'x') + "\r\n";
}

std::string LongMultiLineGreeting() {
    std::string greeting;
    for (int i = 0; i < 100; ++i) {
        greeting += "220-" + std::string(50, 'w') + "\r\n";
    }
    return greeting + "220 ready\r\n";
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, SmtpOversizeTest,
    testing::Values(OversizeCase{"JustFits", Greeting(4095), true},
                    OversizeCase{"OneByteTooMany", Greeting(4096), false},
                    OversizeCase{"NoLineEnd", "220 " + std::string(6000, 'x'), false},
                    OversizeCase{"MultiLineLongerThanBuffer", LongMultiLineGreeting(), false}),
    CaseName<OversizeCase>);

class SmtpSilenceTest : public SmtpTest, public testing::WithParamInterface<SmtpStep> {};

TEST_P(SmtpSilenceTest, SilentServerEndsTheDialogueAtTheTimeOut) {
    SetSocketTimeoutMs(200);
    // The server answers up to the step and then only listens until the client gives up.
    std::vector<Reply> replies = AllWell();
    replies.resize(GetParam());
    ScriptServer server(ServerSide(replies, kMessageLineEnds));
    EXPECT_FALSE(SendTo(server.Port(), kMessage));
    EXPECT_EQ(server.Received(), SentThrough(GetParam(), kMessageBytes));
    EXPECT_TRUE(seenBoxes.empty());
}

std::string SilentAt(const testing::TestParamInfo<SmtpStep>& param) {
    const char* names[kStepCount] = {"Greeting", "Helo",      "Mail", "Rcpt",
                                     "Data",     "EndOfData", "Quit"};
    return std::string("SilentAt") + names[param.param];
}

INSTANTIATE_TEST_SUITE_P(Steps, SmtpSilenceTest, testing::Values(kHelo, kEndOfData), SilentAt);

TEST_F(SmtpDialogueTest, ServerThatNeverSpeaksIsLeftAtTheTimeOut) {
    SetSocketTimeoutMs(200);
    // A listener that never accepts: the connection is made, but no one will ever speak on it
    // or close it, so only the client's own time-out can end its wait.
    int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(listen(listener, 1), 0);
    ASSERT_EQ(getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length), 0);

    auto sending = std::async(std::launch::async,
                              [port = ntohs(address.sin_port)] { return SendTo(port, kMessage); });
    // A bound on the test, not a measure of the client: it is far beyond the time-out.
    bool ended = sending.wait_for(std::chrono::seconds(60)) == std::future_status::ready;
    close(listener);  // resets the waiting connection, so a client still waiting ends now
    EXPECT_TRUE(ended) << "the client waited on a silent server without a time-out";
    EXPECT_FALSE(sending.get());
    EXPECT_TRUE(seenBoxes.empty());
}

TEST_F(SmtpDialogueTest, SenderTooLongForTheBufferIsNotSent) {
    ScriptServer server(ServerSide(AnsweringAt(kHelo, Says("250 hello\r\n")), kMessageLineEnds));
    std::string sender(5000, 's');
    EXPECT_FALSE(SendTo(server.Port(), kMessage, sender.c_str()));
    EXPECT_EQ(server.Received(), SentThrough(kHelo, kMessageBytes));
}

}  // namespace
