// The menu bar by keyboard: Alt, F10, mnemonics, arrows, Enter and Esc, with the highlight they
// leave and the command they choose.
#include <cctype>
#include <optional>
#include <vector>

#include "platform/display/headless/headless_input.h"
#include "tests/platform/menus/menu_test_support.h"

namespace {

// One key press for headless::Key; modifiers defaults to kNone, so {VK_DOWN} is a plain key while
// {'E', headless::kAlt} holds Alt.
struct Stroke {
    BYTE key;
    unsigned modifiers = headless::kNone;
};

// One table row: name also becomes the test's name, keys are all queued in order before the pump,
// and commands are the WM_COMMAND low words the frame must get, in order, empty for none.
struct Case {
    const char* name;
    std::vector<Stroke> keys;
    // What the menu shows once it waits for more keys; nothing when it has closed.
    std::optional<MenuView> open;
    std::vector<UINT> commands;
};

// File: Check For Mail, -, Preferences, -, Exit. Edit: Add, Edit, Delete. Help: Contents
// (grayed), Using help (grayed), -, Send Bug Report, -, About.
const Case kCases[] = {
    {"Alt alone picks File", {{VK_MENU}}, MenuView{0, 0, -1}, {}},
    {"F10 alone picks File", {{VK_F10}}, MenuView{0, 0, -1}, {}},
    {"Right moves along the bar", {{VK_MENU}, {VK_RIGHT}}, MenuView{1, 0, -1}, {}},
    {"Left from the first item wraps to the last", {{VK_MENU}, {VK_LEFT}}, MenuView{2, 0, -1}, {}},
    {"Down opens the popup at its first item", {{VK_MENU}, {VK_DOWN}}, MenuView{0, 1, 0}, {}},
    {"Enter opens the popup too", {{VK_MENU}, {VK_RETURN}}, MenuView{0, 1, 0}, {}},
    {"Up opens it at its last item", {{VK_MENU}, {VK_UP}}, MenuView{0, 1, 4}, {}},
    {"A letter after Alt opens by mnemonic", {{VK_MENU}, {'H'}}, MenuView{2, 1, 0}, {}},
    {"Alt with a mnemonic opens that popup", {{'E', headless::kAlt}}, MenuView{1, 1, 0}, {}},
    {"Alt with a letter no item has does nothing", {{'Q', headless::kAlt}}, std::nullopt, {}},
    {"Down skips the separator", {{'F', headless::kAlt}, {VK_DOWN}}, MenuView{0, 1, 2}, {}},
    {"Up from the first item wraps", {{'F', headless::kAlt}, {VK_UP}}, MenuView{0, 1, 4}, {}},
    {"Right moves to the next popup", {{'F', headless::kAlt}, {VK_RIGHT}}, MenuView{1, 1, 0}, {}},
    {"Left wraps to the last popup", {{'F', headless::kAlt}, {VK_LEFT}}, MenuView{2, 1, 0}, {}},
    {"Enter chooses",
     {{'E', headless::kAlt}, {VK_DOWN}, {VK_RETURN}},
     std::nullopt,
     {kEditMailbox}},
    {"A mnemonic in the popup chooses", {{'F', headless::kAlt}, {'X'}}, std::nullopt, {kExit}},
    {"A mnemonic after Alt and a letter",
     {{VK_MENU}, {'E'}, {'D'}},
     std::nullopt,
     {kDeleteMailbox}},
    {"A grayed item is highlighted but Enter chooses nothing",
     {{'H', headless::kAlt}, {VK_RETURN}},
     MenuView{2, 1, 0},
     {}},
    {"Its mnemonic only highlights it",
     {{'H', headless::kAlt}, {VK_DOWN}, {'C'}},
     MenuView{2, 1, 0},
     {}},
    {"Esc closes the popup and keeps the bar",
     {{'F', headless::kAlt}, {VK_ESCAPE}},
     MenuView{0, 0, -1},
     {}},
    {"Esc twice leaves", {{'F', headless::kAlt}, {VK_ESCAPE}, {VK_ESCAPE}}, std::nullopt, {}},
    {"Alt again leaves", {{VK_MENU}, {VK_MENU}}, std::nullopt, {}},
    {"F10 again leaves", {{VK_F10}, {VK_DOWN}, {VK_F10}}, std::nullopt, {}},
    {"Esc on the bar leaves", {{VK_MENU}, {VK_ESCAPE}}, std::nullopt, {}},
};

// Lets googletest print a case by its name instead of dumping the struct's bytes.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

class MenuKeys : public MenuTest, public ::testing::WithParamInterface<Case> {};

TEST_P(MenuKeys, LeaveTheHighlightAndChooseTheCommand) {
    const Case& c = GetParam();
    MakeFrame();
    // Once the menu has handled every key it waits for more: look at it then, and close it.
    std::optional<MenuView> seen;
    // The hook runs whenever the menu waits; the guard records only the first wait, which comes
    // after every queued key was handled, and EndMenu lets Pump return. For rows whose keys close
    // the menu, the hook must never see an open menu, so seen stays empty and matches nullopt.
    headless::SetIdleHook([&] {
        if (!seen) {
            seen = ViewOfOpenMenu();
            EndMenu();
        }
    });
    // Keys are queued up front and read by the menu as one stream: in "Enter chooses", Down
    // reaches the Edit popup that Alt+E opened, moving from Add to Edit Mailbox, and Enter chooses
    // it.
    for (const Stroke& s : c.keys) {
        headless::Key(s.key, s.modifiers);
    }
    headless::Pump();
    // The hook captures seen by reference, so it must not outlive this test body.
    headless::SetIdleHook(nullptr);
    EXPECT_EQ(seen, c.open);
    EXPECT_EQ(Commands(), c.commands);
    EXPECT_TRUE(OpenPopups().empty()) << "every popup closes with the menu";
    EXPECT_EQ(ViewOfOpenMenu().barItem, -1) << "and the bar is plain again";
}

// Test names may hold only letters, digits and '_', so every other character becomes '_': "F10
// alone picks File" gives "F10_alone_picks_File". The cast keeps isalnum defined for chars with
// the high bit set.
INSTANTIATE_TEST_SUITE_P(Table, MenuKeys, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& param) {
                             std::string name;
                             for (char ch : std::string(param.param.name)) {
                                 name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             }
                             return name;
                         });

}  // namespace
