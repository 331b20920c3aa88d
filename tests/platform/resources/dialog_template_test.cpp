/*
 * Reads dialog template 1004 from the registered test resources and compares its header and each
 * of its items with literal values. It also checks how DialogItemClassName names an item's class:
 * from a text name when one is given, otherwise from a predefined atom. Each fixture test resets
 * the registry and registers the test resources first, so lookups see only those resources.
 */
#include "platform/resources/dialog_template.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/resources/resource_registry.h"
#include "tests/platform/resources/test_resources.h"

namespace {

class DialogTemplateTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetResources();
        RegisterTestResources();
    }
    // Resetting again afterwards keeps registrations from carrying into tests in other files.
    void TearDown() override { ResetResources(); }
};

TEST_F(DialogTemplateTest, BugReportDialogComesBackWithEveryField) {
    const DialogTemplate* dialog = FindDialogTemplate(nullptr, MAKEINTRESOURCEA(1004));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->style, 0x90C800C0u);
    EXPECT_EQ(dialog->exStyle, 0u);
    EXPECT_EQ(dialog->rect.x, 52);
    EXPECT_EQ(dialog->rect.y, 36);
    EXPECT_EQ(dialog->rect.cx, 243);
    EXPECT_EQ(dialog->rect.cy, 200);
    EXPECT_STREQ(dialog->caption, "Program Beta-Test Bug Report/Suggestion Form");
    EXPECT_STREQ(dialog->className, "bordlg");
    EXPECT_EQ(dialog->font.pointSize, 8);
    EXPECT_STREQ(dialog->font.face, "MS Sans Serif");

    struct Item {
        int id;
        const char* className;
        const char* text;
        short x, y, cx, cy;
        DWORD style;
    };
    // In template order, which is the tab order: the report edit first.
    const Item expected[] = {
        {104, "EDIT", "", 8, 62, 176, 128, 0x50810004},
        {1, "BorBtn", "", 200, 52, 37, 25, 0x50010001},
        {2, "BorBtn", "", 200, 87, 37, 25, 0x50010000},
        {998, "BorBtn", "", 200, 122, 37, 25, 0x58010000},
        {101, "EDIT", "", 8, 16, 86, 12, 0x50810000},
        {102, "EDIT", "", 98, 16, 86, 12, 0x50810000},
        {103, "EDIT", "", 8, 39, 176, 12, 0x50810000},
        {-1, "BorShade", "", 193, 0, 1, 200, 0x50000003},
        {-1, "BorShade", "", 5, 6, 182, 187, 0x50008001},
        {-1, "BorStatic", "First Name:", 8, 8, 40, 8, 0x50020000},
        {-1, "BorStatic", "Last Name:", 98, 8, 40, 8, 0x50020000},
        {-1, "BorStatic", "Bug Report/Suggestion:", 8, 54, 88, 8, 0x50020000},
        {-1, "BorStatic", "Electronic Mail Address (eg: user@example.com):", 8, 31, 154, 8,
         0x50020000},
    };
    // The sizes are asserted first so that the loop below cannot index past the end of the parsed
    // items.
    ASSERT_EQ(dialog->items.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(testing::Message() << "item " << i);
        const DialogItemTemplate& item = dialog->items[i];
        EXPECT_EQ(item.id, expected[i].id);
        // Class names go through DialogItemClassName, so custom text names and predefined atoms
        // are compared as strings in the same way.
        EXPECT_STREQ(DialogItemClassName(item), expected[i].className);
        EXPECT_STREQ(item.text, expected[i].text);
        EXPECT_EQ(item.rect.x, expected[i].x);
        EXPECT_EQ(item.rect.y, expected[i].y);
        EXPECT_EQ(item.rect.cx, expected[i].cx);
        EXPECT_EQ(item.rect.cy, expected[i].cy);
        EXPECT_EQ(item.style, expected[i].style);
        // No item in this template has an extended style.
        EXPECT_EQ(item.exStyle, 0u);
    }
}

// Atoms 0x0080 through 0x0085 give the six predefined class names. A text name beats the atom.
// Atom 0x0086 and atom 0 give null, which EXPECT_STREQ counts as equal to a null expectation.
TEST(DialogItemClassNameTest, AtomsNameThePredefinedClassesAndATextNameWins) {
    struct Case {
        const char* className;
        WORD atom;
        const char* expected;
    };
    const Case cases[] = {
        {nullptr, 0x0080, "BUTTON"},
        {nullptr, 0x0081, "EDIT"},
        {nullptr, 0x0082, "STATIC"},
        {nullptr, 0x0083, "LISTBOX"},
        {nullptr, 0x0084, "SCROLLBAR"},
        {nullptr, 0x0085, "COMBOBOX"},
        {"BorCheck", 0x0080, "BorCheck"},  // a class name given as text is used as it is
        {nullptr, 0x0086, nullptr},        // no such predefined class
        {nullptr, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "atom " << c.atom);
        // Only the two class fields are set here, and the rest of the item keeps its default
        // values.
        DialogItemTemplate item{.className = c.className, .classAtom = c.atom};
        EXPECT_STREQ(DialogItemClassName(item), c.expected);
    }
}

}  // namespace
