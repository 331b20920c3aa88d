// The STATIC class: where its text goes, '&' as a mark or as itself, colours from the parent,
// frames and rectangles, and the mouse going through it.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/user/controls/static_styles.h"
#include "tests/platform/controls/control_test_support.h"

namespace {

// A label 200 pixels wide and 16 high. The tests measure text and pixels inside it against the
// parent's face colour.
constexpr RECT kLabel{20, 20, 220, 36};

class Static : public ControlTest {
protected:
    COLORREF Face() const { return GetSysColor(COLOR_3DFACE); }
};

TEST_F(Static, TextSitsWhereTheAlignmentSays) {
    struct Case {
        DWORD style;
        const char* name;
    };
    const Case cases[] = {{SS_LEFT, "left"}, {SS_CENTER, "centre"}, {SS_RIGHT, "right"}};
    for (const Case& c : cases) {
        HWND label = Make("STATIC", "Host Name:", c.style, kLabel);
        headless::Pump();
        // Ink means pixels unlike the face colour. Its bounds give the margins on each side of the
        // text.
        Ink ink = InkIn(kLabel, Face());
        ASSERT_GT(ink.count, 0) << c.name;
        int before = ink.bounds.left - kLabel.left;
        int after = kLabel.right - ink.bounds.right;
        switch (c.style) {
            case SS_LEFT:
                // Left text starts within a pixel of the edge. The short text leaves more than 100
                // of the 200 pixels free on the right; the right case mirrors this with two pixels
                // of slack.
                EXPECT_LE(before, 1) << c.name;
                EXPECT_GT(after, 100) << c.name;
                break;
            case SS_RIGHT:
                EXPECT_LE(after, 2) << c.name;
                EXPECT_GT(before, 100) << c.name;
                break;
            default:
                // Centred text has margins within three pixels of each other, allowing for an odd
                // leftover pixel and glyph bearings.
                EXPECT_NEAR(before, after, 3) << c.name;
                break;
        }
        DestroyWindow(label);
        headless::Pump();
    }
}

// "&x" shows an underlined x as a mnemonic, and the two characters "&x" with SS_NOPREFIX:
// wider ink that reaches no lower than the baseline.
TEST_F(Static, NoPrefixShowsTheAmpersandInsteadOfAnUnderline) {
    Make("STATIC", "&x", SS_LEFT, kLabel, 1);
    RECT plainAt{20, 60, 220, 76};
    Make("STATIC", "&x", SS_LEFT | SS_NOPREFIX, plainAt, 2);
    headless::Pump();
    Ink underlined = InkIn(kLabel, Face());
    Ink shown = InkIn(plainAt, Face());
    ASSERT_GT(underlined.count, 0);
    ASSERT_GT(shown.count, 0);
    int underlinedWidth = underlined.bounds.right - underlined.bounds.left;
    int shownWidth = shown.bounds.right - shown.bounds.left;
    EXPECT_GT(shownWidth, underlinedWidth + 3) << "the '&' takes room of its own";
    // The underline lies below the glyphs' baseline: lower ink than the plain text has.
    EXPECT_GT(underlined.bounds.bottom - kLabel.top, shown.bounds.bottom - plainAt.top);
    // A whole row of the underline is ink across the x.
    int lastRow = underlined.bounds.bottom - 1;
    RECT row{underlined.bounds.left, lastRow, underlined.bounds.right, lastRow + 1};
    // Every pixel in the bottom ink row of the underlined label is ink, so the count equals the
    // ink width. A gap would mean a glyph, not an underline.
    EXPECT_EQ(InkIn(row, Face()).count, underlinedWidth);
}

TEST_F(Static, LeftTextBreaksAtWordsAndNoWordWrapDoesNot) {
    RECT narrow{20, 20, 62, 80};
    HWND wrapped = Make("STATIC", "Every single minute", SS_LEFT, narrow, 1);
    headless::Pump();
    // Both labels use the same rectangle, so the wrapped label's ink is measured before that label
    // is destroyed.
    Ink lines = InkIn(narrow, Face());
    DestroyWindow(wrapped);
    Make("STATIC", "Every single minute", SS_LEFTNOWORDWRAP, narrow, 2);
    headless::Pump();
    Ink line = InkIn(narrow, Face());
    ASSERT_GT(lines.count, 0);
    ASSERT_GT(line.count, 0);
    int lineHeight = line.bounds.bottom - line.bounds.top;
    // "Every single minute" does not fit on one line in 42 pixels. More than two line heights of
    // ink means it broke into three lines.
    EXPECT_GT(lines.bounds.bottom - lines.bounds.top, 2 * lineHeight) << "three lines";
    EXPECT_GE(line.bounds.right, narrow.right - 2) << "one line, cut at the right edge";
}

// The override is a plain function, so the brush made by the test reaches it through this global.
HBRUSH g_labelBrush = nullptr;

// Red text on the brush the test made.
bool ColouredLabels(HWND, UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
    if (message != WM_CTLCOLORSTATIC) {
        return false;
    }
    SetTextColor(reinterpret_cast<HDC>(wParam), RGB(255, 0, 0));
    result = reinterpret_cast<LRESULT>(g_labelBrush);
    return true;
}

TEST_F(Static, ParentChoosesColoursThroughCtlColorStatic) {
    g_labelBrush = CreateSolidBrush(RGB(255, 255, 0));
    SetRecordingOverride(ColouredLabels);
    HWND label = Make("STATIC", "Port:", SS_LEFT, kLabel);
    headless::Pump();
    const Received* asked = nullptr;
    // The last WM_CTLCOLORSTATIC the parent received is kept. Its lParam must be the static asking
    // for colours.
    for (const Received& r : MessageLog()) {
        if (r.message == WM_CTLCOLORSTATIC && r.window == parent_) {
            asked = &r;
        }
    }
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(reinterpret_cast<HWND>(asked->lParam), label);
    // The bottom-right corner lies past the short text, so it shows only the brush's yellow.
    EXPECT_EQ(PixelAt(POINT{kLabel.right - 2, kLabel.bottom - 2}), RGB(255, 255, 0));
    // Glyph edges blend into the yellow; their cores are the red asked for.
    std::vector<COLORREF> pixels = PixelsIn(kLabel);
    // Full red with little green picks the glyph cores. It excludes the yellow background (green
    // 255) and orange blends along the edges.
    EXPECT_GT(std::count_if(pixels.begin(), pixels.end(),
                            [](COLORREF c) { return GetRValue(c) == 255 && GetGValue(c) < 96; }),
              5)
        << "text in the parent's colour";
}

TEST_F(Static, DisabledTextIsEtchedGrey) {
    Make("STATIC", "Minutes", SS_LEFT | WS_DISABLED, kLabel);
    headless::Pump();
    // Dark grey letters over their white shadow, and nothing darker than the grey.
    std::vector<COLORREF> pixels = PixelsIn(kLabel);
    // The darkest channel of a pixel is compared to the red channel of the system greys, treating
    // them as neutral greys.
    auto darkest = [](COLORREF c) { return std::min({GetRValue(c), GetGValue(c), GetBValue(c)}); };
    int grey = GetRValue(GetSysColor(COLOR_3DSHADOW));
    int face = GetRValue(GetSysColor(COLOR_3DFACE));
    auto near = [](COLORREF c, COLORREF wanted) {
        return std::abs(GetRValue(c) - GetRValue(wanted)) <= 24 &&
               std::abs(GetGValue(c) - GetGValue(wanted)) <= 24 &&
               std::abs(GetBValue(c) - GetBValue(wanted)) <= 24;
    };
    // Three checks follow: there must be grey letters within 24 per channel of the shadow colour,
    // and pixels lighter than the face (the white shadow). No pixel may be darker than the shadow
    // grey.
    EXPECT_GT(std::count_if(pixels.begin(), pixels.end(),
                            [&](COLORREF c) { return near(c, GetSysColor(COLOR_3DSHADOW)); }),
              5);
    EXPECT_GT(
        std::count_if(pixels.begin(), pixels.end(), [&](COLORREF c) { return darkest(c) > face; }),
        5);
    EXPECT_EQ(
        std::count_if(pixels.begin(), pixels.end(), [&](COLORREF c) { return darkest(c) < grey; }),
        0);
}

TEST_F(Static, FramesAndRectangles) {
    struct Case {
        DWORD style;
        int edge;    // system colour at the edge
        int inside;  // system colour in the middle (the parent's face for frames)
    };
    const Case cases[] = {
        {SS_BLACKFRAME, COLOR_WINDOWFRAME, COLOR_3DFACE},
        {SS_GRAYFRAME, COLOR_3DSHADOW, COLOR_3DFACE},
        {SS_WHITEFRAME, COLOR_3DHILIGHT, COLOR_3DFACE},
        {SS_BLACKRECT, COLOR_WINDOWFRAME, COLOR_WINDOWFRAME},
        {SS_GRAYRECT, COLOR_3DSHADOW, COLOR_3DSHADOW},
        {SS_WHITERECT, COLOR_3DHILIGHT, COLOR_3DHILIGHT},
        {SS_ETCHEDFRAME, COLOR_3DSHADOW, COLOR_3DFACE},
    };
    RECT at{30, 30, 90, 70};
    for (const Case& c : cases) {
        HWND shape = Make("STATIC", "", c.style, at);
        headless::Pump();
        // The edge is sampled ten pixels down both side columns. An etched frame's outermost right
        // column is its light line, so its dark line is sampled one pixel in.
        EXPECT_EQ(PixelAt(POINT{at.left, at.top + 10}), GetSysColor(c.edge)) << c.style;
        EXPECT_EQ(PixelAt(POINT{at.right - 1 - (c.style == SS_ETCHEDFRAME ? 1 : 0), at.top + 10}),
                  GetSysColor(c.edge))
            << c.style;
        // (50,50) lies well inside the 60 by 40 shape. Frames leave the parent's face showing
        // there; filled rectangles do not.
        EXPECT_EQ(PixelAt(POINT{50, 50}), GetSysColor(c.inside)) << c.style;
        DestroyWindow(shape);
        headless::Pump();
    }
}

TEST_F(Static, PictureSitsAtTheCornerOrInTheMiddle) {
    constexpr COLORREF kRed = RGB(255, 0, 0);
    struct Case {
        DWORD style;
        POINT red;   // screen points that show the picture
        POINT face;  // and one that does not
    };
    RECT at{40, 40, 100, 80};
    // A 16 by 12 bitmap. Without SS_CENTERIMAGE it covers 40–55 by 40–51, so (40,40) is red and
    // (80,60) is face. Centred in the 60 by 40 control it covers 62–77 by 54–65, so the middle
    // (70,60) is red and the corner (40,40) is face.
    const Case cases[] = {
        {SS_BITMAP, {40, 40}, {80, 60}},
        {SS_BITMAP | SS_CENTERIMAGE, {70, 60}, {40, 40}},
    };
    for (const Case& c : cases) {
        HWND picture = Make("STATIC", "", c.style, at);
        HBITMAP bitmap = SolidBitmap(16, 12, kRed);
        // STM_SETIMAGE returns the previous image, which is none for a fresh control.
        EXPECT_EQ(
            SendMessageA(picture, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap)), 0);
        EXPECT_EQ(SendMessageA(picture, STM_GETIMAGE, IMAGE_BITMAP, 0),
                  reinterpret_cast<LRESULT>(bitmap));
        headless::Pump();
        EXPECT_EQ(PixelAt(c.red), kRed) << c.style;
        EXPECT_EQ(PixelAt(c.face), Face()) << c.style;
        DestroyWindow(picture);
        // The control does not delete a bitmap given through STM_SETIMAGE. The test frees it, and
        // only after the window that shows it is gone.
        DeleteObject(bitmap);
        headless::Pump();
    }
}

TEST_F(Static, MouseGoesThroughUnlessItAsksForClicks) {
    HWND quiet = Make("STATIC", "Label", SS_LEFT, kLabel, 1);
    RECT loudAt{20, 60, 220, 76};
    HWND loud = Make("STATIC", "Label", SS_LEFT | SS_NOTIFY, loudAt, 2);
    Settle();
    // A static without SS_NOTIFY answers hit tests as transparent, so the point finds the parent
    // beneath it.
    EXPECT_EQ(WindowFromPoint(CentreOf(quiet)), parent_);
    headless::Click(CentreOf(loud));
    headless::Pump();
    EXPECT_EQ(Notifications(loud), std::vector<WORD>{STN_CLICKED});
    EXPECT_EQ(Notifications(quiet), std::vector<WORD>{});
}

TEST_F(Static, SetTextRedraws) {
    HWND label = Make("STATIC", "", SS_LEFT, kLabel);
    headless::Pump();
    EXPECT_EQ(InkIn(kLabel, Face()).count, 0);
    SetWindowTextA(label, "Checking...");
    headless::Pump();
    EXPECT_GT(InkIn(kLabel, Face()).count, 0);
    EXPECT_EQ(TextOf(label), "Checking...");
    // DLGC_STATIC tells dialog navigation that the control takes no keyboard input.
    EXPECT_EQ(SendMessageA(label, WM_GETDLGCODE, 0, 0), DLGC_STATIC);
}

}  // namespace
