// Mouse and keyboard input from the headless display: which window gets it, the capture, the
// focus, the keyboard state, characters and double-clicks.
#include "platform/display/headless/headless_driver.h"
#include "platform/display/headless/headless_input.h"
#include "tests/platform/user/window_test_support.h"

namespace {

using headless::kAlt;
using headless::kControl;
using headless::kShift;

// Windows whose user data is 1 are transparent to the mouse.
bool TransparentWhenAsked(HWND w, UINT m, WPARAM, LPARAM, LRESULT& r) {
    // Answers the hit test with HTTRANSPARENT only for windows whose user data is 1, so the point
    // goes on to the window beneath. Returning true hands r back as the result; returning false
    // leaves every other message to the recording class.
    if (m == WM_NCHITTEST && GetWindowLongPtrA(w, GWLP_USERDATA) == 1) {
        r = HTTRANSPARENT;
        return true;
    }
    return false;
}

// Returns the earliest logged message of this kind, or nullptr if there is none. The pointer
// refers into the log, so the tests use it only before the next MessageLog().clear().
const Received* First(UINT message) {
    for (const Received& r : MessageLog()) {
        if (r.message == message) {
            return &r;
        }
    }
    return nullptr;
}

// Collects every logged message of this kind in the order it arrived, for tests that count
// messages or look at the last one.
std::vector<const Received*> All(UINT message) {
    std::vector<const Received*> found;
    for (const Received& r : MessageLog()) {
        if (r.message == message) {
            found.push_back(&r);
        }
    }
    return found;
}

// Each coordinate goes through SHORT so that points left of or above the window come out negative:
// a low word of 0xFFFB gives x = -5, not 65531.
POINT PointOf(LPARAM lParam) {
    auto bits = static_cast<std::uintptr_t>(lParam);
    return POINT{static_cast<SHORT>(LOWORD(bits)), static_cast<SHORT>(HIWORD(bits))};
}

// Every test in this fixture starts with TransparentWhenAsked as the override. Tests that need
// other behaviour call SetRecordingOverride themselves.
class Input : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        SetRecordingOverride(TransparentWhenAsked);
    }

    // Turns a screen rectangle into position and size: {50, 0, 150, 100} gives x 50, y 0, 100 wide
    // and 100 high. The window is visible, has no parent and gets no frame style unless one is
    // passed.
    HWND Popup(RECT at, DWORD style = 0) {
        return CreateWindowExA(0, kRecordingClass, "", WS_POPUP | WS_VISIBLE | style, at.left,
                               at.top, at.right - at.left, at.bottom - at.top, nullptr, nullptr,
                               nullptr, nullptr);
    }

    // Handles what is already queued (creation, activation, painting) and then empties the log, so
    // the next assertions see only what the following action caused.
    void Settle() {
        headless::Pump();
        MessageLog().clear();
    }
};

TEST_F(Input, MouseGoesToTheDeepestEnabledVisibleWindowUnderIt) {
    RegisterRecordingClass();
    HWND parent = Popup(RECT{0, 0, 200, 200});
    // Child rectangles are in their parent's client coordinates. a1 at {10, 10} inside a, which is
    // itself at {10, 10}, covers screen 20..50 in both directions.
    HWND a = MakeChild(parent, RECT{10, 10, 110, 110}, 1);
    HWND a1 = MakeChild(a, RECT{10, 10, 50, 50}, 2);
    // The disabled child covers x 120..190 and y 10..90, so the case at (150, 50) lands on it and
    // must fall through to the parent.
    MakeChild(parent, RECT{120, 10, 190, 90}, 3, WS_DISABLED);
    HWND hidden = MakeChild(parent, RECT{10, 120, 60, 190}, 4);
    ShowWindow(hidden, SW_HIDE);
    HWND transparent = MakeChild(parent, RECT{120, 120, 190, 190}, 5);
    // User data 1 makes TransparentWhenAsked answer this window's hit test with HTTRANSPARENT.
    SetWindowLongPtrA(transparent, GWLP_USERDATA, 1);
    struct Case {
        POINT screen;
        HWND expected;
        POINT client;
    };
    // Client points are the screen point minus each ancestor's offset. For (30, 30): a adds 10 and
    // a1 adds 10, so a1 sees (10, 10). For (80, 80): the point is inside a but past a1's right
    // edge at screen 50, so a sees (70, 70).
    const Case cases[] = {
        {{30, 30}, a1, {10, 10}},         {{80, 80}, a, {70, 70}},
        {{150, 50}, parent, {150, 50}},    // disabled child: its parent
        {{30, 150}, parent, {30, 150}},    // hidden child
        {{150, 150}, parent, {150, 150}},  // HTTRANSPARENT
        {{5, 5}, parent, {5, 5}},
    };
    for (const Case& c : cases) {
        // Clearing the log before each click keeps First from finding the previous case's press.
        Settle();
        headless::Click(c.screen);
        headless::Pump();
        const Received* down = First(WM_LBUTTONDOWN);
        ASSERT_NE(down, nullptr);
        EXPECT_EQ(down->window, c.expected) << c.screen.x << "," << c.screen.y;
        EXPECT_EQ(PointOf(down->lParam).x, c.client.x);
        EXPECT_EQ(PointOf(down->lParam).y, c.client.y);
        // The left button is down while its own press is reported and already up by the time the
        // release is reported.
        EXPECT_EQ(down->wParam, MK_LBUTTON);
        EXPECT_EQ(First(WM_LBUTTONUP)->wParam, 0u);
    }
    // WindowFromPoint descends to the deepest child, while ChildWindowFromPoint looks only at the
    // parent's direct children. The point is in the parent's client coordinates, which match the
    // screen here because the parent sits at the origin.
    EXPECT_EQ(WindowFromPoint(POINT{30, 30}), a1);
    EXPECT_EQ(ChildWindowFromPoint(parent, POINT{30, 30}), a);
}

TEST_F(Input, CaptureTakesAllMouseInputAlsoOverOtherWindows) {
    RegisterRecordingClass();
    HWND holder = Popup(RECT{0, 0, 100, 100});
    HWND other = Popup(RECT{200, 0, 300, 100});
    Settle();
    // SetCapture returns the previous capture holder, and there is none at the start.
    EXPECT_EQ(SetCapture(holder), nullptr);
    // The click lands on the other window, not on the holder.
    headless::Click(POINT{250, 50});
    headless::Pump();
    EXPECT_EQ(MessagesOf(other), std::vector<std::string>{}) << "not even WM_NCHITTEST";
    const Received* down = First(WM_LBUTTONDOWN);
    ASSERT_NE(down, nullptr);
    EXPECT_EQ(down->window, holder);
    // The point is relative to the holder even though it lies outside its 100-pixel width; the
    // holder is at the origin, so x stays 250.
    EXPECT_EQ(PointOf(down->lParam).x, 250);

    MessageLog().clear();
    // Moving the capture returns the old holder, and WM_CAPTURECHANGED goes to the window losing
    // it, with the new holder in lParam.
    EXPECT_EQ(SetCapture(other), holder);
    ASSERT_NE(First(WM_CAPTURECHANGED), nullptr);
    EXPECT_EQ(First(WM_CAPTURECHANGED)->window, holder);
    EXPECT_EQ(reinterpret_cast<HWND>(First(WM_CAPTURECHANGED)->lParam), other);

    MessageLog().clear();
    // Releasing sends WM_CAPTURECHANGED with lParam 0, because no window takes over.
    ReleaseCapture();
    EXPECT_EQ(First(WM_CAPTURECHANGED)->window, other);
    EXPECT_EQ(First(WM_CAPTURECHANGED)->lParam, 0);
    EXPECT_EQ(GetCapture(), nullptr);
    // With no capture, hit testing decides again, and (50, 50) lies on the holder.
    headless::Click(POINT{50, 50});
    headless::Pump();
    EXPECT_EQ(First(WM_LBUTTONDOWN)->window, holder);

    // Destroying the capture holder must leave no capture behind.
    SetCapture(other);
    DestroyWindow(other);
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(Input, FocusMovesWithKillAndSetFocus) {
    RegisterRecordingClass();
    HWND top = Popup(RECT{0, 0, 100, 100});
    HWND a = MakeChild(top, RECT{0, 0, 10, 10}, 1);
    HWND b = MakeChild(top, RECT{20, 0, 30, 10}, 2);
    // The focus is set before Settle, so the messages from this first SetFocus are cleared and do
    // not show up.
    SetFocus(a);
    Settle();
    // SetFocus returns the window that had the focus. The loser hears WM_KILLFOCUS before the
    // gainer hears WM_SETFOCUS.
    EXPECT_EQ(SetFocus(b), a);
    ASSERT_EQ(MessagesOf(nullptr), (std::vector<std::string>{"WM_KILLFOCUS", "WM_SETFOCUS"}));
    EXPECT_EQ(MessageLog()[0].window, a);
    // WM_KILLFOCUS names the window taking the focus, and WM_SETFOCUS names the window that had
    // it.
    EXPECT_EQ(reinterpret_cast<HWND>(MessageLog()[0].wParam), b);
    EXPECT_EQ(MessageLog()[1].window, b);
    EXPECT_EQ(reinterpret_cast<HWND>(MessageLog()[1].wParam), a);
    EXPECT_EQ(GetFocus(), b);

    EnableWindow(b, FALSE);
    EXPECT_EQ(GetFocus(), nullptr) << "a disabled window gives up the focus";
}

TEST_F(Input, KeysGoToTheFocusAndTranslateIntoCharacters) {
    RegisterRecordingClass();
    HWND top = Popup(RECT{0, 0, 100, 100});
    // Key messages go to the focus window, so every case checks that its characters reached top.
    SetFocus(top);
    struct Case {
        const char* name;
        void (*type)();
        UINT message;
        std::string expected;
    };
    const Case cases[] = {
        {"a", [] { headless::Key('A'); }, WM_CHAR, "a"},
        {"Shift+a", [] { headless::Key('A', kShift); }, WM_CHAR, "A"},
        {"Caps Lock, a",
         [] {
             // Caps Lock is pressed again afterwards so that it is off for the cases that follow.
             // Each press toggles it, as the key state test shows.
             headless::Key(VK_CAPITAL);
             headless::Key('A');
             headless::Key(VK_CAPITAL);
         },
         WM_CHAR, "A"},
        {"Caps Lock, Shift+a",
         [] {
             // Caps Lock and Shift cancel each other, so the letter comes out lower case. Caps
             // Lock is pressed again to turn it back off.
             headless::Key(VK_CAPITAL);
             headless::Key('A', kShift);
             headless::Key(VK_CAPITAL);
         },
         WM_CHAR, "a"},
        {"Shift+1", [] { headless::Key('1', kShift); }, WM_CHAR, "!"},
        {"Ctrl+C", [] { headless::Key('C', kControl); }, WM_CHAR, "\x03"},
        {"Enter", [] { headless::Key(VK_RETURN); }, WM_CHAR, "\r"},
        {"Ctrl+Enter", [] { headless::Key(VK_RETURN, kControl); }, WM_CHAR, "\n"},
        {"F1", [] { headless::Key(VK_F1); }, WM_CHAR, ""},
        {"Alt+F", [] { headless::Key('F', kAlt); }, WM_SYSCHAR, "f"},
        {"typed text", [] { headless::Type("Hi, Bob!\n"); }, WM_CHAR, "Hi, Bob!\r"},
        {"not on the keyboard", [] { headless::Type("\xE9"); }, WM_CHAR, "\xE9"},
    };
    // Each case types, pumps and then joins the wParam of every message of the expected kind in
    // arrival order. F1 produces no such message, so its result is the empty string.
    for (const Case& c : cases) {
        Settle();
        c.type();
        headless::Pump();
        std::string typed;
        for (const Received* r : All(c.message)) {
            EXPECT_EQ(r->window, top);
            // Each character message carries one character in wParam, and the cast keeps its low
            // byte.
            typed += static_cast<char>(r->wParam);
        }
        EXPECT_EQ(typed, c.expected) << c.name;
    }
}

TEST_F(Input, KeyStateHasHeldAndToggledBits) {
    RegisterRecordingClass();
    SetFocus(Popup(RECT{0, 0, 100, 100}));
    struct Case {
        const char* name;
        void (*keys)();
        BYTE key;
        bool held;
        int toggled;  // -1: not looked at (every press toggles, as on the real platform)
    };
    // The cases run one after another with no reset between them, so a key held in an earlier case
    // stays held. Control is never released, and the last check relies on that.
    const Case cases[] = {
        {"Shift held", [] { headless::KeyDown(VK_SHIFT); }, VK_SHIFT, true, -1},
        {"Shift released", [] { headless::KeyUp(VK_SHIFT); }, VK_SHIFT, false, -1},
        {"Control held", [] { headless::KeyDown(VK_CONTROL); }, VK_CONTROL, true, -1},
        {"Alt held", [] { headless::KeyDown(VK_MENU); }, VK_MENU, true, -1},
        {"Alt released", [] { headless::KeyUp(VK_MENU); }, VK_MENU, false, -1},
        {"Caps Lock on", [] { headless::Key(VK_CAPITAL); }, VK_CAPITAL, false, 1},
        {"Caps Lock off", [] { headless::Key(VK_CAPITAL); }, VK_CAPITAL, false, 0},
        {"Num Lock on", [] { headless::Key(VK_NUMLOCK); }, VK_NUMLOCK, false, 1},
        {"Scroll Lock on and held", [] { headless::KeyDown(VK_SCROLL); }, VK_SCROLL, true, 1},
        {"Insert toggled", [] { headless::Key(VK_INSERT); }, VK_INSERT, false, 1},
        {"F1 held; a repeat does not toggle",
         [] {
             // The second KeyDown without a KeyUp between them is a repeat, so the toggle bit
             // stays at the 1 set by the first press.
             headless::KeyDown(VK_F1);
             headless::KeyDown(VK_F1);
         },
         VK_F1, true, 1},
    };
    for (const Case& c : cases) {
        c.keys();
        headless::Pump();
        // The sign of the state (high bit) tells whether the key is held, and the low bit tells
        // whether it is toggled.
        SHORT state = GetKeyState(c.key);
        EXPECT_EQ(state < 0, c.held) << c.name;
        if (c.toggled >= 0) {
            EXPECT_EQ(state & 1, c.toggled) << c.name;
        }
    }
    // VK_LCONTROL is negative because Control is still held from the third case.
    EXPECT_LT(GetKeyState(VK_LCONTROL), 0) << "the left form follows the common one";
}

TEST_F(Input, KeyStateIsTheStateWhenTheMessageWasTaken) {
    RegisterRecordingClass();
    // The statics are reachable from the captureless lambda below, which needs no capture to use
    // them.
    static SHORT s_f1DuringItsKeyDown;
    static SHORT s_shiftDuringF1;
    SetRecordingOverride([](HWND, UINT m, WPARAM w, LPARAM, LRESULT&) {
        if (m == WM_KEYDOWN && w == VK_F1) {
            s_f1DuringItsKeyDown = GetKeyState(VK_F1);
            s_shiftDuringF1 = GetKeyState(VK_SHIFT);
        }
        return false;
    });
    SetFocus(Popup(RECT{0, 0, 100, 100}));
    // Shift down, F1 down, F1 up and Shift up are all queued before the pump, so this checks that
    // GetKeyState reflects the messages taken so far, not the latest input.
    headless::Key(VK_F1, kShift);  // all queued before any is handled
    headless::Pump();
    // While F1's own WM_KEYDOWN is handled, F1 and Shift both read as held, even though their
    // releases are already in the queue.
    EXPECT_LT(s_f1DuringItsKeyDown, 0);
    EXPECT_LT(s_shiftDuringF1, 0);
    // Once everything has been handled, Shift reads as released.
    EXPECT_GE(GetKeyState(VK_SHIFT), 0);
}

TEST_F(Input, DoubleClicksByTimeDistanceAndClassStyle) {
    struct Case {
        UINT classStyle;
        std::uint64_t interval;
        LONG dx;
        UINT second;
    };
    // The cases mark the limits: a second press within 500 clock units and within 2 pixels of the
    // first pairs with it, while 501 units, a 3-pixel move, or a class without CS_DBLCLKS gives a
    // plain press.
    const Case cases[] = {
        {CS_DBLCLKS, 0, 0, WM_LBUTTONDBLCLK},
        {CS_DBLCLKS, 500, 2, WM_LBUTTONDBLCLK},
        {CS_DBLCLKS, 501, 0, WM_LBUTTONDOWN},
        {CS_DBLCLKS, 0, 3, WM_LBUTTONDOWN},
        {0, 0, 0, WM_LBUTTONDOWN},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh platform, so the class can be registered again with this
        // case's style and no earlier click pairs with this case's first one.
        headless::ResetPlatform();
        MessageLog().clear();
        RegisterRecordingClass(c.classStyle);
        HWND w = Popup(RECT{0, 0, 100, 100});
        headless::Click(POINT{50, 50});
        headless::AdvanceClock(c.interval);
        headless::Click(POINT{50 + c.dx, 50});
        headless::Click(POINT{50 + c.dx, 50});  // a third press starts afresh
        headless::Pump();
        std::vector<UINT> presses;
        for (const Received& r : MessageLog()) {
            // Only presses on w count. Releases and other windows' messages are left out.
            if (r.window == w && (r.message == WM_LBUTTONDOWN || r.message == WM_LBUTTONDBLCLK)) {
                presses.push_back(r.message);
            }
        }
        // After a double-click the next press is single; after a single one, the third press
        // pairs with the second.
        UINT third = c.second == WM_LBUTTONDBLCLK ? WM_LBUTTONDOWN
                     : c.classStyle == CS_DBLCLKS ? WM_LBUTTONDBLCLK
                                                  : WM_LBUTTONDOWN;
        std::vector<UINT> expected{WM_LBUTTONDOWN, c.second, third};
        EXPECT_EQ(presses, expected) << c.classStyle << " " << c.interval << " " << c.dx;
    }
}

TEST_F(Input, ClassCursorAndFrameCursorsReachTheDisplay) {
    // The class cursor is the I-beam, so the client area should show it.
    RegisterRecordingClass(0, nullptr, LoadCursorA(nullptr, IDC_IBEAM));
    HWND w = MakeTopLevel("Cursors", RECT{100, 100, 300, 300});
    RECT client;
    GetClientRect(w, &client);
    // (10, 10) in the client area, turned into screen coordinates because MoveMouse takes screen
    // points.
    POINT inside{10, 10};
    ClientToScreen(w, &inside);
    headless::MoveMouse(inside);
    headless::Pump();
    EXPECT_EQ(headless::Driver().Cursor().shape, SystemCursor::IBeam);
    // The window's left edge is at screen x 100, so x 101 is on its frame, where the sizing cursor
    // replaces the class cursor.
    headless::MoveMouse(POINT{101, 200});  // the left sizing border
    headless::Pump();
    EXPECT_EQ(headless::Driver().Cursor().shape, SystemCursor::SizeWE);
    // Loading the same system cursor twice gives the same handle, which is why GetCursor can be
    // compared with a fresh LoadCursorA.
    EXPECT_EQ(LoadCursorA(nullptr, IDC_SIZEWE), LoadCursorA(nullptr, IDC_SIZEWE));
    EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_SIZEWE));
    EXPECT_EQ(LoadCursorA(nullptr, MAKEINTRESOURCEA(24000)), nullptr) << "no such resource";
}

TEST_F(Input, ClickActivatesAnInactiveWindowUnlessItSaysOtherwise) {
    RegisterRecordingClass();
    // The two popups overlap at x 50..100. The second one is created later and is active and on
    // top before any click.
    HWND first = Popup(RECT{0, 0, 100, 100});
    HWND second = Popup(RECT{50, 0, 150, 100});
    EXPECT_EQ(GetActiveWindow(), second);
    EXPECT_EQ(GetTopWindow(nullptr), second);
    Settle();
    // (10, 10) lies only on the first popup.
    headless::Click(POINT{10, 10});
    headless::Pump();
    EXPECT_EQ(GetActiveWindow(), first);
    EXPECT_EQ(GetTopWindow(nullptr), first) << "and it comes to the top";
    const Received* activate = First(WM_ACTIVATE);
    ASSERT_NE(activate, nullptr);
    // The window losing activation gets WM_ACTIVATE before the one gaining it.
    EXPECT_EQ(activate->window, second) << "the old one hears first";
    EXPECT_EQ(All(WM_ACTIVATE).back()->window, first);
    EXPECT_EQ(LOWORD(All(WM_ACTIVATE).back()->wParam), WA_CLICKACTIVE);
    EXPECT_NE(First(WM_LBUTTONDOWN), nullptr);

    // r is set for every message but is used only for WM_MOUSEACTIVATE, the only message for which
    // the override returns true. MA_NOACTIVATEANDEAT refuses activation and discards the press.
    SetRecordingOverride([](HWND, UINT m, WPARAM, LPARAM, LRESULT& r) {
        r = MA_NOACTIVATEANDEAT;
        return m == WM_MOUSEACTIVATE;
    });
    Settle();
    // x 140 lies on the second popup only, past the first popup, which is now on top of the
    // overlap.
    headless::Click(POINT{140, 10});
    headless::Pump();
    EXPECT_EQ(GetActiveWindow(), first);
    EXPECT_EQ(First(WM_LBUTTONDOWN), nullptr) << "the press was eaten";
    // Only the press is eaten; the release that follows is still delivered.
    EXPECT_NE(First(WM_LBUTTONUP), nullptr);
}

TEST_F(Input, DisabledTopLevelWindowTakesNoMouseInput) {
    RegisterRecordingClass();
    HWND owner = Popup(RECT{0, 0, 100, 100});
    // A disabled top-level window must get no mouse messages at all.
    EnableWindow(owner, FALSE);
    Settle();
    headless::Click(POINT{10, 10});
    headless::Pump();
    EXPECT_EQ(First(WM_LBUTTONDOWN), nullptr);
    // Click presses and releases the button, so the button must read as up even though the press
    // went nowhere.
    EXPECT_GE(GetKeyState(VK_LBUTTON), 0) << "the button is still known to be up again";
}

TEST_F(Input, KeysWithoutAFocusGoToTheActiveWindowAsSystemKeys) {
    RegisterRecordingClass();
    HWND top = Popup(RECT{0, 0, 100, 100});
    // With no focus window but an active window, keys arrive at the active window as system key
    // messages.
    SetFocus(nullptr);
    Settle();
    headless::Key('X');
    headless::Pump();
    ASSERT_NE(First(WM_SYSKEYDOWN), nullptr);
    EXPECT_EQ(First(WM_SYSKEYDOWN)->window, top);
    EXPECT_EQ(First(WM_KEYDOWN), nullptr);
}

TEST_F(Input, KeyMessagesCarryTheirFlags) {
    RegisterRecordingClass();
    SetFocus(Popup(RECT{0, 0, 100, 100}));
    Settle();
    headless::KeyDown(VK_DELETE);
    headless::KeyDown(VK_DELETE);
    headless::KeyUp(VK_DELETE);
    headless::Key('F', kAlt);
    headless::Pump();
    // Both Delete presses are WM_KEYDOWN. Alt+F arrives as WM_SYSKEYDOWN, so it is not counted
    // here.
    auto downs = All(WM_KEYDOWN);
    ASSERT_EQ(downs.size(), 2u);
    auto bits = [](const Received* r) { return static_cast<std::uint32_t>(r->lParam); };
    // The lParam layout is: bits 0..15 repeat count, bit 24 extended key, bit 29 Alt held, bit 30
    // key already down before, bit 31 release.
    EXPECT_EQ(bits(downs[0]) & 0xFFFF, 1u) << "repeat count";
    EXPECT_NE(bits(downs[0]) & (1u << 24), 0u) << "Delete is an extended key";
    EXPECT_EQ(bits(downs[0]) & (1u << 30), 0u);
    // The second KeyDown with no KeyUp between them sets the previous-state bit.
    EXPECT_NE(bits(downs[1]) & (1u << 30), 0u) << "a repeat: it was down before";
    // Bit 31 is set for every release.
    EXPECT_NE(bits(First(WM_KEYUP)) & (1u << 31), 0u);
    auto sysDowns = All(WM_SYSKEYDOWN);
    ASSERT_EQ(sysDowns.size(), 2u);  // Alt, then F with Alt
    EXPECT_EQ(sysDowns[1]->wParam, static_cast<WPARAM>('F'));
    EXPECT_NE(bits(sysDowns[1]) & (1u << 29), 0u) << "Alt in the context bit";
}

TEST_F(Input, AltF4ClosesTheWindow) {
    RegisterRecordingClass();
    // The test checks only the end result: after Alt+F4 is handled, the handle no longer names a
    // window.
    HWND top = MakeTopLevel("Closing", RECT{0, 0, 200, 100});
    SetFocus(top);
    headless::Key(VK_F4, kAlt);
    headless::Pump();
    EXPECT_FALSE(IsWindow(top));
}

TEST_F(Input, WheelGoesToTheFocusAndUpToItsParent) {
    RegisterRecordingClass();
    HWND top = Popup(RECT{0, 0, 100, 100});
    // The child covers 0..50, so the wheel position (70, 70) lies outside it. The wheel still goes
    // to the focus window, whatever lies under the pointer.
    HWND child = MakeChild(top, RECT{0, 0, 50, 50}, 1);
    SetFocus(child);
    Settle();
    headless::Wheel(POINT{70, 70}, -WHEEL_DELTA);
    headless::Pump();
    auto wheels = All(WM_MOUSEWHEEL);
    // The child does not handle the wheel message, so it is passed up and the parent gets it
    // second.
    ASSERT_EQ(wheels.size(), 2u);
    EXPECT_EQ(wheels[0]->window, child);
    EXPECT_EQ(wheels[1]->window, top);
    // The wheel delta is the signed high word of wParam. One notch towards the user gives
    // -WHEEL_DELTA.
    EXPECT_EQ(static_cast<SHORT>(HIWORD(wheels[0]->wParam)), -WHEEL_DELTA);
    // Unlike button messages, the wheel position is in screen coordinates, so x stays 70 rather
    // than being made relative to the child.
    EXPECT_EQ(PointOf(wheels[0]->lParam).x, 70) << "screen coordinates";
}

}  // namespace
