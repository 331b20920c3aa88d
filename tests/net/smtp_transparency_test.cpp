// Message lines on the wire: a line that begins with a full stop gets one more, so that no line
// of the message can end the data early; nothing else of the message is changed.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/net/smtp_script.h"
#include "tests/net/smtp_test_fixture.h"

namespace {

struct TransparencyCase {
    const char* name;
    std::vector<std::string> lines;
    std::string wire;
};

class SmtpTransparencyTest : public SmtpTest,
                             public testing::WithParamInterface<TransparencyCase> {};

TEST_P(SmtpTransparencyTest, SendsTheLinesDotStuffed) {
    const TransparencyCase& c = GetParam();
    int lineEnds = static_cast<int>(std::count(c.wire.begin(), c.wire.end(), '\n'));
    ScriptServer server(ServerSide(AllWell(), lineEnds));
    EXPECT_TRUE(SendTo(server.Port(), c.lines));
    EXPECT_EQ(server.Received(), SentThrough(kQuit, c.wire));
}

// Long enough that the lines fill the 4096-byte line buffer and go out in pieces.
const std::string kLong(5000, 'a');
// 4094 bytes, so that a doubled full stop right after it straddles two pieces.
const std::string kFillsBufferButOne = std::string(4092, 'b') + "\r\n";

INSTANTIATE_TEST_SUITE_P(
    Lines, SmtpTransparencyTest,
    testing::Values(
        TransparencyCase{"DotThenText", {".x\r\n"}, "..x\r\n"},
        TransparencyCase{"LoneDot", {".\r\n"}, "..\r\n"},
        TransparencyCase{"TwoDots", {"..\r\n"}, "...\r\n"},
        TransparencyCase{
            "DotsNotAtLineStart", {"a.b\r\n", " .\r\n", "end.\r\n"}, "a.b\r\n .\r\nend.\r\n"},
        TransparencyCase{"InnerLinesOfOneMessageLine",
                         {"first\r\n.second\r\n.\r\nthird .\r\n..fourth\r\n"},
                         "first\r\n..second\r\n..\r\nthird .\r\n...fourth\r\n"},
        TransparencyCase{
            "EachLineOnItsOwn", {"a\r\n", ".b\r\n", "c\r\n.d\r\n"}, "a\r\n..b\r\nc\r\n..d\r\n"},
        TransparencyCase{"LongLineSentWhole", {kLong + "\r\n.z\r\n"}, kLong + "\r\n..z\r\n"},
        TransparencyCase{"DoubledDotAtBufferEnd",
                         {kFillsBufferButOne + ".c\r\n"},
                         kFillsBufferButOne + "..c\r\n"}),
    CaseName<TransparencyCase>);

}  // namespace
