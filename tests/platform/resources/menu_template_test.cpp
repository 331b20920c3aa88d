/*
 * Turns the parsed main menu 100 into one text line per item with Describe, and compares that
 * against the whole expected layout in one string. It also checks how SplitMenuItemText splits an
 * item's text into a label, a shortcut and a lowercase mnemonic. Describe recurses into each popup
 * one level deeper, and each level indents two more spaces.
 */
#include "platform/resources/menu_template.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "platform/resources/resource_registry.h"
#include "tests/platform/resources/test_resources.h"

namespace {

class MenuTemplateTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetResources();
        RegisterTestResources();
    }
    void TearDown() override { ResetResources(); }
};

// One line per item: "popup label", "  label|shortcut|mnemonic|id[|grayed]", "  ----".
void Describe(std::span<const MenuItemTemplate> items, int depth, std::ostringstream& out) {
    for (const MenuItemTemplate& item : items) {
        out << std::string(static_cast<size_t>(depth) * 2, ' ');
        // Separators are tested before the text is split, so they print only a dash line.
        if (IsMenuSeparator(item)) {
            out << "----\n";
            continue;
        }
        MenuItemText text = SplitMenuItemText(item.text);
        out << text.label;
        // A popup prints only its label. Its items follow on their own lines, one level deeper.
        if (IsMenuPopup(item)) {
            out << "\n";
            Describe(item.popup, depth + 1, out);
            continue;
        }
        out << "|" << text.shortcut << "|";
        // A missing mnemonic is 0, and it prints as nothing between the two bars rather than as a
        // NUL character.
        if (text.mnemonic != 0) {
            out << text.mnemonic;
        }
        out << "|" << item.id;
        out << ((item.flags & MF_GRAYED) != 0 ? "|grayed\n" : "\n");
    }
}

std::string Describe(const MenuTemplate& menu) {
    std::ostringstream out;
    Describe(menu.items, 0, out);
    return out.str();
}

TEST_F(MenuTemplateTest, MainMenuHasItsPopupsSeparatorsShortcutsAndIds) {
    const MenuTemplate* menu = FindMenuTemplate(nullptr, MAKEINTRESOURCEA(100));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(Describe(*menu),
              "&File\n"
              "  &Check For Mail...||c|30002\n"
              "  ----\n"
              "  &Preferences...||p|30001\n"
              "  ----\n"
              "  E&xit|Alt+F4|x|24310\n"
              "&Edit\n"
              "  &Add Mailbox||a|24322\n"
              "  &Edit Mailbox||e|24323\n"
              "  &Delete Mailbox||d|24325\n"
              "&Help\n"
              "  &Contents||c|2001|grayed\n"
              "  &Using help||u|2002|grayed\n"
              "  ----\n"
              "  Send &Bug Report||b|30003\n"
              "  ----\n"
              "  &About...||a|2009\n");
}

TEST(MenuItemTextTest, SplitsLabelShortcutAndMnemonic) {
    struct Case {
        const char* text;
        const char* label;
        const char* shortcut;
        char mnemonic;
    };
    // The label keeps its ampersands, and only the text after a tab becomes the shortcut. A
    // doubled ampersand is skipped when looking for the mnemonic, and a single ampersand at the
    // very end gives no mnemonic. A trailing tab leaves an empty shortcut and a label without the
    // tab.
    const Case cases[] = {
        {"E&xit\tAlt+F4", "E&xit", "Alt+F4", 'x'},
        {"&Open", "&Open", "", 'o'},
        {"Save && &Quit", "Save && &Quit", "", 'q'},  // "&&" is a literal ampersand
        {"Fish && Chips", "Fish && Chips", "", 0},
        {"Trailing&", "Trailing&", "", 0},
        {"Plain\t", "Plain", "", 0},
        {"", "", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        MenuItemText parts = SplitMenuItemText(c.text);
        EXPECT_EQ(parts.label, c.label);
        EXPECT_EQ(parts.shortcut, c.shortcut);
        EXPECT_EQ(parts.mnemonic, c.mnemonic);
    }
}

}  // namespace
