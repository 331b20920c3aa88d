// When the bytes received so far make a whole reply, and the code read from its start.
#include <gtest/gtest.h>

#include <string>

#include "net/smtp_reply.h"

namespace {

// One table row: the bytes received so far and whether they must count as a whole reply.
struct CompleteCase {
    std::string received;
    bool complete;
};

class IsCompleteReplyTest : public testing::TestWithParam<CompleteCase> {};

// The length passed is exactly received.size(), and the text is printed on failure so the failing
// row can be told apart.
TEST_P(IsCompleteReplyTest, AnswersForTheBytesReceived) {
    const CompleteCase& c = GetParam();
    EXPECT_EQ(IsCompleteReply(c.received.c_str(), c.received.size()), c.complete)
        << '"' << c.received << '"';
}

// The rows expect a reply to be whole once its last line ends in a newline, with or without a
// carriage return, and that line has no hyphen right after the code. "220-welcome\r\n" is
// therefore not whole; "250 ok\r\n250-more\r\n" is not whole, because it ends in a continuation
// line although an earlier line was final; "250 a-b\r\n" is whole, because its hyphen comes later.
// Short lines such as "\r\n" and "x\n" count as final.
INSTANTIATE_TEST_SUITE_P(Replies, IsCompleteReplyTest,
                         testing::Values(CompleteCase{"", false},                             //
                                         CompleteCase{"220 ready", false},                    //
                                         CompleteCase{"220 ready\r", false},                  //
                                         CompleteCase{"220 ready\r\n", true},                 //
                                         CompleteCase{"220 ready\n", true},                   //
                                         CompleteCase{"220\r\n", true},                       //
                                         CompleteCase{"\r\n", true},                          //
                                         CompleteCase{"x\n", true},                           //
                                         CompleteCase{"220-welcome\r\n", false},              //
                                         CompleteCase{"220-welcome\r\n220-more\r\n", false},  //
                                         CompleteCase{"220-welcome\r\n220 re", false},        //
                                         CompleteCase{"220-welcome\r\n220 ready\r\n", true},  //
                                         CompleteCase{"250-a\r\n250-b\r\n250 c\r\n", true},   //
                                         CompleteCase{"250 a-b\r\n", true},                   //
                                         CompleteCase{"250 ok\r\n250-more\r\n", false}));

// One buffer at three lengths: 11 bytes end right after "220 ready\r\n" and give true; 10 bytes
// end at the carriage return; the full 19 bytes (sizeof is 20, including the NUL) end in an
// unfinished "220-more".
TEST(IsCompleteReplyLengthTest, LooksOnlyAtTheBytesReceived) {
    const char text[] = "220 ready\r\n220-more";
    EXPECT_TRUE(IsCompleteReply(text, 11));
    EXPECT_FALSE(IsCompleteReply(text, 10));
    EXPECT_FALSE(IsCompleteReply(text, sizeof text - 1));
}

// The value ReplyCode is expected to return for text.
struct CodeCase {
    const char* text;
    long code;
};

class ReplyCodeTest : public testing::TestWithParam<CodeCase> {};

// ReplyCode gets a NUL-terminated string and no length.
TEST_P(ReplyCodeTest, ReadsTheDecimalNumberAtTheStart) {
    EXPECT_EQ(ReplyCode(GetParam().text), GetParam().code) << '"' << GetParam().text << '"';
}

// Expected reading: leading spaces and tabs are skipped, and a sign is accepted, so "-421 x" gives
// -421. Digits are read up to the first non-digit, so "25O", ending in a letter, gives 25, while
// "2500" gives 2500. Text that starts with no number, such as "ok 250" or the empty string, gives
// 0.
INSTANTIATE_TEST_SUITE_P(Replies, ReplyCodeTest,
                         testing::Values(CodeCase{"220 ready\r\n", 220},
                                         CodeCase{"220-welcome\r\n220 ready\r\n", 220},
                                         CodeCase{"354\r\n", 354}, CodeCase{"  \t250 ok", 250},
                                         CodeCase{"+250 ok", 250}, CodeCase{"-421 x", -421},
                                         CodeCase{"2500 x", 2500}, CodeCase{"25O", 25},
                                         CodeCase{"ok 250", 0}, CodeCase{"", 0}));

}  // namespace
