// Accelerator keys: matched on virtual keys with exactly the modifiers held, the command SENT to
// the window (so it comes before anything queued), the menu's enablers asked first, and nothing
// for an item they gray.
#include <ostream>
#include <vector>

#include "platform/display/headless/headless_input.h"
#include "platform/user/menus/menu_tracker.h"
#include "tests/platform/menus/menu_test_support.h"

namespace {

class Accelerators : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        MakeFrame();
        // A null module loads the program's own accelerator resource.
        keys_ = LoadAcceleratorsA(nullptr, MAKEINTRESOURCEA(kKeysId));
        ASSERT_NE(keys_, nullptr);
    }

    // Handles what is queued as the program's loop does: keys meet the accelerators first.
    int RunQueued(HACCEL keys) {
        int translated = 0;
        MSG m;
        // The loop is capped at 100 messages, so a handler that keeps posting cannot hold the
        // test.
        for (int i = 0; i < 100 && PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE); ++i) {
            // A translated message is not dispatched, so it never reaches TranslateMessage and
            // produces no WM_CHAR.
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
    // An empty command list means the key must produce no WM_COMMAND and count as not translated.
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
        // Only the key-down matches an entry, so a taken key counts exactly once.
        EXPECT_EQ(translated, c.commands.empty() ? 0 : 1) << c.name;
        for (const Received& r : MessageLog()) {
            if (r.message == WM_COMMAND) {
                // A high word of 1 marks the command as coming from an accelerator, and an lParam
                // of 0 means no control sent it.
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
    // Only the WM_KEYDOWN is taken out, so the test can translate it by hand after WM_USER has
    // been posted behind it.
    headless::Key(VK_INSERT);
    MSG key;
    ASSERT_TRUE(PeekMessageA(&key, nullptr, WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE));
    PostMessageA(frame_, WM_USER, 0, 0);
    MessageLog().clear();
    // Translation sends its messages at once, so the log is complete when the call returns.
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
    // Index 1 in the bar, with FALSE because the Edit popup is not the window menu.
    EXPECT_EQ(MessageLog()[1].lParam, MAKELPARAM(1, FALSE));
    EXPECT_EQ(MessageLog()[2].wParam, MAKEWPARAM(kAddMailbox, 1));

    MSG queued;
    // PM_NOREMOVE leaves the posted message in place, which shows the command was sent rather than
    // queued.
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
    // All three keys are consumed even though the two grayed items send no command.
    EXPECT_EQ(RunQueued(keys_), 3) << "the keys are taken all the same";
    EXPECT_EQ(Commands(), std::vector<UINT>{kAddMailbox});
}

// What reached the frame of the messages an accelerator may send.
std::vector<Received> MenuAndCommandMessages() {
    std::vector<Received> seen;
    for (const Received& r : MessageLog()) {
        if (r.message == WM_INITMENU || r.message == WM_INITMENUPOPUP || r.message == WM_COMMAND ||
            r.message == WM_SYSCOMMAND) {
            seen.push_back(r);
        }
    }
    return seen;
}

// Pairs a message with a word that stays the same across runs. The defaulted == lets vectors of
// Sent be compared, and << prints them when a check fails.
struct Sent {
    UINT message;
    WPARAM wParam;
    bool operator==(const Sent&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Sent& s) {
    return out << MessageName(s.message) << "(" << std::hex << s.wParam << std::dec << ")";
}

std::vector<Sent> SentOf(const std::vector<Received>& received) {
    std::vector<Sent> sent;
    for (const Received& r : received) {
        // The popups' handles differ from run to run; their position and kind do not.
        bool menu = r.message == WM_INITMENU || r.message == WM_INITMENUPOPUP;
        // For the enabler messages, lParam (the popup's position and the window-menu flag) is kept
        // in place of the popup handle.
        sent.push_back({r.message, menu ? static_cast<WPARAM>(r.lParam) : r.wParam});
    }
    return sent;
}

class AcceleratorKinds : public Accelerators {
protected:
    void SetUp() override {
        Accelerators::SetUp();
        // kNoItem and kNoItemF10 match no menu item. Ctrl+F10 and Ctrl+F5 name window-menu
        // commands.
        const ACCEL entries[] = {
            {FVIRTKEY, VK_INSERT, kAddMailbox},
            {FVIRTKEY, VK_F1, kContents},  // grayed in the resource
            {FVIRTKEY | FALT, 'B', kSendBugReport},
            {FVIRTKEY | FSHIFT | FCONTROL, 'N', kNoItem},
            {FVIRTKEY, VK_F10, kNoItemF10},
            {FVIRTKEY | FCONTROL, VK_F10, SC_MAXIMIZE},
            {FVIRTKEY | FCONTROL, VK_F5, SC_RESTORE},
        };
        table_ = CreateAcceleratorTableA(entries, static_cast<int>(std::size(entries)));
        ASSERT_NE(table_, nullptr);
        // The window menu's commands would change the frame under the next case.
        SetRecordingOverride([](HWND, UINT message, WPARAM, LPARAM, LRESULT& result) {
            result = 0;
            return message == WM_SYSCOMMAND;
        });
    }
    void TearDown() override {
        DestroyAcceleratorTable(table_);
        Accelerators::TearDown();
    }

    static constexpr WORD kNoItem = 555;
    static constexpr WORD kNoItemF10 = 556;
    // Each constant is a popup's index in the low word and the window-menu flag in the high word,
    // as WM_INITMENUPOPUP's lParam carries them.
    static constexpr WPARAM kInEdit = MAKELPARAM(1, FALSE);  // Add Mailbox's popup
    static constexpr WPARAM kInHelp = MAKELPARAM(2, FALSE);
    static constexpr WPARAM kWindowMenu = MAKELPARAM(0, TRUE);
    HACCEL table_ = nullptr;
};

TEST_F(AcceleratorKinds, TheMenuItemDecidesWhatAKeySends) {
    struct Case {
        const char* name;
        BYTE key;
        unsigned modifiers;
        UINT keyMessage;  // how the key arrives, when it is taken; 0 when it is not
        std::vector<Sent> sent;
    };
    const Sent init{WM_INITMENU, 0};
    const Case cases[] = {
        {"an enabled item",
         VK_INSERT,
         headless::kNone,
         WM_KEYDOWN,
         {init, {WM_INITMENUPOPUP, kInEdit}, {WM_COMMAND, MAKEWPARAM(kAddMailbox, 1)}}},
        {"a grayed item: the enablers, then nothing",
         VK_F1,
         headless::kNone,
         WM_KEYDOWN,
         {init, {WM_INITMENUPOPUP, kInHelp}}},
        {"Alt with a letter comes as a system key",
         'B',
         headless::kAlt,
         WM_SYSKEYDOWN,
         {init, {WM_INITMENUPOPUP, kInHelp}, {WM_COMMAND, MAKEWPARAM(kSendBugReport, 1)}}},
        {"B without Alt", 'B', headless::kNone, 0, {}},
        {"no item: the command alone",
         'N',
         headless::kShift | headless::kControl,
         WM_KEYDOWN,
         {{WM_COMMAND, MAKEWPARAM(kNoItem, 1)}}},
        {"Ctrl+N lacks Shift", 'N', headless::kControl, 0, {}},
        {"Shift+Ctrl+Alt+N has Alt too",
         'N',
         headless::kShift | headless::kControl | headless::kAlt,
         0,
         {}},
        {"F10 is a system key",
         VK_F10,
         headless::kNone,
         WM_SYSKEYDOWN,
         {{WM_COMMAND, MAKEWPARAM(kNoItemF10, 1)}}},
        {"a window-menu item: a system command",
         VK_F10,
         headless::kControl,
         WM_SYSKEYDOWN,
         {init, {WM_INITMENUPOPUP, kWindowMenu}, {WM_SYSCOMMAND, MAKEWPARAM(SC_MAXIMIZE, 1)}}},
        {"a grayed window-menu item",
         VK_F5,
         headless::kControl,
         WM_KEYDOWN,
         {init, {WM_INITMENUPOPUP, kWindowMenu}}},
    };
    // The log is cleared before each queued message, so only what one translation caused is
    // gathered.
    for (const Case& c : cases) {
        headless::Key(c.key, c.modifiers);
        std::vector<UINT> keyMessages;  // those the table took
        std::vector<Received> sent;     // while it translated them
        MSG m;
        for (int i = 0; i < 100 && PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE); ++i) {
            MessageLog().clear();
            // keyMessage records whether the key arrived as WM_KEYDOWN or WM_SYSKEYDOWN. Alt
            // combinations and F10 come as system keys.
            if (TranslateAcceleratorA(frame_, table_, &m)) {
                keyMessages.push_back(m.message);
                std::vector<Received> these = MenuAndCommandMessages();
                sent.insert(sent.end(), these.begin(), these.end());
                continue;
            }
            TranslateMessage(&m);
            DispatchMessageA(&m);
        }
        EXPECT_EQ(SentOf(sent), c.sent) << c.name;
        EXPECT_EQ(keyMessages, c.keyMessage ? std::vector<UINT>{c.keyMessage} : std::vector<UINT>{})
            << c.name;
        // An accelerator never leaves a menu open for tracking.
        EXPECT_EQ(ActiveMenuTracker(), nullptr) << c.name << ": no menu opened";
    }
}

TEST_F(AcceleratorKinds, AMinimizedOrDisabledWindow) {
    struct Case {
        const char* name;
        bool minimized;
        BYTE key;
        std::vector<Sent> sent;
    };
    const Case cases[] = {
        {"minimized: the bar's commands wait", true, VK_INSERT, {}},
        {"minimized: a command of no menu goes",
         true,
         VK_F10,
         {{WM_COMMAND, MAKEWPARAM(kNoItemF10, 1)}}},
        {"disabled: no enablers, the command goes",
         false,
         VK_INSERT,
         {{WM_COMMAND, MAKEWPARAM(kAddMailbox, 1)}}},
        {"disabled: a grayed item still sends nothing", false, VK_F1, {}},
    };
    // Minimized cases minimize the frame. Disabled cases restore it and then disable it, and each
    // case ends by enabling it again.
    for (const Case& c : cases) {
        if (c.minimized) {
            ShowWindow(frame_, SW_MINIMIZE);
        } else {
            ShowWindow(frame_, SW_RESTORE);
            EnableWindow(frame_, FALSE);
        }
        headless::Pump();
        MessageLog().clear();
        // The key message is built by hand rather than queued. F10 is given as a system key, the
        // way the keyboard delivers it.
        MSG key{frame_, c.key == VK_F10 ? WM_SYSKEYDOWN : WM_KEYDOWN, c.key, 0, 0, {0, 0}};
        // The key counts as translated even in cases where nothing is sent.
        EXPECT_NE(TranslateAcceleratorA(frame_, table_, &key), 0) << c.name;
        EXPECT_EQ(SentOf(MenuAndCommandMessages()), c.sent) << c.name;
        EnableWindow(frame_, TRUE);
    }
}

TEST_F(Accelerators, TablesMadeAtRunTime) {
    const ACCEL entries[] = {{FVIRTKEY | FCONTROL, 'N', 555}, {FVIRTKEY, VK_F5, 556}};
    HACCEL made = CreateAcceleratorTableA(entries, 2);
    ASSERT_NE(made, nullptr);
    // A null buffer with a count of 0 returns the number of entries.
    EXPECT_EQ(CopyAcceleratorTableA(made, nullptr, 0), 2);
    ACCEL copy[2] = {};
    // Only one entry is copied, so copy[1] keeps its zero.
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
    // The second destroy fails because the handle is already gone.
    EXPECT_FALSE(DestroyAcceleratorTable(made));
    // A table of zero entries is refused.
    EXPECT_EQ(CreateAcceleratorTableA(entries, 0), nullptr);
    EXPECT_EQ(LoadAcceleratorsA(nullptr, MAKEINTRESOURCEA(999)), nullptr);
    EXPECT_EQ(LoadAcceleratorsA(nullptr, MAKEINTRESOURCEA(kKeysId)), keys_)
        << "a resource loads as the same table each time";
}

}  // namespace
