/*
 * Checks the lookup behind status hints. LoadStringA copies an entry into the caller's buffer,
 * cutting it to fit and always ending it with a terminator, and returns the number of characters
 * it copied. A zero-sized buffer is left untouched. Each test starts and ends with an emptied
 * registry plus the shared test set, so a table one test adds cannot leak into the next. A second
 * table registered over the set answers for its own id, while other ids still come from the first
 * table.
 */
#include "platform/resources/string_table.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/resources/resource_registry.h"
#include "tests/platform/resources/test_resources.h"

namespace {

class StringTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Resetting before registering means entries left behind by an earlier test cannot shadow
        // the set's entries.
        ResetResources();
        RegisterTestResources();
    }
    void TearDown() override { ResetResources(); }
};

TEST_F(StringTableTest, LoadStringCopiesWithinTheBufferAndCountsWhatItCopied) {
    struct Case {
        UINT id;
        int bufferMax;
        const char* expected;  // what the buffer holds afterwards
        int result;
    };
    // The hint for 24322 is 28 characters, so it needs 29 bytes. With 28 bytes the last character
    // gives way to the terminator and 27 is returned. A 1-byte buffer holds only the terminator.
    // The set has no hint for 30001, so the result is 0 with an empty string.
    const Case cases[] = {
        {24322, 64, "Adds a mailbox to be checked", 28},
        {24322, 29, "Adds a mailbox to be checked", 28},  // exactly the room it needs
        {24322, 28, "Adds a mailbox to be checke", 27},   // one short: cut, still terminated
        {24322, 5, "Adds", 4},
        {24322, 1, "", 0},
        {65535, 64, "File/document operations", 24},
        {30001, 64, "", 0},  // a command without a hint
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "id " << c.id << " buffer " << c.bufferMax);
        // Guard bytes after the buffer show any write past its end.
        char buffer[80];
        std::memset(buffer, '#', sizeof buffer);
        EXPECT_EQ(LoadStringA(nullptr, c.id, buffer, c.bufferMax), c.result);
        EXPECT_STREQ(buffer, c.expected);
        // Only bytes from bufferMax on are checked, because bytes inside the buffer past the
        // terminator may be left as they were.
        for (int i = c.bufferMax; i < static_cast<int>(sizeof buffer); ++i) {
            ASSERT_EQ(buffer[i], '#') << "written past the buffer at " << i;
        }
    }
}

TEST_F(StringTableTest, ZeroSizedBufferIsLeftAlone) {
    char buffer[4] = {'#', '#', '#', '#'};
    // With no room even for a terminator the call returns 0, and buffer[0] keeps its guard byte.
    EXPECT_EQ(LoadStringA(nullptr, 24322, buffer, 0), 0);
    EXPECT_EQ(buffer[0], '#');
}

TEST_F(StringTableTest, NewerTableWinsForTheSameId) {
    static constexpr StringTableEntry kOverride[] = {{24322, "Adds another mailbox"}};
    static constexpr StringTable kTable{.entries = kOverride};
    static const Resource kResources[] = {StringTableResource(kTable, 2)};
    // The table is registered on top of the set from SetUp, with no reset first; TearDown's
    // ResetResources drops it again.
    RegisterResources(kResources);
    EXPECT_STREQ(FindString(24322), "Adds another mailbox");
    EXPECT_STREQ(FindString(24323), "Modifies the selected mailbox");  // still the older table
}

}  // namespace
