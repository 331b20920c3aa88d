// Accelerator keys: matched on virtual keys with exactly the modifiers held, the command SENT to
// the window (so it comes before anything queued), the menu's enablers asked first, and nothing
// for an item they gray.
#include <vector>

#include "platform/display/headless/headless_input.h"
#include "tests/platform/menus/menu_test_support.h"

namespace {

class Accelerators : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        MakeFrame();
        keys_ = LoadAcceleratorsA(nullptr, MAKEINTRESOURCEA(kKeysId));
        ASSERT_NE(keys_, nullptr);
    }

    // Handles what is queued as the program's loop does: keys meet the accelerators first.
    int RunQueued(HACCEL keys) {
        int translated = 0;
        MSG m;
        for (int i = 0; i < 100 && PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE); ++i) {
            if (TranslateAcceleratorA(frame_, keys, &m)) {
                ++translated;
                continue;
            }
            TranslateMessage(&m);
            DispatchMessageA(&m);
        }
        return translated;
    }

    HACCEL keys_ = nullptr;
};

TEST_F(Accelerators, VirtualKeysWithExactlyTheirModifiers) {
    struct Case {
        const char* name;
        BYTE key;
        unsigned modifiers;
        std::vector<UINT> commands;
    };
    const Case cases[] = {
        {"Ins adds", VK_INSERT, headless::kNone, {kAddMailbox}},
        {"Del deletes", VK_DELETE, headless::kNone, {kDeleteMailbox}},
        {"F3 edits", VK_F3, headless::kNone, {kEditMailbox}},
        {"Shift+F3 is not F3", VK_F3, headless::kShift, {}},
        {"Ctrl+Ins is not Ins", VK_INSERT, headless::kControl, {}},
        {"A key without an entry", 'A', headless::kNone, {}},
    };
    for (const Case& c : cases) {
        MessageLog().clear();
        headless::Key(c.key, c.modifiers);
        int translated = RunQueued(keys_);
        EXPECT_EQ(Commands(), c.commands) << c.name;
        EXPECT_EQ(translated, c.commands.empty() ? 0 : 1) << c.name;
        for (const Received& r : MessageLog()) {
            if (r.message == WM_COMMAND) {
                EXPECT_EQ(HIWORD(r.wParam), 1) << c.name << ": marked as from an accelerator";
                EXPECT_EQ(r.lParam, 0) << c.name;
            }
            if (translated) {
                EXPECT_NE(r.message, WM_CHAR) << c.name << ": a translated key types nothing";
            }
        }
    }
}

TEST_F(Accelerators, TheCommandIsSentAfterTheEnablersAndBeforeWhatIsQueued) {
    headless::Key(VK_INSERT);
    MSG key;
    ASSERT_TRUE(PeekMessageA(&key, nullptr, WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE));
    PostMessageA(frame_, WM_USER, 0, 0);
    MessageLog().clear();
    EXPECT_NE(TranslateAcceleratorA(frame_, keys_, &key), 0);

    HMENU edit = GetSubMenu(bar_, 1);
    std::vector<UINT> seen;
    for (const Received& r : MessageLog()) {
        seen.push_back(r.message);
    }
    const std::vector<UINT> expected{WM_INITMENU, WM_INITMENUPOPUP, WM_COMMAND};
    ASSERT_EQ(seen, expected) << "the enablers first, then the command, at once";
    EXPECT_EQ(MessageLog()[0].wParam, reinterpret_cast<WPARAM>(bar_));
    EXPECT_EQ(MessageLog()[1].wParam, reinterpret_cast<WPARAM>(edit));
    EXPECT_EQ(MessageLog()[1].lParam, MAKELPARAM(1, FALSE));
    EXPECT_EQ(MessageLog()[2].wParam, MAKEWPARAM(kAddMailbox, 1));

    MSG queued;
    EXPECT_TRUE(PeekMessageA(&queued, frame_, WM_USER, WM_USER, PM_NOREMOVE))
        << "what was posted before still waits";
}

TEST_F(Accelerators, AKeyForAGrayedItemSendsNothing) {
    // The enabler grays Edit Mailbox and Delete Mailbox, as for an empty list.
    SetRecordingOverride([](HWND, UINT message, WPARAM wParam, LPARAM, LRESULT&) {
        if (message == WM_INITMENUPOPUP) {
            auto popup = reinterpret_cast<HMENU>(wParam);
            EnableMenuItem(popup, kEditMailbox, MF_BYCOMMAND | MF_GRAYED);
            EnableMenuItem(popup, kDeleteMailbox, MF_BYCOMMAND | MF_GRAYED);
        }
        return false;
    });
    headless::Key(VK_DELETE);
    headless::Key(VK_F3);
    headless::Key(VK_INSERT);
    EXPECT_EQ(RunQueued(keys_), 3) << "the keys are taken all the same";
    EXPECT_EQ(Commands(), std::vector<UINT>{kAddMailbox});
}

TEST_F(Accelerators, TablesMadeAtRunTime) {
    const ACCEL entries[] = {{FVIRTKEY | FCONTROL, 'N', 555}, {FVIRTKEY, VK_F5, 556}};
    HACCEL made = CreateAcceleratorTableA(entries, 2);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(CopyAcceleratorTableA(made, nullptr, 0), 2);
    ACCEL copy[2] = {};
    EXPECT_EQ(CopyAcceleratorTableA(made, copy, 1), 1);
    EXPECT_EQ(copy[0].cmd, 555);
    EXPECT_EQ(copy[1].cmd, 0) << "no more than asked for";

    // A command that is no item of the menu goes without WM_INITMENU.
    headless::Key('N', headless::kControl);
    MessageLog().clear();
    RunQueued(made);
    EXPECT_EQ(Commands(), std::vector<UINT>{555});
    for (const Received& r : MessageLog()) {
        EXPECT_NE(r.message, WM_INITMENU);
    }

    EXPECT_TRUE(DestroyAcceleratorTable(made));
    EXPECT_FALSE(DestroyAcceleratorTable(made));
    EXPECT_EQ(CreateAcceleratorTableA(entries, 0), nullptr);
    EXPECT_EQ(LoadAcceleratorsA(nullptr, MAKEINTRESOURCEA(999)), nullptr);
    EXPECT_EQ(LoadAcceleratorsA(nullptr, MAKEINTRESOURCEA(kKeysId)), keys_)
        << "a resource loads as the same table each time";
}

}  // namespace
