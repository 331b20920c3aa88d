// Painting plumbing: one WM_PAINT for all that was invalidated, erasing with the class brush,
// and what a window's drawing may touch. Pixels are read off the composed headless screen.
#include "platform/display/headless/headless_screen.h"
#include "platform/gdi/gdi.h"
#include "tests/platform/user/window_test_support.h"

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 128, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kYellow = RGB(255, 255, 0);

// Screen pixels are compared with PixelFromColorRef of a colour, not with a COLORREF directly.
std::uint32_t Pixel(LONG x, LONG y) {
    return headless::ScreenPixel(POINT{x, y});
}

// A new brush is made for each fill and deleted right after FillRect.
void Fill(HDC dc, RECT r, COLORREF color) {
    HBRUSH brush = CreateSolidBrush(color);
    FillRect(dc, &r, brush);
    DeleteObject(brush);
}

// Windows whose user data holds a colour plus one paint their whole client area in it, and
// remember the last paint's rectangle and erase flag.
RECT g_lastPaint;
BOOL g_lastErase;

// BeginPaint supplies the update bounds and the erase flag, which are kept for the tests, and
// EndPaint closes the paint. With no colour stored, nothing is drawn and the background shows.
bool PaintInUserColor(HWND w, UINT m, WPARAM, LPARAM, LRESULT& r) {
    if (m != WM_PAINT) {
        return false;
    }
    PAINTSTRUCT ps;
    BeginPaint(w, &ps);
    g_lastPaint = ps.rcPaint;
    g_lastErase = ps.fErase;
    // User data holds the colour plus one, so black, RGB(0, 0, 0), is stored as 1 and is not taken
    // for the unset value 0.
    if (LONG_PTR color = GetWindowLongPtrA(w, GWLP_USERDATA)) {
        RECT client;
        GetClientRect(w, &client);
        Fill(ps.hdc, client, static_cast<COLORREF>(color - 1));
    }
    EndPaint(w, &ps);
    r = 0;
    return true;
}

// Adds one to the colour so that black can be stored; PaintInUserColor takes it off again.
void PaintIn(HWND w, COLORREF color) {
    SetWindowLongPtrA(w, GWLP_USERDATA, static_cast<LONG_PTR>(color) + 1);
}

class Painting : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        SetRecordingOverride(PaintInUserColor);
    }

    // A frameless top-level window at the screen's origin, so client and screen coordinates
    // agree.
    HWND Plain(RECT at, DWORD style = 0) {
        HWND w = CreateWindowExA(0, kRecordingClass, "", WS_POPUP | WS_VISIBLE | style, at.left,
                                 at.top, at.right - at.left, at.bottom - at.top, nullptr, nullptr,
                                 nullptr, nullptr);
        // EXPECT rather than ASSERT, because ASSERT can only be used in a function that returns
        // void.
        EXPECT_NE(w, nullptr);
        return w;
    }

    int Count(HWND w, UINT message) {
        int n = 0;
        for (const Received& r : MessageLog()) {
            // The comparison adds 1 for each matching message and 0 for any other.
            n += r.window == w && r.message == message;
        }
        return n;
    }
};

TEST_F(Painting, InvalidatedRectanglesMakeOnePaintOfTheirUnion) {
    RegisterRecordingClass();
    HWND w = Plain(RECT{0, 0, 100, 100});
    // Handles the first paint of the new window and clears the log, so only the paint caused by
    // the invalidations is counted.
    headless::Pump();
    MessageLog().clear();
    RECT first{10, 10, 20, 20};
    InvalidateRect(w, &first, FALSE);
    RECT second{30, 5, 40, 15};
    InvalidateRect(w, &second, FALSE);
    RECT outside{150, 150, 160, 160};
    // {10, 10, 20, 20} joined with {30, 5, 40, 15} gives {10, 5, 40, 20}. The third rectangle lies
    // outside the 100 by 100 client area and adds nothing to it.
    InvalidateRect(w, &outside, FALSE);  // outside the client area: nothing
    headless::Pump();
    EXPECT_EQ(Count(w, WM_PAINT), 1);
    EXPECT_EQ(g_lastPaint.left, 10);
    EXPECT_EQ(g_lastPaint.top, 5);
    EXPECT_EQ(g_lastPaint.right, 40);
    EXPECT_EQ(g_lastPaint.bottom, 20);
    // Neither rectangle asked for erasing, so no WM_ERASEBKGND is sent.
    EXPECT_EQ(Count(w, WM_ERASEBKGND), 0);
    headless::Pump();
    // The log is not cleared, so a count still at 1 means the second pump painted nothing.
    EXPECT_EQ(Count(w, WM_PAINT), 1) << "painting validated it";
}

TEST_F(Painting, EraseUsesTheClassBrushOnlyWhereAndWhenAsked) {
    HBRUSH green = CreateSolidBrush(kGreen);
    RegisterRecordingClass(0, green);
    HWND w = Plain(RECT{0, 0, 100, 100});
    // The first paint of a new window erases it with the green class brush.
    headless::Pump();
    EXPECT_EQ(Pixel(50, 50), PixelFromColorRef(kGreen));

    // Drawing through GetDC invalidates nothing; it only sets the red base that erasing must
    // partly cover.
    HDC dc = GetDC(w);
    Fill(dc, RECT{0, 0, 100, 100}, kRed);
    ReleaseDC(w, dc);
    RECT erased{10, 10, 30, 30};
    InvalidateRect(w, &erased, TRUE);
    RECT kept{60, 60, 80, 80};
    InvalidateRect(w, &kept, FALSE);
    headless::Pump();
    EXPECT_EQ(Pixel(10, 10), PixelFromColorRef(kGreen));
    EXPECT_EQ(Pixel(29, 29), PixelFromColorRef(kGreen));
    // Rectangles leave out their right and bottom edges, so (30, 30) lies outside {10, 10, 30,
    // 30}.
    EXPECT_EQ(Pixel(30, 30), PixelFromColorRef(kRed)) << "right and bottom are outside";
    EXPECT_EQ(Pixel(9, 9), PixelFromColorRef(kRed));
    // Erasing was asked for one of the two rectangles; the whole update region is erased then,
    // as on the real platform.
    EXPECT_EQ(Pixel(70, 70), PixelFromColorRef(kGreen));
    // The class brush has already erased the background, so the paint is not asked to erase.
    EXPECT_FALSE(g_lastErase);
}

TEST_F(Painting, SystemColourIndexPlusOneAsClassBrush) {
    // A system colour index plus one is accepted as a class brush. The plus one keeps index 0 from
    // looking like a null brush.
    RegisterRecordingClass(0, reinterpret_cast<HBRUSH>(static_cast<ULONG_PTR>(COLOR_BTNFACE + 1)));
    Plain(RECT{0, 0, 40, 40});
    headless::Pump();
    EXPECT_EQ(Pixel(20, 20), PixelFromColorRef(GetSysColor(COLOR_BTNFACE)));
}

TEST_F(Painting, WithoutAClassBrushThePaintIsToldToErase) {
    RegisterRecordingClass();
    HWND w = Plain(RECT{0, 0, 40, 40});
    headless::Pump();
    InvalidateRect(w, nullptr, TRUE);
    headless::Pump();
    // With no class brush nothing erases the background, so fErase tells the paint handler to do
    // it.
    EXPECT_TRUE(g_lastErase);
}

TEST_F(Painting, ParentWithClipChildrenNeverDrawsOverItsChild) {
    RegisterRecordingClass();
    HWND parent = Plain(RECT{0, 0, 100, 100}, WS_CLIPCHILDREN);
    HWND child = MakeChild(parent, RECT{20, 20, 60, 60}, 1);
    PaintIn(parent, kBlue);
    PaintIn(child, kYellow);
    headless::Pump();
    HDC dc = GetDC(parent);
    // With WS_CLIPCHILDREN the parent's DC leaves out the child's area, which keeps the yellow the
    // child painted. (60, 60) is just past the child's {20, 20, 60, 60}.
    Fill(dc, RECT{0, 0, 100, 100}, kRed);
    ReleaseDC(parent, dc);
    EXPECT_EQ(Pixel(19, 19), PixelFromColorRef(kRed));
    EXPECT_EQ(Pixel(20, 20), PixelFromColorRef(kYellow));
    EXPECT_EQ(Pixel(59, 59), PixelFromColorRef(kYellow));
    EXPECT_EQ(Pixel(60, 60), PixelFromColorRef(kRed));
}

TEST_F(Painting, ParentWithoutClipChildrenPaintsFirstAndTheChildAfterIt) {
    RegisterRecordingClass();
    HWND parent = Plain(RECT{0, 0, 100, 100});
    HWND child = MakeChild(parent, RECT{20, 20, 60, 60}, 1);
    PaintIn(parent, kBlue);
    PaintIn(child, kYellow);
    headless::Pump();
    MessageLog().clear();
    InvalidateRect(parent, nullptr, TRUE);
    headless::Pump();
    EXPECT_EQ(MessagesOf(nullptr, {WM_NCPAINT, WM_ERASEBKGND}),
              (std::vector<std::string>{"WM_PAINT", "WM_PAINT"}));
    // The parent's WM_PAINT comes before the child's, so the child's yellow ends up on top of the
    // parent's blue.
    EXPECT_EQ(MessageLog().front().window, parent);
    EXPECT_EQ(Pixel(10, 10), PixelFromColorRef(kBlue));
    EXPECT_EQ(Pixel(40, 40), PixelFromColorRef(kYellow));
}

TEST_F(Painting, ChildDrawingIsClippedToItsParentsClientArea) {
    RegisterRecordingClass();
    HWND parent = Plain(RECT{0, 0, 100, 100});
    HWND inner = MakeChild(parent, RECT{10, 10, 50, 50}, 1);
    // The child covers screen 30..90, but inner ends at screen 50.
    HWND child = MakeChild(inner, RECT{20, 20, 80, 80}, 2);  // reaches past inner
    PaintIn(parent, kBlue);
    headless::Pump();
    HDC dc = GetDC(child);
    // Filling the child's whole client area reaches screen 30..90, but it is clipped to inner's
    // 10..50. (49, 49) turns red, (50, 50) stays blue, and (30, 55) is inside the child's x range
    // but below inner, so it stays blue.
    Fill(dc, RECT{0, 0, 60, 60}, kRed);
    ReleaseDC(child, dc);
    EXPECT_EQ(Pixel(49, 49), PixelFromColorRef(kRed));
    EXPECT_EQ(Pixel(50, 50), PixelFromColorRef(kBlue));
    EXPECT_EQ(Pixel(30, 55), PixelFromColorRef(kBlue));
}

TEST_F(Painting, ClipSiblingsKeepsAWindowOutOfTheSiblingAboveIt) {
    RegisterRecordingClass();
    HWND parent = Plain(RECT{0, 0, 100, 100});
    HWND above = MakeChild(parent, RECT{0, 0, 50, 50}, 1);
    // clipped overlaps above at screen 25..50. unclipped covers x 25..75 and y 0..20, which
    // reaches into above as well.
    HWND clipped = MakeChild(parent, RECT{25, 25, 75, 75}, 2, WS_CLIPSIBLINGS);
    HWND unclipped = MakeChild(parent, RECT{25, 0, 75, 20}, 3);
    PaintIn(above, kYellow);
    headless::Pump();
    // Each fill covers the window's own client area: clipped reaches screen 25..75, and unclipped
    // is cut to its 50 by 20.
    for (HWND w : {clipped, unclipped}) {
        HDC dc = GetDC(w);
        Fill(dc, RECT{0, 0, 50, 50}, kRed);
        ReleaseDC(w, dc);
    }
    // (30, 30) is where above and clipped overlap. (60, 60) is clipped's alone. (30, 10) is where
    // unclipped overlaps above.
    EXPECT_EQ(Pixel(30, 30), PixelFromColorRef(kYellow)) << "WS_CLIPSIBLINGS";
    EXPECT_EQ(Pixel(60, 60), PixelFromColorRef(kRed));
    EXPECT_EQ(Pixel(30, 10), PixelFromColorRef(kRed)) << "no WS_CLIPSIBLINGS: drawn over";
}

TEST_F(Painting, PaintDrawsOnlyInsideTheUpdateRegion) {
    RegisterRecordingClass();
    HWND w = Plain(RECT{0, 0, 100, 100});
    PaintIn(w, kBlue);
    headless::Pump();
    PaintIn(w, kRed);
    RECT a{10, 10, 20, 20};
    RECT b{50, 50, 60, 60};
    // The update region is two separate squares, and BeginPaint clips to the region itself, not to
    // its bounds {10, 10, 60, 60}.
    InvalidateRect(w, &a, FALSE);
    InvalidateRect(w, &b, FALSE);
    headless::Pump();
    EXPECT_EQ(Pixel(15, 15), PixelFromColorRef(kRed));
    EXPECT_EQ(Pixel(55, 55), PixelFromColorRef(kRed));
    EXPECT_EQ(Pixel(35, 35), PixelFromColorRef(kBlue)) << "inside the bounds, outside the region";
    // (20, 20) is just past a's right and bottom edges.
    EXPECT_EQ(Pixel(20, 20), PixelFromColorRef(kBlue));
}

TEST_F(Painting, UpdateWindowPaintsNowAndValidateRectCancels) {
    RegisterRecordingClass();
    HWND w = Plain(RECT{0, 0, 50, 50});
    headless::Pump();
    MessageLog().clear();
    InvalidateRect(w, nullptr, FALSE);
    // UpdateWindow paints at once, with no pump.
    UpdateWindow(w);
    EXPECT_EQ(Count(w, WM_PAINT), 1);
    InvalidateRect(w, nullptr, FALSE);
    // ValidateRect empties the update region, so GetUpdateRect reports nothing and the pump that
    // follows adds no second paint.
    ValidateRect(w, nullptr);
    RECT update;
    EXPECT_FALSE(GetUpdateRect(w, &update, FALSE));
    headless::Pump();
    EXPECT_EQ(Count(w, WM_PAINT), 1);
}

TEST_F(Painting, HiddenWindowsWaitToPaintUntilShown) {
    RegisterRecordingClass();
    // Created without WS_VISIBLE, the window gets no paint until it is shown.
    HWND w = CreateWindowExA(0, kRecordingClass, "", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr,
                             nullptr, nullptr);
    headless::Pump();
    EXPECT_EQ(Count(w, WM_PAINT), 0);
    // SW_SHOWNA shows the window without activating it. One paint follows.
    ShowWindow(w, SW_SHOWNA);
    headless::Pump();
    EXPECT_EQ(Count(w, WM_PAINT), 1);
}

TEST_F(Painting, SetRedrawFalseHoldsPaintingBack) {
    RegisterRecordingClass();
    HWND top = Plain(RECT{0, 0, 100, 100});
    HWND list = MakeChild(top, RECT{0, 0, 50, 50}, 1);
    headless::Pump();
    MessageLog().clear();
    // With redraw off, the invalidation produces no paint.
    SendMessageA(list, WM_SETREDRAW, FALSE, 0);
    InvalidateRect(list, nullptr, TRUE);
    headless::Pump();
    EXPECT_EQ(Count(list, WM_PAINT), 0);
    SendMessageA(list, WM_SETREDRAW, TRUE, 0);
    // Turning redraw back on leaves the list visible, so the next invalidation paints it exactly
    // once.
    EXPECT_TRUE(IsWindowVisible(list));
    InvalidateRect(list, nullptr, TRUE);
    headless::Pump();
    EXPECT_EQ(Count(list, WM_PAINT), 1);
}

}  // namespace
