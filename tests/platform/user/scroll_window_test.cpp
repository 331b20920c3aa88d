// Scrolling a window's contents: the pixels that stay in view move, only what comes into view
// (or came from where nothing could be seen) waits for a paint, and paint that was already
// waiting moves along.
#include "platform/user/scroll_window.h"
#include "platform/display/headless/headless_screen.h"
#include "platform/gdi/gdi.h"
#include "tests/platform/user/window_test_support.h"

namespace {

constexpr int kWidth = 60;
constexpr int kHeight = 100;

// Row y of a striped window shows the colour of its ten-pixel band.
COLORREF BandColor(int y) {
    return RGB(static_cast<BYTE>(20 * (y / 10)), 0, 200);
}

bool PaintBands(HWND w, UINT m, WPARAM, LPARAM, LRESULT& r) {
    if (m != WM_PAINT) {
        return false;
    }
    PAINTSTRUCT ps;
    BeginPaint(w, &ps);
    for (int band = 0; band < kHeight; band += 10) {
        HBRUSH brush = CreateSolidBrush(BandColor(band));
        RECT row{0, band, kWidth, band + 10};
        FillRect(ps.hdc, &row, brush);
        DeleteObject(brush);
    }
    EndPaint(w, &ps);
    r = 0;
    return true;
}

COLORREF ColorAt(LONG x, LONG y) {
    std::uint32_t rgb = headless::ScreenPixel(POINT{x, y});
    return RGB(static_cast<BYTE>(rgb >> 16), static_cast<BYTE>(rgb >> 8), static_cast<BYTE>(rgb));
}

class ScrollWindow : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        RegisterRecordingClass();
        SetRecordingOverride(PaintBands);
        // Frameless at the screen's origin: client and screen coordinates agree.
        window_ = MakeTopLevel("Bands", RECT{0, 0, kWidth, kHeight}, WS_POPUP);
        headless::Pump();
    }

    std::vector<RECT> Pending() const {
        RECT bounds{0, 0, 0, 0};
        GetUpdateRect(window_, &bounds, FALSE);
        return IsRectEmpty(&bounds) ? std::vector<RECT>{} : std::vector<RECT>{bounds};
    }

    HWND window_ = nullptr;
};

TEST_F(ScrollWindow, MovesThePixelsAndLeavesOnlyTheNewStripToPaint) {
    struct Case {
        const char* what;
        int dy;
        RECT exposed;
        LONG probe;    // a row to look at before painting again
        int cameFrom;  // the row whose band it shows now
    };
    const Case cases[] = {
        {"up by 20", -20, RECT{0, kHeight - 20, kWidth, kHeight}, 5, 25},
        {"down by 30", 30, RECT{0, 0, kWidth, 30}, 95, 65},
    };
    for (const Case& c : cases) {
        RECT update{};
        EXPECT_EQ(
            ScrollWindowEx(window_, 0, c.dy, nullptr, nullptr, nullptr, &update, SW_INVALIDATE),
            SIMPLEREGION)
            << c.what;
        EXPECT_TRUE(EqualRect(&update, &c.exposed)) << c.what;
        ASSERT_EQ(Pending().size(), 1u) << c.what;
        EXPECT_TRUE(EqualRect(&Pending()[0], &c.exposed)) << c.what;
        headless::Pump();  // presents the moved pixels (and paints the strip again)
        EXPECT_EQ(ColorAt(30, c.probe), BandColor(c.cameFrom)) << c.what;
        RECT all{0, 0, kWidth, kHeight};
        InvalidateRect(window_, &all, FALSE);
        headless::Pump();
    }
}

TEST_F(ScrollWindow, WaitingPaintMovesWithThePixels) {
    RECT waiting{0, 50, kWidth, 60};
    InvalidateRect(window_, &waiting, FALSE);
    RECT scroll{0, 0, kWidth, 80};  // the bottom 20 rows stay where they are
    RECT update{};
    ScrollWindowEx(window_, 0, -20, &scroll, nullptr, nullptr, &update, SW_INVALIDATE);
    EXPECT_EQ(update.top, 60);
    EXPECT_EQ(update.bottom, 80);
    RECT bounds{};
    GetUpdateRect(window_, &bounds, FALSE);
    EXPECT_EQ(bounds.top, 30) << "the waiting rows moved up with their pixels";
    EXPECT_EQ(bounds.bottom, 80);
    ValidateRect(window_, nullptr);
    RECT below{0, 80, kWidth, 100};
    ScrollWindowEx(window_, 0, 5, &below, &below, nullptr, &update, 0);
    EXPECT_FALSE(GetUpdateRect(window_, &bounds, FALSE)) << "nothing asked to be invalidated";
    EXPECT_EQ(update.top, 80);
    EXPECT_EQ(update.bottom, 85);
}

TEST_F(ScrollWindow, WhatCameFromUnderASiblingIsPaintedAgain) {
    DestroyWindow(window_);
    SetRecordingOverride(nullptr);
    HWND parent = MakeTopLevel("Parent", RECT{0, 0, 200, 200}, WS_POPUP);
    HWND cover = MakeChild(parent, RECT{0, 0, 100, 20}, 2, WS_CLIPSIBLINGS);
    HWND scrolled = MakeChild(parent, RECT{0, 0, 100, 100}, 1, WS_CLIPSIBLINGS);
    SetWindowPos(cover, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    headless::Pump();
    // The cover hides rows 0 to 20; scrolling down by 10 brings what was under it to rows 10
    // to 30, which must be drawn, besides the new strip at the top.
    RECT update{};
    ScrollWindowEx(scrolled, 0, 10, nullptr, nullptr, nullptr, &update, SW_INVALIDATE);
    EXPECT_EQ(update.top, 0);
    EXPECT_EQ(update.bottom, 30);
}

}  // namespace
