#include "net/pop3_reply.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Pop3Reply, PositiveMeansExactlyPlusOk) {
    struct Case {
        std::string reply;
        bool positive;
    };
    const Case cases[] = {
        {"+OK ready\r\n", true}, {"+OK", true}, {"+ok ready\r\n", false}, {"-ERR no\r\n", false},
        {"+O", false},           {"", false},   {" +OK\r\n", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsPositiveReply(c.reply.data(), c.reply.size()), c.positive) << c.reply;
    }
}

TEST(Pop3Reply, StatCountIsReadFromOffsetFour) {
    struct Case {
        std::string reply;
        bool present;
        short count;
    };
    const Case cases[] = {
        {"+OK 0 0\r\n", true, 0},
        {"+OK 3 4520\r\n", true, 3},
        {"+OK 1 300\r\n", true, 1},
        {"+OK  5 900\r\n", true, 5},  // a second blank at offset 4 is skipped
        {"+OK +7 10\r\n", true, 7},
        {"+OK\r\n", false, 0},       // no count yet: offset 4 is the line feed
        {"+OK", false, 0},           // no byte at offset 4 at all
        {"+OK  0 0\r\n", false, 0},  // zero, but offset 4 is not "0": read again
        {"+OK 00\r\n", true, 0},
        {"+OK x\r\n", false, 0},
        {"+OK -3 100\r\n", true, 0},  // a negative count is no mail, not a failure
        {"+OK 32767 1\r\n", true, 32767},
        {"+OK 40000 1\r\n", true, 32767},  // more than fits is shown as the most that fits
        {"+OK 99999999999999999999 1\r\n", true, 32767},
        {"+OK 12", true, 12},  // the count ends where the bytes end
    };
    for (const Case& c : cases) {
        StatCount got = ParseStatCount(c.reply.data(), c.reply.size());
        EXPECT_EQ(got.present, c.present) << c.reply;
        EXPECT_EQ(got.count, c.count) << c.reply;
    }
}

TEST(Pop3Reply, ParseLooksOnlyAtTheBytesOfThisReply) {
    // Bytes after the reply (left from a longer earlier one) are not part of it.
    const char buffer[] = "+OK 4junk that follows 9999";
    StatCount got = ParseStatCount(buffer, 6);
    EXPECT_TRUE(got.present);
    EXPECT_EQ(got.count, 4);
}

}  // namespace
