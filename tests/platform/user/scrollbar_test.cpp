// Window scroll bars: the room they take from the client area, their range, page and position,
// the requests that pressing their parts sends (repeated while an arrow is held, followed by
// the thumb while it is dragged), and how they look.
#include <filesystem>

#include "platform/display/headless/headless_input.h"
#include "platform/display/headless/headless_screen.h"
#include "platform/gdi/gdi.h"
#include "platform/user/scrollbar.h"
#include "tests/platform/user/window_test_support.h"

namespace {

// The scrolled window lies here on the screen, inside a frameless parent at the origin.
constexpr RECT kScrolled{10, 10, 110, 210};
// Pointer and pixel positions below are all worked out from this; for example, the vertical bar of
// kScrolled covers screen columns 94 to 110, so its middle column is 102.
constexpr int kBar = 16;  // SM_CXVSCROLL, SM_CYHSCROLL and the arrows' length

// The headless screen holds red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7; repacking
// it as a COLORREF lets it be compared directly with BandColor, GetSysColor and RGB values.
COLORREF ColorAt(LONG x, LONG y) {
    std::uint32_t rgb = headless::ScreenPixel(POINT{x, y});
    return RGB(static_cast<BYTE>(rgb >> 16), static_cast<BYTE>(rgb >> 8), static_cast<BYTE>(rgb));
}

// Every test here has a 400 by 300 frameless parent at the origin, so kScrolled is both in the
// parent's client coordinates and on the screen, and a click at a screen point lands on the
// scrolled child's bar.
class ScrollBars : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        RegisterRecordingClass(0, GetSysColorBrush(COLOR_WINDOW));
        parent_ = MakeTopLevel("Parent", RECT{0, 0, 400, 300}, WS_POPUP);
    }

    // Each call makes a new child with id 1, so a test that makes several destroys each one before
    // making the next.
    HWND Scrolled(DWORD style) { return MakeChild(parent_, kScrolled, 1, style); }

    // The scroll requests the window got, in order, as (request, position) pairs.
    std::vector<std::pair<WORD, WORD>> Requests(HWND window, UINT message = WM_VSCROLL) const {
        // Scans the whole log, so callers clear it first when only the requests from one action
        // should count.
        std::vector<std::pair<WORD, WORD>> requests;
        for (const Received& r : MessageLog()) {
            if (r.window == window && r.message == message) {
                EXPECT_EQ(r.lParam, 0) << "a window's own bar has no control handle";
                // The low word carries the SB_ request and the high word the thumb position; the
                // position is only meaningful for the thumb requests and stays 0 for the others.
                requests.emplace_back(LOWORD(r.wParam), HIWORD(r.wParam));
            }
        }
        return requests;
    }

    HWND parent_ = nullptr;
};

// The window is 100 by 200; each bar takes kBar from one side of the client area only, so with
// both shown the client area is 84 by 184.
TEST_F(ScrollBars, TakeTheirRoomFromTheClientArea) {
    struct Case {
        DWORD style;
        int width;
        int height;
    };
    const Case cases[] = {
        {0, 100, 200},
        {WS_VSCROLL, 100 - kBar, 200},
        {WS_HSCROLL, 100, 200 - kBar},
        {WS_VSCROLL | WS_HSCROLL, 100 - kBar, 200 - kBar},
    };
    for (const Case& c : cases) {
        HWND w = Scrolled(c.style);
        RECT client;
        GetClientRect(w, &client);
        EXPECT_EQ(client.right, c.width) << std::hex << c.style;
        EXPECT_EQ(client.bottom, c.height) << std::hex << c.style;
        DestroyWindow(w);
    }
    HWND w = Scrolled(WS_VSCROLL | WS_HSCROLL);
    // Cleared so that only what ShowScrollBar causes is compared below.
    MessageLog().clear();
    EXPECT_TRUE(ShowScrollBar(w, SB_BOTH, FALSE));
    RECT client;
    GetClientRect(w, &client);
    EXPECT_EQ(client.right, 100);
    EXPECT_EQ(client.bottom, 200);
    EXPECT_EQ(GetWindowLongA(w, GWL_STYLE) & (WS_VSCROLL | WS_HSCROLL), 0);
    // With frame, position and paint traffic set aside, the only message left is WM_SIZE: hiding
    // both bars changes the client size but not the window's place.
    EXPECT_EQ(MessagesOf(w, {WM_NCCALCSIZE, WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED, WM_MOVE,
                             WM_NCPAINT, WM_PAINT, WM_ERASEBKGND}),
              std::vector<std::string>{"WM_SIZE"});
    EXPECT_TRUE(ShowScrollBar(w, SB_VERT, TRUE));
    GetClientRect(w, &client);
    EXPECT_EQ(client.right, 100 - kBar);
}

// Positions are clamped to nMin through nMax - nPage + 1 when a page is set, and to nMin through
// nMax otherwise. Worked: range 0 to 100 with page 10 lets the position go no higher than 91, so
// 95 becomes 91. A page of 10 over 0 to 9 covers all ten positions, so the bar is hidden unless
// SIF_DISABLENOSCROLL keeps it shown.
TEST_F(ScrollBars, KeepThePositionWithinTheRange) {
    struct Case {
        const char* what;
        SCROLLINFO info;
        int pos;     // as kept
        bool shown;  // WS_VSCROLL afterwards
    };
    const Case cases[] = {
        {"past the end", {sizeof(SCROLLINFO), SIF_RANGE | SIF_POS, 0, 100, 0, 150, 0}, 100, true},
        {"the last page ends at the end",
         {sizeof(SCROLLINFO), SIF_ALL, 0, 100, 10, 95, 0},
         91,
         true},
        {"before the start", {sizeof(SCROLLINFO), SIF_RANGE | SIF_POS, 10, 20, 0, 5, 0}, 10, true},
        {"nothing to scroll hides the bar",
         {sizeof(SCROLLINFO), SIF_RANGE | SIF_POS, 0, 0, 0, 0, 0},
         0,
         false},
        {"a page showing everything hides it",
         {sizeof(SCROLLINFO), SIF_ALL, 0, 9, 10, 3, 0},
         0,
         false},
        {"unless it is to stay greyed",
         {sizeof(SCROLLINFO), SIF_ALL | SIF_DISABLENOSCROLL, 0, 9, 10, 3, 0},
         0,
         true},
    };
    for (const Case& c : cases) {
        HWND w = Scrolled(WS_VSCROLL);
        // SetScrollInfo answers the position after clamping, not the one asked for.
        EXPECT_EQ(SetScrollInfo(w, SB_VERT, &c.info, TRUE), c.pos) << c.what;
        EXPECT_EQ(GetScrollPos(w, SB_VERT), c.pos) << c.what;
        EXPECT_EQ((GetWindowLongA(w, GWL_STYLE) & WS_VSCROLL) != 0, c.shown) << c.what;
        SCROLLINFO back{sizeof(SCROLLINFO), SIF_ALL, 0, 0, 0, 0, 0};
        EXPECT_TRUE(GetScrollInfo(w, SB_VERT, &back));
        // The range reads back as it was set even when the bar was hidden for having nothing to
        // scroll.
        EXPECT_EQ(back.nMin, c.info.nMin) << c.what;
        EXPECT_EQ(back.nMax, c.info.nMax) << c.what;
        DestroyWindow(w);
    }
}

TEST_F(ScrollBars, RangeAndPositionFunctions) {
    HWND plain = Scrolled(0);
    int low = -1;
    int high = -1;
    // The call succeeds even though the window has no bar; it just reports an empty range.
    EXPECT_TRUE(GetScrollRange(plain, SB_VERT, &low, &high));
    EXPECT_EQ(low, 0);
    EXPECT_EQ(high, 0) << "a window without the bar has none";

    HWND w = Scrolled(WS_VSCROLL);
    EXPECT_TRUE(GetScrollRange(w, SB_VERT, &low, &high));
    EXPECT_EQ(high, 100) << "a standard bar starts with 0 to 100";
    EXPECT_EQ(SetScrollPos(w, SB_VERT, 30, TRUE), 0);
    EXPECT_EQ(SetScrollPos(w, SB_VERT, 40, TRUE), 30) << "answers the previous position";
    // Narrowing the range to 0 to 20 pulls the earlier position of 40 down to 20.
    EXPECT_TRUE(SetScrollRange(w, SB_VERT, 0, 20, TRUE));
    EXPECT_EQ(GetScrollPos(w, SB_VERT), 20) << "kept within the new range";
    // An empty range hides the bar by clearing WS_VSCROLL, and the next non-empty range shows it
    // again.
    EXPECT_TRUE(SetScrollRange(w, SB_VERT, 5, 5, TRUE));
    EXPECT_FALSE(GetWindowLongA(w, GWL_STYLE) & WS_VSCROLL);
    EXPECT_TRUE(SetScrollRange(w, SB_VERT, 0, 50, TRUE));
    EXPECT_TRUE(GetWindowLongA(w, GWL_STYLE) & WS_VSCROLL);
    EXPECT_EQ(GetScrollPos(nullptr, SB_VERT), 0);
    // SB_CTL only applies to a scroll bar control, and this window is not one, so the call fails.
    EXPECT_EQ(SetScrollRange(w, SB_CTL, 0, 10, TRUE), FALSE) << "no scroll bar controls here";
}

TEST_F(ScrollBars, PressingThePartsSendsTheirRequests) {
    HWND w = Scrolled(WS_VSCROLL);
    // Worked: the track runs from 26 to 194, 168 pixels; less the 16-pixel thumb that leaves 152,
    // and position 50 of 100 puts the thumb at 26 + 76 = 102 to 118. So y 110 hits the thumb, y 31
    // is track above it and y 189 is track below it.
    SetScrollPos(w, SB_VERT, 50, TRUE);  // the thumb stands in the middle of the track
    LONG x = kScrolled.right - kBar / 2;
    LONG middle = (kScrolled.top + kScrolled.bottom) / 2;
    struct Case {
        const char* what;
        LONG y;
        std::vector<std::pair<WORD, WORD>> requests;
    };
    const Case cases[] = {
        {"upper arrow", kScrolled.top + 3, {{SB_LINEUP, 0}, {SB_ENDSCROLL, 0}}},
        {"lower arrow", kScrolled.bottom - 3, {{SB_LINEDOWN, 0}, {SB_ENDSCROLL, 0}}},
        {"above the thumb", kScrolled.top + kBar + 5, {{SB_PAGEUP, 0}, {SB_ENDSCROLL, 0}}},
        {"below the thumb", kScrolled.bottom - kBar - 5, {{SB_PAGEDOWN, 0}, {SB_ENDSCROLL, 0}}},
        {"the thumb, not moved", middle, {{SB_THUMBPOSITION, 50}, {SB_ENDSCROLL, 0}}},
    };
    for (const Case& c : cases) {
        // Pumped before the log is cleared, so creation and paint messages from the earlier case
        // are not counted.
        headless::Pump();
        MessageLog().clear();
        headless::Click(POINT{x, c.y});
        headless::Pump();
        headless::AdvanceClock(1000);  // no double-click with the next case
        EXPECT_EQ(Requests(w), c.requests) << c.what;
        // Each press captures the mouse only until its release.
        EXPECT_EQ(GetCapture(), nullptr) << c.what;
    }
}

TEST_F(ScrollBars, TheThumbFollowsThePointer) {
    HWND w = Scrolled(WS_HSCROLL);
    // 100 wide: arrows of 16 each side, a thumb of 16, so 52 pixels for positions 0 to 100.
    LONG y = kScrolled.bottom - kBar / 2;
    // The thumb starts at position 0, covering columns 26 to 42, so x 34 grabs its middle.
    POINT grab{kScrolled.left + kBar + 8, y};
    POINT to{grab.x + 26, y};
    // Two steps of 13 pixels each; 13 * 100 / 52 = 25, then 26 * 100 / 52 = 50, which gives the
    // two tracking requests.
    headless::Drag(grab, to, 2);
    headless::Pump();
    auto requests = Requests(w, WM_HSCROLL);
    std::vector<std::pair<WORD, WORD>> expected{
        {SB_THUMBTRACK, 25}, {SB_THUMBTRACK, 50}, {SB_THUMBPOSITION, 50}, {SB_ENDSCROLL, 0}};
    EXPECT_EQ(requests, expected);
    EXPECT_EQ(GetScrollPos(w, SB_HORZ), 0) << "the window sets the position, not the bar";

    // Dragged past the end, the thumb stops there.
    MessageLog().clear();
    // One step far beyond the right arrow; the thumb is held at the end of the track, so tracking
    // reports 100.
    headless::Drag(grab, POINT{kScrolled.right + 50, y}, 1);
    headless::Pump();
    EXPECT_EQ(Requests(w, WM_HSCROLL).back(), (std::pair<WORD, WORD>{SB_ENDSCROLL, 0}));
    EXPECT_EQ(Requests(w, WM_HSCROLL).front(), (std::pair<WORD, WORD>{SB_THUMBTRACK, 100}));
}

TEST_F(ScrollBars, HoldingAnArrowRepeatsUntilReleased) {
    HWND w = Scrolled(WS_VSCROLL);
    headless::Pump();
    MessageLog().clear();
    POINT arrow{kScrolled.right - kBar / 2, kScrolled.bottom - kBar / 2};
    std::uint64_t start = headless::Now();
    COLORREF whileHeld = 0;
    // The hook runs whenever the pump has nothing left to do. Once a virtual second has passed it
    // samples the lower arrow's top-left corner while it is still held, releases the button and
    // then removes itself so it fires only once.
    headless::SetIdleHook([&] {
        if (headless::Now() >= start + 1000) {
            whileHeld = ColorAt(kScrolled.right - kBar, kScrolled.bottom - kBar);
            headless::Release();
            headless::SetIdleHook(nullptr);
        }
    });
    // Caps virtual time at five seconds, so a release that never comes stops the pump instead of
    // letting it repeat forever.
    headless::Driver().SetTimeLimit(start + 5000);
    headless::MoveMouse(arrow);
    headless::Press();
    headless::Pump();
    // At once, then after 350 ms and every 50 ms up to the release at one second.
    std::vector<std::pair<WORD, WORD>> expected(15, {SB_LINEDOWN, 0});
    expected.emplace_back(SB_ENDSCROLL, 0);
    EXPECT_EQ(Requests(w), expected);
    EXPECT_EQ(whileHeld, GetSysColor(COLOR_3DSHADOW)) << "the arrow is drawn pushed in";
    EXPECT_EQ(ColorAt(kScrolled.right - kBar + 1, kScrolled.bottom - kBar + 1),
              GetSysColor(COLOR_3DHILIGHT))
        << "and raised again";
}

TEST_F(ScrollBars, ClassicLook) {
    HWND w = Scrolled(WS_VSCROLL);
    // Position 0 puts the thumb right under the upper arrow, rows 26 to 42.
    SetScrollPos(w, SB_VERT, 0, TRUE);
    HWND idle = MakeChild(parent_, RECT{150, 10, 250, 210}, 2, WS_VSCROLL);
    // A page of 10 over the range 0 to 9 leaves nothing to scroll; SIF_DISABLENOSCROLL keeps the
    // bar shown, but disabled.
    SCROLLINFO none{sizeof(SCROLLINFO), SIF_ALL | SIF_DISABLENOSCROLL, 0, 9, 10, 0, 0};
    SetScrollInfo(idle, SB_VERT, &none, TRUE);
    headless::Pump();
    LONG left = kScrolled.right - kBar;
    LONG top = kScrolled.top;
    // The upper arrow: a raised grey button with a black arrow in its middle.
    EXPECT_EQ(ColorAt(left + 1, top + 1), GetSysColor(COLOR_3DHILIGHT));
    EXPECT_EQ(ColorAt(left + kBar - 1, top + kBar - 1), GetSysColor(COLOR_3DDKSHADOW));
    EXPECT_EQ(ColorAt(left + 3, top + 3), GetSysColor(COLOR_3DFACE));
    EXPECT_EQ(ColorAt(left + 7, top + 8), GetSysColor(COLOR_BTNTEXT));
    // The thumb at the top of the track, raised; below it the track, dithered.
    EXPECT_EQ(ColorAt(left + 1, top + kBar + 1), GetSysColor(COLOR_3DHILIGHT));
    EXPECT_EQ(ColorAt(left + kBar - 1, top + 2 * kBar - 1), GetSysColor(COLOR_3DDKSHADOW));
    // Two neighbouring pixels at y 58, in the track below the thumb: a dither alternates highlight
    // and face, so they differ.
    COLORREF a = ColorAt(left + 6, top + 3 * kBar);
    COLORREF b = ColorAt(left + 7, top + 3 * kBar);
    EXPECT_NE(a, b);
    EXPECT_TRUE(a == GetSysColor(COLOR_3DHILIGHT) || a == GetSysColor(COLOR_3DFACE));
    EXPECT_TRUE(b == GetSysColor(COLOR_3DHILIGHT) || b == GetSysColor(COLOR_3DFACE));
    // With nothing to scroll: etched grey arrows and no thumb, the track dithered throughout.
    LONG idleLeft = 250 - kBar;
    EXPECT_EQ(ColorAt(idleLeft + 7, top + 8), GetSysColor(COLOR_3DSHADOW));
    EXPECT_NE(ColorAt(idleLeft + 6, top + kBar + 1), ColorAt(idleLeft + 7, top + kBar + 1));
    // Makes the output folder first; create_directories does nothing if it already exists.
    std::filesystem::create_directories(BOXPEEK_SCREENSHOT_DIR);
    EXPECT_TRUE(
        headless::ScreenshotWindow(parent_, std::string(BOXPEEK_SCREENSHOT_DIR) + "/bars.png"));
}

}  // namespace
