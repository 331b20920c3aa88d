// Creating and destroying windows: the messages in their order, handles, ownership.
#include <cstdint>

#include "tests/platform/user/window_test_support.h"

namespace {

// Hit-test, cursor and caption-text messages. Passing this list to MessagesOf leaves them out of a
// log comparison.
const std::vector<UINT> kFrameNoise{WM_NCHITTEST, WM_SETCURSOR, WM_GETTEXT, WM_GETTEXTLENGTH};

class WindowLifetime : public WindowTest {
protected:
    // Registers the recording class after the base SetUp has reset the platform and cleared the
    // log, so every test here can create recording windows at once.
    void SetUp() override {
        WindowTest::SetUp();
        RegisterRecordingClass();
    }
};

TEST_F(WindowLifetime, ChildCreationSendsCreateSizeMoveAndTellsParent) {
    HWND parent = MakeTopLevel("Parent", RECT{10, 10, 310, 210});
    // Drops the parent's own creation messages, so the log holds only what creating the child
    // caused.
    MessageLog().clear();
    HWND child = MakeChild(parent, RECT{5, 6, 105, 56}, 7);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(
        MessagesOf(child),
        (std::vector<std::string>{"WM_NCCREATE", "WM_NCCALCSIZE", "WM_CREATE", "WM_SIZE", "WM_MOVE",
                                  "WM_SHOWWINDOW", "WM_WINDOWPOSCHANGING", "WM_WINDOWPOSCHANGED"}));
    EXPECT_EQ(MessagesOf(parent), (std::vector<std::string>{"WM_PARENTNOTIFY"}));
    // The rect {5,6,105,56} gives a 100 by 50 client reported at 5,6. The parent's single
    // WM_PARENTNOTIFY carries WM_CREATE in the low word and id 7 in the high word, with the
    // child's handle in lParam.
    for (const Received& r : MessageLog()) {
        if (r.window == child && r.message == WM_SIZE) {
            EXPECT_EQ(r.lParam, MAKELPARAM(100, 50));
        }
        if (r.window == child && r.message == WM_MOVE) {
            EXPECT_EQ(r.lParam, MAKELPARAM(5, 6));
        }
        if (r.window == parent) {
            EXPECT_EQ(r.wParam, MAKEWPARAM(WM_CREATE, 7));
            EXPECT_EQ(reinterpret_cast<HWND>(r.lParam), child);
        }
    }
    // The id passed to MakeChild through the menu argument comes back as the control id, and it
    // finds the child again from the parent.
    EXPECT_EQ(GetDlgCtrlID(child), 7);
    EXPECT_EQ(GetDlgItem(parent, 7), child);
    EXPECT_EQ(GetParent(child), parent);
}

TEST_F(WindowLifetime, CreateRefusedByTheProcedureGivesNoWindow) {
    struct Case {
        UINT refused;
        LRESULT answer;
    };
    // Refusing WM_NCCREATE takes FALSE and refusing WM_CREATE takes -1; either way creation must
    // fail.
    for (Case c : {Case{WM_NCCREATE, FALSE}, Case{WM_CREATE, -1}}) {
        // These are statics because the override is a plain function pointer, so its lambda cannot
        // capture c.
        static UINT refused;
        static LRESULT answer;
        refused = c.refused;
        answer = c.answer;
        SetRecordingOverride([](HWND, UINT m, WPARAM, LPARAM, LRESULT& r) {
            r = answer;
            return m == refused;
        });
        MessageLog().clear();
        HWND w = CreateWindowExA(0, kRecordingClass, "x", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100,
                                 nullptr, nullptr, nullptr, nullptr);
        EXPECT_EQ(w, nullptr) << MessageName(c.refused);
        // The first logged message is for the window being created, and its handle must already be
        // dead after the refusal.
        ASSERT_FALSE(MessageLog().empty());
        EXPECT_FALSE(IsWindow(MessageLog().front().window));
        // The half-made window is still torn down, so the last message of all is its WM_NCDESTROY.
        EXPECT_EQ(MessagesOf(nullptr).back(), "WM_NCDESTROY") << MessageName(c.refused);
    }
}

TEST_F(WindowLifetime, DestroyGoesDownWithDestroyAndUpWithNcDestroy) {
    HWND top = MakeTopLevel("Top", RECT{0, 0, 300, 200});
    HWND child = MakeChild(top, RECT{0, 0, 100, 100}, 1);
    HWND grandchild = MakeChild(child, RECT{0, 0, 50, 50}, 2);
    HWND sibling = MakeChild(top, RECT{100, 0, 200, 100}, 3);
    MessageLog().clear();
    ASSERT_TRUE(DestroyWindow(top));

    // Keeps only WM_DESTROY and WM_NCDESTROY, in the order they arrived.
    std::vector<std::pair<HWND, UINT>> order;
    for (const Received& r : MessageLog()) {
        if (r.message == WM_DESTROY || r.message == WM_NCDESTROY) {
            order.emplace_back(r.window, r.message);
        }
    }
    // WM_DESTROY goes parent first and WM_NCDESTROY goes children first. Siblings go in creation
    // order, so child's whole subtree finishes before sibling starts, and top's WM_NCDESTROY comes
    // last.
    std::vector<std::pair<HWND, UINT>> expected{
        {top, WM_DESTROY},          {child, WM_DESTROY},   {grandchild, WM_DESTROY},
        {grandchild, WM_NCDESTROY}, {child, WM_NCDESTROY}, {sibling, WM_DESTROY},
        {sibling, WM_NCDESTROY},    {top, WM_NCDESTROY}};
    EXPECT_EQ(order, expected);
    for (HWND w : {top, child, grandchild, sibling}) {
        EXPECT_FALSE(IsWindow(w));
    }
}

TEST_F(WindowLifetime, ChildrenStillExistDuringTheParentsDestroy) {
    // Statics for the same reason as above. s_childAlive only ever turns true, so any WM_DESTROY
    // that saw the child alive counts.
    static HWND s_child;
    static bool s_childAlive;
    SetRecordingOverride([](HWND, UINT m, WPARAM, LPARAM, LRESULT&) {
        if (m == WM_DESTROY && s_child) {
            s_childAlive = s_childAlive || IsWindow(s_child);
        }
        return false;
    });
    HWND top = MakeTopLevel("Top", RECT{0, 0, 300, 200});
    s_child = MakeChild(top, RECT{0, 0, 10, 10}, 1);
    // Set false just before DestroyWindow so that only what is seen during destruction counts.
    s_childAlive = false;
    DestroyWindow(top);
    EXPECT_TRUE(s_childAlive);
    // Cleared so the static holds no dead handle once this test is over.
    s_child = nullptr;
}

TEST_F(WindowLifetime, OwnedWindowsGoBeforeTheirOwner) {
    HWND owner = MakeTopLevel("Owner", RECT{0, 0, 300, 200});
    HWND owned = CreateWindowExA(0, kRecordingClass, "Owned", WS_POPUP | WS_VISIBLE, 10, 10, 50, 50,
                                 owner, nullptr, nullptr, nullptr);
    EXPECT_EQ(GetWindow(owned, GW_OWNER), owner);
    EXPECT_EQ(GetParent(owned), owner);  // a pop-up's parent is its owner
    MessageLog().clear();
    DestroyWindow(owner);
    auto names = MessagesOf(nullptr, kFrameNoise);
    std::vector<HWND> destroyed;
    for (const Received& r : MessageLog()) {
        // Each window's WM_NCDESTROY is collected, giving the order in which the windows went.
        if (r.message == WM_NCDESTROY) {
            destroyed.push_back(r.window);
        }
    }
    EXPECT_EQ(destroyed, (std::vector<HWND>{owned, owner}));
}

TEST_F(WindowLifetime, ChildrenStackInCreationOrder) {
    HWND top = MakeTopLevel("Top", RECT{0, 0, 300, 200});
    HWND first = MakeChild(top, RECT{0, 0, 10, 10}, 1);
    HWND second = MakeChild(top, RECT{0, 0, 10, 10}, 2);
    HWND third = MakeChild(top, RECT{0, 0, 10, 10}, 3);
    // The first child created heads the parent's child list, and later ones follow it in creation
    // order.
    EXPECT_EQ(GetWindow(top, GW_CHILD), first);
    EXPECT_EQ(GetWindow(first, GW_HWNDNEXT), second);
    EXPECT_EQ(GetWindow(second, GW_HWNDNEXT), third);
    EXPECT_EQ(GetWindow(third, GW_HWNDNEXT), nullptr);
    EXPECT_EQ(GetWindow(third, GW_HWNDPREV), second);
    EXPECT_EQ(GetWindow(second, GW_HWNDFIRST), first);
    EXPECT_EQ(GetWindow(first, GW_HWNDLAST), third);
    EXPECT_TRUE(IsChild(top, third));
    EXPECT_FALSE(IsChild(third, top));
}

TEST_F(WindowLifetime, HandleCutToSixteenBitsStillNamesTheLiveWindow) {
    HWND top = MakeTopLevel("Top", RECT{0, 0, 300, 200});
    auto full = reinterpret_cast<std::uintptr_t>(top);
    // The same handle with everything above its low 16 bits cut away.
    auto low = reinterpret_cast<HWND>(full & 0xFFFF);
    // A slot's first window has generation 1, and slots are reused only after all the others:
    // a notification that packs a handle as its low word OR 0x00010000 names the window.
    EXPECT_EQ(full, (full & 0xFFFF) | 0x10000u);
    EXPECT_TRUE(IsWindow(reinterpret_cast<HWND>((full & 0xFFFF) | 0x10000u)));
    EXPECT_TRUE(IsWindow(low));
    char text[16];
    // Reading the caption through the cut handle shows it reaches this very window, not merely
    // some live one.
    GetWindowTextA(low, text, sizeof text);
    EXPECT_STREQ(text, "Top");
}

TEST_F(WindowLifetime, ChildWithoutParentAndUnknownClassAreRefused) {
    // A WS_CHILD window with no parent is refused, and so is a class name that was never
    // registered.
    EXPECT_EQ(CreateWindowExA(0, kRecordingClass, "", WS_CHILD, 0, 0, 1, 1, nullptr, nullptr,
                              nullptr, nullptr),
              nullptr);
    EXPECT_EQ(CreateWindowExA(0, "NoSuchClass", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr,
                              nullptr),
              nullptr);
    EXPECT_FALSE(DestroyWindow(nullptr));
}

TEST_F(WindowLifetime, CloseDestroysByDefault) {
    HWND top = MakeTopLevel("Top", RECT{0, 0, 100, 100});
    // The recording procedure hands WM_CLOSE to DefWindowProcA, which destroys the window; no
    // override is set in this test.
    SendMessageA(top, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(top));
}

}  // namespace
