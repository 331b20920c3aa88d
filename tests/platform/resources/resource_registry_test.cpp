/*
 * Checks the resource registry, which maps a resource type and a name or number to bytes. The
 * fixture registers the test resources and then a small raw set with a numbered and a named entry,
 * and each lookup is checked through both LookupResource and FindResourceA. Registering again with
 * a type and id already present hides the older entry. ResetResources forgets everything, so
 * handles found earlier give null or zero afterwards.
 */
#include "platform/resources/resource_registry.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/resources/dialog_template.h"
#include "platform/resources/menu_template.h"
#include "tests/platform/resources/test_resources.h"

namespace {

constexpr unsigned char kFirstBytes[] = {1, 2, 3};
constexpr unsigned char kSecondBytes[] = {9, 8, 7, 6};
constexpr unsigned char kNamedBytes[] = {42};

// The named entry has id 0 and the numbered entry has no name. A lookup uses one or the other,
// never both.
const Resource kRawResources[] = {
    {RT_RCDATA, {7, nullptr}, kFirstBytes, sizeof kFirstBytes},
    {RT_RCDATA, {0, "Greeting"}, kNamedBytes, sizeof kNamedBytes},
};
const Resource kReplacement[] = {{RT_RCDATA, {7, nullptr}, kSecondBytes, sizeof kSecondBytes}};

class ResourceRegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetResources();
        RegisterTestResources();
        RegisterResources(kRawResources);
    }
    void TearDown() override { ResetResources(); }
};

TEST_F(ResourceRegistryTest, FindsByTypeAndIdAndNothingElse) {
    struct Case {
        WORD type;
        LPCSTR name;
        bool found;
    };
    // "#1004" is read as the number 1004, but "#7x" is not a whole number, so it is looked up as a
    // name and fails. Names match regardless of case.
    const Case cases[] = {
        {RT_DIALOG, MAKEINTRESOURCEA(1004), true},
        {RT_MENU, MAKEINTRESOURCEA(100), true},
        {RT_ACCELERATOR, MAKEINTRESOURCEA(100), true},
        {RT_BITMAP, MAKEINTRESOURCEA(1501), true},
        {RT_GROUP_CURSOR, MAKEINTRESOURCEA(24000), true},
        {RT_GROUP_ICON, MAKEINTRESOURCEA(1001), true},
        {RT_RCDATA, MAKEINTRESOURCEA(7), true},
        {RT_DIALOG, "#1004", true},                  // numeric name written as text
        {RT_RCDATA, "gREETING", true},               // names compare without case
        {RT_DIALOG, MAKEINTRESOURCEA(2000), false},  // id not registered
        {RT_MENU, MAKEINTRESOURCEA(1004), false},    // id of another type
        {RT_BITMAP, MAKEINTRESOURCEA(1001), false},  // the icon's id, but not a bitmap
        {RT_RCDATA, "Greetings", false},
        {RT_RCDATA, "#7x", false},  // not a number: a name, and there is none such
        {RT_DIALOG, nullptr, false},
    };
    for (const Case& c : cases) {
        // An integer id has to be printed as a number, because streaming it as a char pointer
        // would read from the id's value as an address.
        SCOPED_TRACE(testing::Message()
                     << "type " << c.type << " name "
                     << (c.name == nullptr ? std::string("null")
                         : IS_INTRESOURCE(c.name)
                             ? std::to_string(reinterpret_cast<std::uintptr_t>(c.name))
                             : std::string(c.name)));
        EXPECT_EQ(LookupResource(c.type, c.name) != nullptr, c.found);
        EXPECT_EQ(FindResourceA(nullptr, c.name, MAKEINTRESOURCEA(c.type)) != nullptr, c.found);
    }
}

TEST_F(ResourceRegistryTest, RawBytesThroughFindLoadLockAndSize) {
    HRSRC found = FindResourceA(nullptr, MAKEINTRESOURCEA(7), MAKEINTRESOURCEA(RT_RCDATA));
    ASSERT_NE(found, nullptr);
    HGLOBAL loaded = LoadResource(nullptr, found);
    ASSERT_NE(loaded, nullptr);
    ASSERT_EQ(SizeofResource(nullptr, found), sizeof kFirstBytes);
    EXPECT_EQ(std::memcmp(LockResource(loaded), kFirstBytes, sizeof kFirstBytes), 0);

    HRSRC named = FindResourceA(nullptr, "greeting", MAKEINTRESOURCEA(RT_RCDATA));
    ASSERT_NE(named, nullptr);
    // The two entries get distinct handles, so each handle leads only to its own bytes.
    EXPECT_NE(named, found);
    EXPECT_EQ(*static_cast<const unsigned char*>(LockResource(LoadResource(nullptr, named))), 42);
}

TEST_F(ResourceRegistryTest, LaterRegistrationHidesEarlierOne) {
    // kReplacement uses the same type and id 7 as an entry already registered, and its four bytes
    // show that the later registration is the one found.
    RegisterResources(kReplacement);
    HRSRC found = FindResourceA(nullptr, MAKEINTRESOURCEA(7), MAKEINTRESOURCEA(RT_RCDATA));
    ASSERT_EQ(SizeofResource(nullptr, found), sizeof kSecondBytes);
    EXPECT_EQ(
        std::memcmp(LockResource(LoadResource(nullptr, found)), kSecondBytes, sizeof kSecondBytes),
        0);
}

TEST_F(ResourceRegistryTest, ResetForgetsEverythingAndOldHandlesAreDead) {
    HRSRC found = FindResourceA(nullptr, MAKEINTRESOURCEA(1004), MAKEINTRESOURCEA(RT_DIALOG));
    ASSERT_NE(found, nullptr);
    ResetResources();
    EXPECT_EQ(FindDialogTemplate(nullptr, MAKEINTRESOURCEA(1004)), nullptr);
    EXPECT_EQ(FindMenuTemplate(nullptr, MAKEINTRESOURCEA(100)), nullptr);
    EXPECT_EQ(LoadResource(nullptr, found), nullptr);
    // Even the handle cast straight to HGLOBAL gives null after the reset, so LockResource does
    // not hand back stale bytes.
    EXPECT_EQ(LockResource(reinterpret_cast<HGLOBAL>(found)), nullptr);
    EXPECT_EQ(SizeofResource(nullptr, found), 0u);
}

}  // namespace
