#include "store/field_codec.h"

#include <gtest/gtest.h>

namespace {

TEST(FieldCodec, WritesEveryFieldAsOneWordThatReadsBack) {
    struct Case {
        std::string text;
        std::string word;
    };
    const Case cases[] = {
        {"pop.example.com", "pop.example.com"},
        {"", "%"},
        {"pass word", "pass%20word"},
        {"tab\there", "tab%09here"},
        {"line\r\nend", "line%0D%0Aend"},
        {"100%", "100%25"},
        {"%", "%25"},
        {"del\x7f", "del%7F"},
        {"caf\xc3\xa9", "caf\xc3\xa9"},  // bytes above 0x7F are text, kept as they are
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EncodeField(c.text), c.word) << c.text;
        EXPECT_EQ(DecodeField(c.word), c.text) << c.word;
    }
}

TEST(FieldCodec, WordsWithoutAnEncodingReadAsThemselves) {
    // Files written before the encoding hold words like these; they read as always.
    for (const char* word : {"secret", "50%off", "a%zz", "%4", "ends%", "%%", "%00nul"}) {
        EXPECT_EQ(DecodeField(word), word);
    }
    EXPECT_EQ(DecodeField("%41%62c"), "Abc") << "lower and upper hex digits both decode";
    EXPECT_EQ(DecodeField("%4a"), "J");
}

}  // namespace
