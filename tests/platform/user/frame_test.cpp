// The frame the layer draws around top-level windows: its colours, what each part of it is for
// the mouse, and what pressing it does.
#include "platform/display/headless/headless_input.h"
#include "platform/display/headless/headless_screen.h"
#include "platform/gdi/gdi.h"
#include "tests/platform/user/window_test_support.h"

namespace {

std::uint32_t Sys(int color) {
    // Gives the screen pixel value a system colour is drawn with, for comparison with ScreenPixel.
    return PixelFromColorRef(GetSysColor(color));
}

LRESULT HitAt(HWND w, POINT screen) {
    // WM_NCHITTEST takes screen coordinates packed into lParam with x in the low word. The WORD
    // casts keep the low 16 bits of each coordinate.
    return SendMessageA(w, WM_NCHITTEST, 0,
                        MAKELPARAM(static_cast<WORD>(screen.x), static_cast<WORD>(screen.y)));
}

class Frame : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // COLOR_WINDOW + 1 is the system-colour brush form, so the client area is painted in
        // COLOR_WINDOW.
        RegisterRecordingClass(0,
                               reinterpret_cast<HBRUSH>(static_cast<ULONG_PTR>(COLOR_WINDOW + 1)));
    }

    // A sizable window with all caption boxes at (100, 100), 300 x 200.
    HWND Sizable(DWORD style = WS_OVERLAPPEDWINDOW, HMENU menu = nullptr) {
        // WS_VISIBLE is always added. The fixed position and size give the rectangle
        // (100,100)-(400,300) that the pixel and hit-test coordinates below assume.
        return CreateWindowExA(0, kRecordingClass, "Frame", style | WS_VISIBLE, 100, 100, 300, 200,
                               nullptr, menu, nullptr, nullptr);
    }
};

TEST_F(Frame, ClassicColoursForTheActiveAndTheInactiveWindow) {
    HWND w = Sizable();
    headless::Pump();
    struct Case {
        POINT at;
        int color;
        const char* part;
    };
    // From x=100 the left side is a 1-pixel outer edge, a 1-pixel inner edge, then the sizing
    // border; x=399 and x=398 mirror this on the right. y=110 lies in the caption and y=122 on the
    // line just under it.
    const Case cases[] = {
        {{100, 150}, COLOR_3DLIGHT, "outer edge, left"},
        {{101, 150}, COLOR_3DHILIGHT, "inner edge, left"},
        {{102, 150}, COLOR_ACTIVEBORDER, "sizing border"},
        {{399, 150}, COLOR_3DDKSHADOW, "outer edge, right"},
        {{398, 150}, COLOR_3DSHADOW, "inner edge, right"},
        {{200, 110}, COLOR_ACTIVECAPTION, "caption"},
        {{200, 122}, COLOR_3DFACE, "line under the caption"},
        {{200, 150}, COLOR_WINDOW, "client area"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(headless::ScreenPixel(c.at), Sys(c.color)) << c.part;
    }
    EXPECT_EQ(GetSysColor(COLOR_ACTIVECAPTION), RGB(0, 0, 128)) << "navy";

    // Opening another top-level window takes activation away, so w's caption is redrawn in the
    // inactive colour.
    MakeTopLevel("Other", RECT{600, 100, 700, 200});
    headless::Pump();
    EXPECT_EQ(GetActiveWindow() == w, false);
    EXPECT_EQ(headless::ScreenPixel(POINT{200, 110}), Sys(COLOR_INACTIVECAPTION));
}

TEST_F(Frame, EachPartAnswersItsHitTestCode) {
    // A menu handle of 1 makes the frame reserve a menu bar row (123 to 141), which is what puts
    // HTMENU at y=130.
    HWND w = Sizable(WS_OVERLAPPEDWINDOW, reinterpret_cast<HMENU>(static_cast<ULONG_PTR>(1)));
    struct Case {
        POINT at;
        LRESULT hit;
    };
    // Window at 100,100 to 400,300: frame 4, caption 104..122, menu bar 123..141.
    const Case cases[] = {
        {{200, 200}, HTCLIENT},      {{200, 110}, HTCAPTION},    {{110, 112}, HTSYSMENU},
        {{390, 112}, HTCLOSE},       {{368, 112}, HTMAXBUTTON},  {{352, 112}, HTMINBUTTON},
        {{200, 130}, HTMENU},        {{101, 200}, HTLEFT},       {{398, 200}, HTRIGHT},
        {{200, 101}, HTTOP},         {{200, 298}, HTBOTTOM},     {{101, 101}, HTTOPLEFT},
        {{398, 298}, HTBOTTOMRIGHT}, {{110, 298}, HTBOTTOMLEFT}, {{50, 50}, HTNOWHERE},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HitAt(w, c.at), c.hit) << c.at.x << "," << c.at.y;
    }
    // A popup with only WS_BORDER has a thin edge that does not size, so a point on its left edge
    // answers HTBORDER rather than HTLEFT.
    HWND thin = CreateWindowExA(0, kRecordingClass, "", WS_POPUP | WS_BORDER | WS_VISIBLE, 500, 500,
                                50, 50, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(HitAt(thin, POINT{500, 520}), HTBORDER);
}

TEST_F(Frame, CloseBoxClosesOnlyWhenReleasedOnIt) {
    HWND w = Sizable();
    headless::Pump();
    // The press lands on the close box but the release happens elsewhere, so the window must
    // survive.
    headless::MoveMouse(POINT{390, 112});
    headless::Press();
    headless::MoveMouse(POINT{200, 200});
    headless::Release();
    headless::Pump();
    EXPECT_TRUE(IsWindow(w)) << "released away from the box";
    headless::AdvanceClock(1000);  // not a double-click
    MessageLog().clear();
    headless::Click(POINT{390, 112});
    headless::Pump();
    EXPECT_FALSE(IsWindow(w));
    // Hit-test, cursor, capture and mouse-move messages are filtered out. What remains of the
    // click is the non-client button-down, the system command it leads to, then WM_CLOSE.
    auto names = MessagesOf(
        nullptr, {WM_NCHITTEST, WM_SETCURSOR, WM_NCMOUSEMOVE, WM_CAPTURECHANGED, WM_MOUSEMOVE});
    ASSERT_GE(names.size(), 4u);
    EXPECT_EQ(names[0], "WM_NCLBUTTONDOWN");
    EXPECT_EQ(names[1], "WM_SYSCOMMAND");
    EXPECT_EQ(names[2], "WM_CLOSE");
}

TEST_F(Frame, CaptionDragMovesAndBorderDragSizes) {
    HWND w = Sizable();
    headless::Pump();
    // Dragging the caption by (30, 20) moves the window from (100,100) to (130,120) without
    // changing its size.
    headless::Drag(POINT{200, 110}, POINT{230, 130});
    headless::Pump();
    RECT r;
    GetWindowRect(w, &r);
    EXPECT_EQ(r.left, 130);
    EXPECT_EQ(r.top, 120);
    EXPECT_EQ(r.right - r.left, 300);

    // Dragging the right border 50 pixels to the right widens the window from 300 to 350, with the
    // left edge fixed. The client width is 350 less 4 on each side, 342.
    headless::Drag(POINT{r.right - 2, 200}, POINT{r.right + 48, 200});
    headless::Pump();
    GetWindowRect(w, &r);
    EXPECT_EQ(r.right - r.left, 350);
    EXPECT_EQ(r.left, 130);
    RECT client;
    GetClientRect(w, &client);
    EXPECT_EQ(client.right, 342);

    // Dragging the right border past the left edge can only shrink the window to SM_CXMINTRACK.
    headless::Drag(POINT{r.right - 2, 200}, POINT{r.left - 100, 200});
    headless::Pump();
    GetWindowRect(w, &r);
    EXPECT_EQ(r.right - r.left, GetSystemMetrics(SM_CXMINTRACK)) << "not narrower than this";
}

TEST_F(Frame, CaptionBoxesMinimizeAndMaximize) {
    HWND w = Sizable();
    headless::Pump();
    // First the maximize box is clicked. Then a double-click on the maximized caption, now at the
    // top of the screen, restores the window, and the minimize box makes it iconic.
    headless::Click(POINT{368, 112});
    headless::Pump();
    EXPECT_TRUE(IsZoomed(w));
    headless::DoubleClick(POINT{500, 10});  // on the maximized caption
    headless::Pump();
    EXPECT_FALSE(IsZoomed(w));
    headless::Click(POINT{352, 112});
    headless::Pump();
    EXPECT_TRUE(IsIconic(w));

    // Without WS_MAXIMIZEBOX the box is still drawn at 368 but greyed. Neither clicking it nor
    // double-clicking the caption zooms the window.
    HWND noMaximize = Sizable(WS_OVERLAPPEDWINDOW & ~WS_MAXIMIZEBOX);
    headless::Pump();
    headless::Click(POINT{368, 112});
    headless::DoubleClick(POINT{200, 110});
    headless::Pump();
    EXPECT_FALSE(IsZoomed(noMaximize)) << "the greyed box and the caption do nothing";
}

TEST_F(Frame, FrameNeverPaintsOverTheClientArea) {
    HWND w = Sizable();
    headless::Pump();
    // The frame is drawn again on activation changes; the client keeps what the program drew.
    HDC dc = GetDC(w);
    RECT all{-10, -30, 400, 300};
    FillRect(dc, &all, GetSysColorBrush(COLOR_HIGHLIGHT));
    ReleaseDC(w, dc);
    // Deactivating the window redraws its frame. The client's top-left pixel must keep the
    // highlight fill, while the pixel just to its left is frame, now in the inactive border
    // colour.
    MakeTopLevel("Other", RECT{600, 100, 700, 200});
    headless::Pump();
    POINT corner{0, 0};
    ClientToScreen(w, &corner);
    EXPECT_EQ(headless::ScreenPixel(corner), Sys(COLOR_HIGHLIGHT));
    EXPECT_EQ(headless::ScreenPixel(POINT{corner.x - 1, corner.y}), Sys(COLOR_INACTIVEBORDER));
}

}  // namespace
