/*
 * Checks accelerator matching in two ways: with table 100 from the registered test resources, and
 * with a table built inline. Every case asks MatchAccelerator about one key plus a set of Shift,
 * Control and Alt states. An entry matches only when its modifier flags equal those states
 * exactly. No match is read as command 0.
 */
#include "platform/resources/accelerator_table.h"

#include <gtest/gtest.h>

#include "platform/resources/resource_registry.h"
#include "tests/platform/resources/test_resources.h"

namespace {

constexpr WORD kInsert = 0x2D;
constexpr WORD kDelete = 0x2E;
constexpr WORD kF3 = 0x72;
constexpr WORD kKeyN = 'N';

class AcceleratorTableTest : public ::testing::Test {
protected:
    // Resetting both before and after each test means no registration leaks between tests.
    void SetUp() override {
        ResetResources();
        RegisterTestResources();
    }
    void TearDown() override { ResetResources(); }
};

TEST_F(AcceleratorTableTest, MainKeysRunTheirCommandsOnlyWithoutModifiers) {
    const AcceleratorTable* table = FindAcceleratorTable(nullptr, MAKEINTRESOURCEA(100));
    ASSERT_NE(table, nullptr);
    struct Case {
        WORD key;
        bool shift, control, alt;
        int command;  // 0: no entry matches
    };
    // The table's entries carry no modifiers, so holding Shift, Control or Alt turns F3, Delete
    // and Insert into misses.
    const Case cases[] = {
        {kInsert, false, false, false, 24322}, {kDelete, false, false, false, 24325},
        {kF3, false, false, false, 24323},     {kF3, true, false, false, 0},  // Shift+F3 is not F3
        {kDelete, false, true, false, 0},      {kInsert, false, false, true, 0},
        {0x71, false, false, false, 0},  // F2: no entry
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "key " << c.key << " shift " << c.shift << " control "
                                        << c.control << " alt " << c.alt);
        const ACCEL* match = MatchAccelerator(*table, c.key, c.shift, c.control, c.alt);
        // A null match is compared as 0, which is the case table's "no entry" value.
        EXPECT_EQ(match != nullptr ? match->cmd : 0, c.command);
    }
}

TEST(AcceleratorMatchTest, ModifierFlagsMustMatchExactly) {
    constexpr ACCEL kEntries[] = {
        {FVIRTKEY | FCONTROL, kKeyN, 1},
        {FVIRTKEY | FCONTROL | FSHIFT, kKeyN, 2},
        {FVIRTKEY | FALT, kKeyN, 3},
        {0, kKeyN, 4},  // a character entry: not matched against virtual keys
    };
    // The table is only a view over kEntries, which is a constant array, so the view stays valid
    // for the whole test.
    const AcceleratorTable table{.entries = kEntries};
    struct Case {
        bool shift, control, alt;
        int command;
    };
    // Control with Alt matches nothing even though a Control entry exists: the extra flag makes
    // the match fail. The bare key misses because entry 4 is not a virtual-key entry.
    const Case cases[] = {
        {false, true, false, 1},  {true, true, false, 2},  {false, false, true, 3},
        {false, false, false, 0}, {true, false, false, 0}, {false, true, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "shift " << c.shift << " control " << c.control << " alt " << c.alt);
        const ACCEL* match = MatchAccelerator(table, kKeyN, c.shift, c.control, c.alt);
        EXPECT_EQ(match != nullptr ? match->cmd : 0, c.command);
    }
}

}  // namespace
