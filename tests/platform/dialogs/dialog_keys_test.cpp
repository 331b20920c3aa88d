// The dialog keys: Tab and Shift+Tab in template order over the controls that can take the
// focus, the arrows within a group, Enter for the default button, Esc for Cancel, mnemonics.
#include <string>

#include "platform/display/headless/headless_input.h"
#include "tests/platform/dialogs/dialog_test_support.h"

namespace {

constexpr DWORD kTab = WS_TABSTOP;
constexpr DWORD kGroup = WS_GROUP;

// Template order is the Tab order. It holds label 10, edit 11 (group start), disabled edit 12,
// hidden edit 13 (no WS_VISIBLE), label 14 "&Port:", edit 15, check box 16 (a group of one),
// radios 17 and 18 (18 without a tab stop), OK and Cancel. OK's low style bits 1 are what the
// style checks below read as the default look.
constexpr DialogItemTemplate kItems[] = {
    {.className = kStubLabel,
     .id = 10,
     .text = "&Name:",
     .rect = {4, 4, 40, 8},
     .style = kChildVisible},
    {.className = kStubEdit,
     .id = 11,
     .rect = {50, 4, 60, 12},
     .style = kChildVisible | kTab | kGroup},
    {.className = kStubEdit,
     .id = 12,
     .rect = {50, 18, 60, 12},
     .style = kChildVisible | kTab | WS_DISABLED},
    {.className = kStubEdit, .id = 13, .rect = {50, 32, 60, 12}, .style = WS_CHILD | kTab},
    {.className = kStubLabel,
     .id = 14,
     .text = "&Port:",
     .rect = {4, 46, 40, 8},
     .style = kChildVisible},
    {.className = kStubEdit, .id = 15, .rect = {50, 46, 60, 12}, .style = kChildVisible | kTab},
    {.className = kStubButton,
     .id = 16,
     .text = "&Remember",
     .rect = {4, 62, 60, 10},
     .style = kChildVisible | kTab | kGroup | kStubCheckBox},
    {.className = kStubButton,
     .id = 17,
     .text = "&Alpha",
     .rect = {4, 74, 60, 10},
     .style = kChildVisible | kTab | kGroup | kStubRadio},
    {.className = kStubButton,
     .id = 18,
     .text = "&Beta",
     .rect = {4, 86, 60, 10},
     .style = kChildVisible | kStubRadio},
    {.className = kStubButton,
     .id = IDOK,
     .text = "OK",
     .rect = {120, 4, 40, 14},
     .style = kChildVisible | kTab | kGroup | 1},
    {.className = kStubButton,
     .id = IDCANCEL,
     .text = "&Cancel",
     .rect = {120, 22, 40, 14},
     .style = kChildVisible | kTab},
};

constexpr DialogTemplate kKeysDialog{
    .style = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
    .rect = {10, 10, 170, 100},
    .caption = "Keys",
    .font = {8, "MS Sans Serif"},
    .items = kItems};

class DialogKeys : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        dialog_ =
            CreateDialogIndirectParamA(nullptr, &kKeysDialog, nullptr, RecordingDialogProc, 0);
        ASSERT_NE(dialog_, nullptr);
        PumpDialog(dialog_);
    }

    // Gives the focus to an item, then clears the commands recorded on the way, so each case sees
    // only the commands from its own key.
    void Focus(int id) {
        SendMessageA(dialog_, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(dialog_, id)),
                     TRUE);
        PumpDialog(dialog_);
        Commands().clear();
    }

    HWND dialog_ = nullptr;
};

// The key sent (or 0, meaning the typed character is used instead) with its modifiers, the item
// focused before the key, and the focus and commands expected after it.
struct KeyCase {
    const char* name;
    int startFocus;
    BYTE key;  // 0: type the character instead
    unsigned modifiers;
    char typed;
    int expectedFocus;
    std::vector<int> expectedCommands;
};

class DialogKeyTable : public DialogKeys, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(DialogKeyTable, MovesTheFocusOrCommands) {
    const KeyCase& c = GetParam();
    Focus(c.startFocus);
    ASSERT_EQ(FocusId(), c.startFocus);
    // Either presses a virtual key with its modifiers or types a single character.
    if (c.key) {
        headless::Key(c.key, c.modifiers);
    } else {
        headless::Type(std::string(1, c.typed));
    }
    PumpDialog(dialog_);
    EXPECT_EQ(FocusId(), c.expectedFocus);
    EXPECT_EQ(Commands(), c.expectedCommands);
}

// Tab from 11 skips 12 (disabled), 13 (hidden) and label 14, landing on 15. Down within the radios
// 17..18 wraps around and clicks the radio it reaches. Alt+P, the label's mnemonic, focuses edit
// 15 after it. 'c' on a button is Cancel's mnemonic, but in an edit it is just typed.
INSTANTIATE_TEST_SUITE_P(
    Keys, DialogKeyTable,
    ::testing::Values(
        KeyCase{"TabSkipsDisabledHiddenAndLabels", 11, VK_TAB, headless::kNone, 0, 15, {}},
        KeyCase{"TabToTheCheckBox", 15, VK_TAB, headless::kNone, 0, 16, {}},
        KeyCase{"TabWrapsToTheFirst", IDCANCEL, VK_TAB, headless::kNone, 0, 11, {}},
        KeyCase{"ShiftTabWrapsToTheLast", 11, VK_TAB, headless::kShift, 0, IDCANCEL, {}},
        KeyCase{"ShiftTabGoesBack", 16, VK_TAB, headless::kShift, 0, 15, {}},
        KeyCase{
            "DownMovesWithinTheGroupAndClicksTheRadio", 17, VK_DOWN, headless::kNone, 0, 18, {18}},
        KeyCase{"DownWrapsWithinTheGroup", 18, VK_DOWN, headless::kNone, 0, 17, {17}},
        KeyCase{"UpStaysInAGroupOfOne", 16, VK_UP, headless::kNone, 0, 16, {}},
        KeyCase{"EnterPressesTheDefaultButton", 11, VK_RETURN, headless::kNone, 0, 11, {IDOK}},
        KeyCase{"EnterPressesTheFocusedPushButton",
                IDCANCEL,
                VK_RETURN,
                headless::kNone,
                0,
                IDCANCEL,
                {IDCANCEL}},
        KeyCase{"EscapeIsCancel", 15, VK_ESCAPE, headless::kNone, 0, 15, {IDCANCEL}},
        KeyCase{"AltMnemonicOfALabelFocusesTheControlAfterIt", 11, 'P', headless::kAlt, 0, 15, {}},
        KeyCase{"AltMnemonicOfACheckBoxFocusesAndClicksIt", 11, 'R', headless::kAlt, 0, 16, {16}},
        KeyCase{"LetterOnAButtonIsAMnemonic", 16, 0, headless::kNone, 'c', 16, {IDCANCEL}},
        KeyCase{"LetterInAnEditIsTyped", 11, 0, headless::kNone, 'c', 11, {}}),
    [](const ::testing::TestParamInfo<KeyCase>& param) { return std::string(param.param.name); });

TEST_F(DialogKeys, TabSelectsTheWholeTextOfTheEditItReaches) {
    Focus(11);
    // Counts the select-all requests the stub edit has received; arriving by Tab must add exactly
    // one.
    int before = SelectAllCount(GetDlgItem(dialog_, 15));
    headless::Key(VK_TAB);
    PumpDialog(dialog_);
    EXPECT_EQ(SelectAllCount(GetDlgItem(dialog_, 15)), before + 1);
}

TEST_F(DialogKeys, TheFocusedPushButtonIsDrawnAsTheDefaultUntilTheFocusLeavesIt) {
    // Reads the low four bits of a button's style, where 1 is the default look and 0 is a plain
    // push button.
    auto kind = [&](int id) { return GetWindowLongA(GetDlgItem(dialog_, id), GWL_STYLE) & 0xF; };
    Focus(11);
    EXPECT_EQ(kind(IDOK), 1);
    EXPECT_EQ(kind(IDCANCEL), 0);
    // Shift+Tab from 11 wraps around to Cancel, which takes the default look from OK. Tabbing on
    // to an edit gives the look back to OK.
    headless::Key(VK_TAB, headless::kShift);  // onto Cancel
    PumpDialog(dialog_);
    EXPECT_EQ(kind(IDOK), 0);
    EXPECT_EQ(kind(IDCANCEL), 1);
    headless::Key(VK_TAB);  // onto the first edit
    PumpDialog(dialog_);
    EXPECT_EQ(kind(IDOK), 1);
    EXPECT_EQ(kind(IDCANCEL), 0);
}

TEST_F(DialogKeys, AClickOnAPushButtonMakesItTheDefault) {
    Focus(11);
    RECT cancel;
    GetWindowRect(GetDlgItem(dialog_, IDCANCEL), &cancel);
    // The click lands 3 pixels inside Cancel's top-left corner; it focuses Cancel, gives it the
    // default look and sends its command.
    headless::Click(POINT{cancel.left + 3, cancel.top + 3});
    PumpDialog(dialog_);
    EXPECT_EQ(FocusId(), IDCANCEL);
    EXPECT_EQ(GetWindowLongA(GetDlgItem(dialog_, IDCANCEL), GWL_STYLE) & 0xF, 1);
    EXPECT_EQ(GetWindowLongA(GetDlgItem(dialog_, IDOK), GWL_STYLE) & 0xF, 0);
    EXPECT_EQ(Commands(), std::vector<int>{IDCANCEL});
}

TEST_F(DialogKeys, SetDefIdRedirectsEnter) {
    // The default id is changed before any focus move. DM_GETDEFID answers the id in the low word
    // with DC_HASDEFID in the high word.
    SendMessageA(dialog_, DM_SETDEFID, IDCANCEL, 0);
    Focus(15);
    EXPECT_EQ(SendMessageA(dialog_, DM_GETDEFID, 0, 0), MAKELONG(IDCANCEL, DC_HASDEFID));
    EXPECT_EQ(GetWindowLongA(GetDlgItem(dialog_, IDCANCEL), GWL_STYLE) & 0xF, 1);
    headless::Key(VK_RETURN);
    PumpDialog(dialog_);
    EXPECT_EQ(Commands(), std::vector<int>{IDCANCEL});
}

TEST_F(DialogKeys, DisabledDefaultAndCancelButtonsRefuseEnterAndEscape) {
    Focus(11);
    EnableWindow(GetDlgItem(dialog_, IDOK), FALSE);
    EnableWindow(GetDlgItem(dialog_, IDCANCEL), FALSE);
    headless::Key(VK_RETURN);
    headless::Key(VK_ESCAPE);
    PumpDialog(dialog_);
    // Enter, Escape and WM_CLOSE each stay silent while OK and Cancel are disabled, so no command
    // is recorded.
    SendMessageA(dialog_, WM_CLOSE, 0, 0);
    PumpDialog(dialog_);
    EXPECT_EQ(Commands(), std::vector<int>{});
}

TEST_F(DialogKeys, TheCloseBoxIsCancel) {
    RECT frame;
    GetWindowRect(dialog_, &frame);
    int caption = GetSystemMetrics(SM_CYCAPTION);
    // The close box sits at the right end of the caption.
    headless::Click(POINT{frame.right - 4 - caption / 2, frame.top + 3 + caption / 2});
    PumpDialog(dialog_);
    EXPECT_EQ(Commands(), std::vector<int>{IDCANCEL});
}

// The control that wants every key comes first, so it holds the initial focus.
constexpr DialogItemTemplate kGreedyItems[] = {
    {.className = kStubWantsAll, .id = 30, .rect = {4, 4, 60, 40}, .style = kChildVisible | kTab},
    {.className = kStubEdit, .id = 31, .rect = {4, 50, 60, 12}, .style = kChildVisible | kTab},
    {.className = kStubButton,
     .id = IDOK,
     .text = "OK",
     .rect = {70, 4, 40, 14},
     .style = kChildVisible | kTab | 1},
};
constexpr DialogTemplate kGreedyDialog{.style = WS_POPUP | WS_VISIBLE | WS_CAPTION | DS_SETFONT,
                                       .rect = {0, 0, 120, 70},
                                       .caption = "Greedy",
                                       .font = {8, "MS Sans Serif"},
                                       .items = kGreedyItems};

TEST_F(DialogTest, AControlThatWantsEveryKeyKeepsTabEnterAndEscape) {
    HWND dialog =
        CreateDialogIndirectParamA(nullptr, &kGreedyDialog, nullptr, RecordingDialogProc, 0);
    ASSERT_NE(dialog, nullptr);
    PumpDialog(dialog);
    ASSERT_EQ(FocusId(), 30);
    // All three keys are queued and then pumped together; the control takes each of them, so the
    // focus stays and no command is sent.
    for (BYTE key : {VK_TAB, VK_RETURN, VK_ESCAPE}) {
        headless::Key(key);
    }
    PumpDialog(dialog);
    EXPECT_EQ(FocusId(), 30);
    EXPECT_EQ(Commands(), std::vector<int>{});
}

}  // namespace
