// Dialog units: template rectangles scale with the template font's base units, a quarter of its
// average character width across and an eighth of its height down, rounded to the nearest.
#include "platform/user/dialog_units.h"
#include "platform/gdi/gdi.h"
#include "tests/platform/dialogs/dialog_test_support.h"

namespace {

// One conversion: a rectangle in dialog units, the font's base units as width and height, and the
// expected pixel rectangle.
struct UnitCase {
    DialogRect units;
    SIZE base;
    RECT pixels;
};

TEST(DialogUnits, ConvertWithTheBaseUnitsRoundingHalvesAwayFromZero) {
    // Right and bottom are the rounded left or top plus the separately rounded width or height; in
    // the second row this gives 14 + 236 = 250, not round(166 * 6 / 4) = 249.
    const UnitCase cases[] = {
        {{0, 0, 4, 8}, {6, 13}, {0, 0, 6, 13}},           // one character cell
        {{9, 17, 157, 12}, {6, 13}, {14, 28, 250, 48}},   // 13.5 -> 14, 27.625 -> 28, 235.5 -> 236
        {{184, 8, 37, 25}, {6, 13}, {276, 13, 332, 54}},  // 55.5 -> 56, 40.625 -> 41
        {{-3, -5, 2, 3}, {6, 13}, {-5, -8, -2, -3}},      // -4.5 -> -5, -8.125 -> -8
        {{175, 0, 1, 107}, {7, 14}, {306, 0, 308, 187}},  // 306.25 -> 306, 1.75 -> 2
        {{10, 21, 189, 124}, {8, 16}, {20, 42, 398, 290}},  // the system font's units
    };
    for (const UnitCase& c : cases) {
        RECT r = DialogUnitsToPixels(c.units, c.base);
        // Each check streams the input coordinate so a failing row and axis can be told apart.
        EXPECT_EQ(r.left, c.pixels.left) << c.units.x;
        EXPECT_EQ(r.top, c.pixels.top) << c.units.y;
        EXPECT_EQ(r.right, c.pixels.right) << c.units.cx;
        EXPECT_EQ(r.bottom, c.pixels.bottom) << c.units.cy;
    }
}

constexpr DialogItemTemplate kItems[] = {
    {.className = kStubEdit, .id = 101, .rect = {9, 17, 157, 12}, .style = kChildVisible},
    {.className = kStubButton, .id = IDOK, .rect = {184, 8, 37, 25}, .style = kChildVisible | 1},
};

// Every case gets the same rectangle, caption and items; only the extra style and the font vary,
// so DS_SETFONT alone decides whether the font applies.
DialogTemplate WithFont(DWORD style, DialogFont font) {
    return DialogTemplate{.style = WS_POPUP | WS_CAPTION | style,
                          .rect = {7, 21, 229, 106},
                          .caption = "Units",
                          .font = font,
                          .items = kItems};
}

// Gives the window's outer rectangle in the parent's client coordinates, mapping both corners at
// once from the screen (nullptr) to the parent.
RECT ClientRectOf(HWND window, HWND parent) {
    RECT r;
    GetWindowRect(window, &r);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

struct FontCase {
    DWORD style;
    DialogFont font;
    LONG expectedHeight;  // of the font the items get; 0: the system font, no WM_SETFONT
};

TEST_F(DialogTest, ItemsAndClientAreaScaleWithTheTemplateFont) {
    // -11 comes from 8 * 96 / 72 = 10.67 rounded to 11, and 10 points gives 13.33 rounded to 13;
    // the negative sign asks for character height.
    const FontCase cases[] = {
        {DS_SETFONT, {8, "MS Sans Serif"}, -11},  // 8 points at 96 dots per inch
        {DS_SETFONT, {10, "MS Sans Serif"}, -13},
        {0, {8, "MS Sans Serif"}, 0},  // without DS_SETFONT the template's font is not used
    };
    for (const FontCase& c : cases) {
        DialogTemplate t = WithFont(c.style, c.font);
        HWND dialog = CreateDialogIndirectParamA(nullptr, &t, nullptr, RecordingDialogProc, 0);
        ASSERT_NE(dialog, nullptr);
        auto font = reinterpret_cast<HFONT>(SendMessageA(dialog, WM_GETFONT, 0, 0));
        SIZE base = FontBaseUnits(font);
        if (c.expectedHeight == 0) {
            // With no font the dialog uses the system font, so its base units must equal
            // GetDialogBaseUnits, with the width in the low word and the height in the high word.
            EXPECT_EQ(font, nullptr);
            EXPECT_EQ(MAKELONG(static_cast<WORD>(base.cx), static_cast<WORD>(base.cy)),
                      GetDialogBaseUnits());
        } else {
            LOGFONTA description{};
            ASSERT_NE(GetObjectA(font, sizeof description, &description), 0);
            EXPECT_EQ(description.lfHeight, c.expectedHeight);
            EXPECT_STREQ(description.lfFaceName, c.font.face);
        }
        // What MapDialogRect says, the items and the client area all agree.
        RECT mapped{184, 8, 184 + 37, 8 + 25};
        // MapDialogRect must use the same base units that WM_GETFONT's font measures to.
        ASSERT_TRUE(MapDialogRect(dialog, &mapped));
        RECT expected = DialogUnitsToPixels(kItems[1].rect, base);
        EXPECT_EQ(mapped.left, expected.left);
        EXPECT_EQ(mapped.top, expected.top);
        RECT button = ClientRectOf(GetDlgItem(dialog, IDOK), dialog);
        EXPECT_EQ(button.left, expected.left);
        EXPECT_EQ(button.right, expected.right);
        EXPECT_EQ(button.bottom, expected.bottom);
        RECT client;
        GetClientRect(dialog, &client);
        // The template's size is the client area, not the outer window, so caption and frame add
        // to it.
        RECT size = DialogUnitsToPixels(DialogRect{0, 0, 229, 106}, base);
        EXPECT_EQ(client.right, size.right);
        EXPECT_EQ(client.bottom, size.bottom);
        // The dialog is destroyed each round so the next case starts without the earlier dialog.
        DestroyWindow(dialog);
    }
}

TEST_F(DialogTest, TheFontBaseUnitsGrowWithTheFont) {
    DialogTemplate small = WithFont(DS_SETFONT, {8, "MS Sans Serif"});
    DialogTemplate large = WithFont(DS_SETFONT, {12, "MS Sans Serif"});
    HFONT smallFont = CreateTemplateFont(small.style, small.font);
    HFONT largeFont = CreateTemplateFont(large.style, large.font);
    SIZE a = FontBaseUnits(smallFont);
    SIZE b = FontBaseUnits(largeFont);
    // An 8-point sans face is about 6 by 13 pixels a character cell.
    EXPECT_GE(a.cx, 5);
    EXPECT_LE(a.cx, 7);
    EXPECT_GE(a.cy, 12);
    EXPECT_LE(a.cy, 15);
    // The sizes must be strictly greater on both axes: a 12-point cell must be both wider and
    // taller than the 8-point one.
    EXPECT_GT(b.cx, a.cx);
    EXPECT_GT(b.cy, a.cy);
    DeleteObject(smallFont);
    DeleteObject(largeFont);
}

TEST_F(DialogTest, APopupCountsFromItsOwnersClientAreaAndStaysOnTheScreen) {
    HWND owner = CreateWindowExA(0, kStubLabel, "Owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 50,
                                 400, 300, nullptr, nullptr, nullptr, nullptr);
    DialogTemplate t = WithFont(DS_SETFONT, {8, "MS Sans Serif"});
    HWND dialog = CreateDialogIndirectParamA(nullptr, &t, owner, RecordingDialogProc, 0);
    ASSERT_NE(dialog, nullptr);
    // A popup's template x and y count from the owner's client origin, so the expected corner is
    // ClientToScreen of (0, 0) plus the converted rect.
    POINT origin{0, 0};
    ClientToScreen(owner, &origin);
    RECT at;
    GetWindowRect(dialog, &at);
    RECT position = DialogUnitsToPixels(
        t.rect, FontBaseUnits(reinterpret_cast<HFONT>(SendMessageA(dialog, WM_GETFONT, 0, 0))));
    EXPECT_EQ(at.left, origin.x + position.left);
    EXPECT_EQ(at.top, origin.y + position.top);

    // With the owner at 900, 700, the dialog would run off the screen, so it must be moved left
    // and up until its right and bottom edges are exactly 1024 and 768.
    MoveWindow(owner, 900, 700, 400, 300, TRUE);
    HWND pushed = CreateDialogIndirectParamA(nullptr, &t, owner, RecordingDialogProc, 0);
    GetWindowRect(pushed, &at);
    EXPECT_EQ(at.right, 1024) << "moved back from the screen's right edge";
    EXPECT_EQ(at.bottom, 768);
}

TEST_F(DialogTest, AChildDialogSitsInItsParentsClientArea) {
    HWND frame = CreateWindowExA(0, kStubLabel, "Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 50,
                                 500, 400, nullptr, nullptr, nullptr, nullptr);
    DialogTemplate t = WithFont(DS_SETFONT, {8, "MS Sans Serif"});
    // WS_CHILD instead of WS_POPUP makes frame the dialog's parent rather than its owner.
    t.style = WS_CHILD | WS_VISIBLE | DS_SETFONT;
    t.rect = {0, 0, 210, 115};
    t.className = nullptr;
    HWND client = CreateDialogIndirectParamA(nullptr, &t, frame, RecordingDialogProc, 0);
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(GetParent(client), frame);
    EXPECT_TRUE(IsWindowVisible(client));
    // Creating a child dialog modelessly must leave its parent enabled.
    EXPECT_TRUE(IsWindowEnabled(frame));
    RECT r = ClientRectOf(client, frame);
    // A template x and y of 0, 0 put the dialog at the parent's client origin.
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.top, 0);
}

}  // namespace
