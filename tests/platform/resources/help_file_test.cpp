/*
 * Feeds text in the help format to HelpFile::Parse and HelpFile::Load and checks the result: the
 * title, the contents topic, topic lookup by context number, and the error messages for malformed
 * input. Each error message names the line where the parser gave up.
 */
#include "platform/resources/help_file.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/temp_dir.h"

namespace {

// The sample uses CRLF line ends, a "@#" comment line, and one context written in hex. These show
// that the parser accepts all three.
constexpr const char* kSample =
    "@# boxpeek help, a small sample\r\n"
    "@title Box-Peek Help\r\n"
    "@contents 2001\r\n"
    "@topic 24322 Adding a mailbox\r\n"
    "\r\n"
    "Choose Edit > Add Mailbox, or press Ins.\r\n"
    "@@ marks nothing special here.\r\n"
    "\r\n"
    "@topic 2001 Contents\r\n"
    "Adding a mailbox\r\n"
    "@topic 0x7531 Preferences\r\n"
    "Pop-up notification and the polling interval.\r\n";

TEST(HelpFileTest, FindsTheContentsAndTopicsByContext) {
    std::string error;
    std::optional<HelpFile> help = HelpFile::Parse(kSample, &error);
    ASSERT_TRUE(help.has_value()) << error;
    EXPECT_EQ(help->Title(), "Box-Peek Help");
    EXPECT_EQ(help->Contents().context, 2001u);
    EXPECT_EQ(help->Contents().title, "Contents");
    // The comment line and the @title and @contents lines make no topics, so only the three @topic
    // lines count.
    ASSERT_EQ(help->Topics().size(), 3u);

    const HelpTopic* add = help->FindContext(24322);
    ASSERT_NE(add, nullptr);
    EXPECT_EQ(add->title, "Adding a mailbox");
    // CRs gone, blank edges dropped, "@@" read as a literal '@'.
    EXPECT_EQ(add->body, "Choose Edit > Add Mailbox, or press Ins.\n@ marks nothing special here.");

    // The hex context 0x7531 is 30001, so the lookup finds the topic written in hex.
    const HelpTopic* prefs = help->FindContext(30001);
    ASSERT_NE(prefs, nullptr);
    EXPECT_EQ(prefs->title, "Preferences");

    EXPECT_EQ(help->FindContext(24323), nullptr);
    // No topic is declared with context 0, so that lookup gives null like any other unknown
    // number.
    EXPECT_EQ(help->FindContext(0), nullptr);
}

TEST(HelpFileTest, WithoutAContentsLineTheFirstTopicIsTheContents) {
    std::optional<HelpFile> help = HelpFile::Parse("@topic 7 First\nA\n@topic 3 Second\nB\n");
    ASSERT_TRUE(help.has_value());
    EXPECT_EQ(help->Contents().context, 7u);
    // Without an @title line the title is empty rather than an error.
    EXPECT_EQ(help->Title(), "");
}

TEST(HelpFileTest, MalformedFilesAreRefusedWithTheLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"", "line 0: the file has no topic"},
        {"@title Only a title\n", "line 1: the file has no topic"},
        {"Some words\n@topic 1 A\n", "line 1: text before the first topic"},
        {"@topic Contents\n", "line 1: a topic needs a context number"},
        {"@topic 12x Contents\n", "line 1: a topic needs a context number"},
        {"@topic 1 A\n@topic 1 B\n", "line 2: context 1 is used twice"},
        {"@contents 5\n@topic 1 A\n", "line 1: no topic has the contents context"},
        {"@contents\n@topic 1 A\n", "line 1: @contents needs one context number"},
        {"@topic 1 A\n@title Late\n", "line 2: @title belongs before the first topic"},
        {"@topc 1 A\n", "line 1: unknown directive @topc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        EXPECT_FALSE(HelpFile::Parse(c.text, &error).has_value());
        EXPECT_EQ(error, c.error);
    }
}

TEST(HelpFileTest, LoadReadsAFileAndReportsAMissingOne) {
    TempDir dir;
    WriteFileBytes(dir.File("boxpeek.hlp"), kSample);
    std::optional<HelpFile> help = HelpFile::Load(dir.File("boxpeek.hlp"));
    ASSERT_TRUE(help.has_value());
    EXPECT_EQ(help->Contents().context, 2001u);

    std::string error;
    EXPECT_FALSE(HelpFile::Load(dir.File("missing.hlp"), &error).has_value());
    // The error text is "cannot open" followed by the path exactly as it was passed in. The first
    // Load passes no error string, so that argument is optional.
    EXPECT_EQ(error, "cannot open " + dir.File("missing.hlp"));
}

}  // namespace
