// The custom-control stand-ins: push buttons that show the usual caption of their id, picture
// buttons that show the bitmaps above their id, the frames and lines of "BorShade", and the
// classes that are standard controls under the custom names.
#include <vector>

#include "platform/display/headless/headless_input.h"
#include "platform/display/headless/headless_screen.h"
#include "platform/gdi/gdi.h"
#include "platform/user/bwcc/custom_controls.h"
#include "platform/user/controls/button_styles.h"
#include "tests/platform/dialogs/dialog_test_support.h"
#include "tests/platform/dialogs/picture_resources.h"

namespace {

// The style shared by every item under test: a shown child window, so it is painted and its pixels
// can be read back.
constexpr DWORD kVisible = WS_CHILD | WS_VISIBLE;

// Reads the whole client area row by row into one vector, so that two controls of the same size
// can be compared pixel for pixel with a single equality check.
std::vector<COLORREF> Pixels(HWND window) {
    RECT r;
    GetClientRect(window, &r);
    HDC dc = GetDC(window);
    std::vector<COLORREF> pixels;
    for (int y = 0; y < r.bottom; ++y) {
        for (int x = 0; x < r.right; ++x) {
            pixels.push_back(GetPixel(dc, x, y));
        }
    }
    ReleaseDC(window, dc);
    return pixels;
}

// Reads one pixel through a device context of its own, which is released before the colour is
// returned.
COLORREF PixelOf(HWND window, int x, int y) {
    HDC dc = GetDC(window);
    COLORREF pixel = GetPixel(dc, x, y);
    ReleaseDC(window, dc);
    return pixel;
}

// Registers the custom classes before each test, and stops the test at once if registration
// answers FALSE.
class CustomControls : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        ASSERT_TRUE(RegisterCustomControls());
    }

    // A dialog of the custom class whose first item, a stand-in edit, keeps the focus away
    // from the controls under test.
    HWND MakeDialog(std::vector<DialogItemTemplate> items) {
        items_ = {DialogItemTemplate{.className = kStubEdit,
                                     .id = 99,
                                     .rect = {0, 0, 4, 4},
                                     .style = kVisible | WS_TABSTOP}};
        items_.insert(items_.end(), items.begin(), items.end());
        dialog_ = DialogTemplate{.style = WS_POPUP | WS_VISIBLE | WS_CAPTION | DS_SETFONT,
                                 .rect = {0, 0, 200, 120},
                                 .caption = "Custom",
                                 .className = "bordlg",
                                 .font = {8, "MS Sans Serif"},
                                 .items = items_};
        // The dialog is modeless and uses the recording procedure; PumpDialog lets it paint before
        // any pixel is read.
        HWND dialog =
            CreateDialogIndirectParamA(nullptr, &dialog_, nullptr, RecordingDialogProc, 0);
        PumpDialog(dialog);
        return dialog;
    }

    std::vector<DialogItemTemplate> items_;
    DialogTemplate dialog_{};
};

// An id and the caption a button of that id is expected to show when it has no text of its own.
struct CaptionCase {
    int id;
    const char* caption;
};

// Each id gets three buttons of the same size: one with no text, one with the expected caption,
// and one with other text. For example, for IDOK the untitled button must paint exactly like the
// one captioned "OK" and unlike "Other", while its window text stays empty.
TEST_F(CustomControls, AButtonWithoutTextShowsTheUsualCaptionOfItsId) {
    const CaptionCase cases[] = {
        {IDOK, "OK"}, {IDCANCEL, "Cancel"}, {998, "&Help"}, {IDYES, "&Yes"}, {IDNO, "&No"}};
    for (const CaptionCase& c : cases) {
        HWND dialog = MakeDialog({
            {.className = "BorBtn", .id = c.id, .rect = {10, 10, 37, 25}, .style = kVisible},
            {.className = "BorBtn",
             .id = c.id,
             .text = c.caption,
             .rect = {60, 10, 37, 25},
             .style = kVisible},
            {.className = "BorBtn",
             .id = c.id,
             .text = "Other",
             .rect = {110, 10, 37, 25},
             .style = kVisible},
        });
        ASSERT_NE(dialog, nullptr);
        std::vector<HWND> buttons;
        // All three buttons share one id, so GetDlgItem cannot pick them out; the walk goes from
        // the edit 99 to each later sibling in creation order.
        for (HWND child = GetWindow(GetDlgItem(dialog, 99), GW_HWNDNEXT); child;
             child = GetWindow(child, GW_HWNDNEXT)) {
            buttons.push_back(child);
        }
        // Exactly the three buttons follow the edit; anything else would mean the pixel
        // comparisons below compare the wrong windows.
        ASSERT_EQ(buttons.size(), 3u);
        EXPECT_EQ(headless::WindowText(buttons[0]), "") << "the text itself stays empty";
        EXPECT_EQ(Pixels(buttons[0]), Pixels(buttons[1])) << c.caption;
        EXPECT_NE(Pixels(buttons[0]), Pixels(buttons[2])) << c.caption;
        DestroyWindow(dialog);
    }
}

TEST_F(CustomControls, APictureButtonShowsTheBitmapsAboveItsId) {
    // Supplies the bitmaps that this test expects for id 450 (1450 plain, 2450 focused). Id 451
    // gets none, so it falls back to the push-button look.
    RegisterPictureResources();
    HWND dialog = MakeDialog({
        {.className = "BorBtn",
         .id = 450,
         .text = "Button",
         .rect = {10, 10, 38, 41},
         .style = kVisible | WS_TABSTOP | BBS_BITMAP},
        {.className = "BorBtn",
         .id = 451,
         .text = "Button",
         .rect = {60, 10, 38, 41},
         .style = kVisible | WS_TABSTOP | BBS_BITMAP},
    });
    ASSERT_NE(dialog, nullptr);
    HWND picture = GetDlgItem(dialog, 450);
    RECT r;
    GetClientRect(picture, &r);
    // The picture is centred; its face shows just inside its corner.
    POINT face{(r.right - kPictureSize) / 2 + 2, (r.bottom - kPictureSize) / 2 + 2};
    EXPECT_EQ(PixelOf(picture, face.x, face.y), RGB(0x00, 0x80, 0x80))
        << "bitmap 1450 while it is neither pressed nor focused";
    // With lParam TRUE, WM_NEXTDLGCTL gives the focus to the control in wParam rather than to the
    // next one. The pump lets the button repaint in its focused look.
    SendMessageA(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(picture), TRUE);
    PumpDialog(dialog);
    EXPECT_EQ(PixelOf(picture, face.x, face.y), RGB(0xFF, 0x80, 0x00))
        << "bitmap 2450 while it has the focus";
    // Without bitmaps of its own, a picture button is drawn as a push button with its text.
    HWND plain = GetDlgItem(dialog, 451);
    // Pixel (5,5) of the button without bitmaps must show the plain 3D face colour.
    EXPECT_EQ(PixelOf(plain, 5, 5), GetSysColor(COLOR_3DFACE));
}

// One BorShade style with the system colour indices expected on its two edges. frame selects the
// corner checks; otherwise vertical selects a pair of columns and, when false, a pair of rows.
struct ShadeCase {
    DWORD kind;
    bool vertical;  // a line down rather than across, or a frame (checked at its corners)
    bool frame;
    int first;   // the colour of the top (left) edge
    int second;  // the colour of the bottom (right) edge, or of the line's second pixel
};

TEST_F(CustomControls, ShadesDrawTheirEdgesAndLeaveTheirInsideToTheControlsInIt) {
    // Dips show shadow then highlight, and bumps show the reverse. A recessed group has shadow at
    // its top-left corner, while a raised group has highlight there.
    const ShadeCase cases[] = {
        {BSS_GROUP, false, true, COLOR_3DSHADOW, COLOR_3DHILIGHT},   // recessed
        {BSS_RGROUP, false, true, COLOR_3DHILIGHT, COLOR_3DSHADOW},  // raised
        {BSS_HDIP, false, false, COLOR_3DSHADOW, COLOR_3DHILIGHT},
        {BSS_HBUMP, false, false, COLOR_3DHILIGHT, COLOR_3DSHADOW},
        {BSS_VDIP, true, false, COLOR_3DSHADOW, COLOR_3DHILIGHT},
        {BSS_VBUMP, true, false, COLOR_3DHILIGHT, COLOR_3DSHADOW},
    };
    for (const ShadeCase& c : cases) {
        // The edit comes first, so it lies above the frame drawn around it.
        HWND dialog = MakeDialog({
            {.className = kStubEdit, .id = 20, .rect = {20, 20, 40, 20}, .style = kVisible},
            {.className = "BorShade",
             .id = 21,
             .rect = {10, 10, 60, 40},
             .style = kVisible | c.kind},
        });
        ASSERT_NE(dialog, nullptr);
        HWND shade = GetDlgItem(dialog, 21);
        RECT r;
        GetClientRect(shade, &r);
        // A frame is checked at its top-left and bottom-right pixels. A line is checked at its
        // first two columns (vertical) or first two rows (horizontal), halfway along its length.
        if (c.frame) {
            EXPECT_EQ(PixelOf(shade, 0, 0), GetSysColor(c.first)) << c.kind;
            EXPECT_EQ(PixelOf(shade, r.right - 1, r.bottom - 1), GetSysColor(c.second)) << c.kind;
        } else if (c.vertical) {
            EXPECT_EQ(PixelOf(shade, 0, r.bottom / 2), GetSysColor(c.first)) << c.kind;
            EXPECT_EQ(PixelOf(shade, 1, r.bottom / 2), GetSysColor(c.second)) << c.kind;
        } else {
            EXPECT_EQ(PixelOf(shade, r.right / 2, 0), GetSysColor(c.first)) << c.kind;
            EXPECT_EQ(PixelOf(shade, r.right / 2, 1), GetSysColor(c.second)) << c.kind;
        }
        // The edit lies inside the shade's rectangle; its pixel (5,5) must still be the window
        // colour, so the shade paints its edges and leaves the edit's area alone.
        EXPECT_EQ(PixelOf(GetDlgItem(dialog, 20), 5, 5), GetSysColor(COLOR_WINDOW))
            << "the edit inside is not painted over";
        DestroyWindow(dialog);
    }
}

TEST_F(CustomControls, ACaptionedFrameDrawsItsTextInItsTopEdge) {
    HWND dialog = MakeDialog({
        {.className = "BorShade",
         .id = 21,
         .text = "Polling",
         .rect = {10, 10, 120, 26},
         .style = kVisible | BSS_CAPTION | BSS_GROUP},
        {.className = "BorShade",
         .id = 22,
         .rect = {10, 50, 120, 26},
         .style = kVisible | BSS_CAPTION | BSS_GROUP},
    });
    ASSERT_NE(dialog, nullptr);
    // Counts pixels in the top half whose channels sum below 240 (an average under 80), which is
    // dark enough for text but not for the edge colours. Four pixels are skipped at each side so
    // the frame's side edges are left out.
    auto textPixels = [](HWND shade) {
        RECT r;
        GetClientRect(shade, &r);
        int dark = 0;
        for (int y = 0; y < r.bottom / 2; ++y) {
            for (int x = 4; x < r.right - 4; ++x) {
                COLORREF p = PixelOf(shade, x, y);
                dark += GetRValue(p) + GetGValue(p) + GetBValue(p) < 3 * 80;  // text, not edge
            }
        }
        return dark;
    };
    // More than 20 dark pixels count as drawn caption text. The untitled frame must have none, yet
    // it still draws its shadow-coloured top-left corner.
    EXPECT_GT(textPixels(GetDlgItem(dialog, 21)), 20);
    EXPECT_EQ(textPixels(GetDlgItem(dialog, 22)), 0) << "without text, the frame alone";
    EXPECT_EQ(PixelOf(GetDlgItem(dialog, 22), 0, 0), GetSysColor(COLOR_3DSHADOW));
}

TEST_F(CustomControls, CheckBoxesAndTextsAreStandardControlsUnderTheirOwnNames) {
    HWND dialog = MakeDialog({
        {.className = "BorCheck",
         .id = 102,
         .text = "Pop-up Notification",
         .rect = {8, 19, 73, 10},
         .style = kVisible | WS_TABSTOP | BS_AUTOCHECKBOX},
        {.className = "BorStatic",
         .id = 103,
         .text = "Every",
         .rect = {8, 52, 19, 8},
         .style = kVisible},
    });
    ASSERT_NE(dialog, nullptr);
    char name[32];
    // The class names must read back as registered, even though the controls act as a standard
    // check box and a standard static text.
    GetClassNameA(GetDlgItem(dialog, 102), name, sizeof name);
    EXPECT_STREQ(name, "BorCheck");
    GetClassNameA(GetDlgItem(dialog, 103), name, sizeof name);
    EXPECT_STREQ(name, "BorStatic");
    EXPECT_EQ(IsDlgButtonChecked(dialog, 102), BST_UNCHECKED);
    RECT box;
    GetWindowRect(GetDlgItem(dialog, 102), &box);
    // Clicks 4 pixels inside the left edge at mid-height, over the check square. The auto check
    // box toggles itself and notifies the dialog, which records exactly one command, 102.
    headless::Click(POINT{box.left + 4, (box.top + box.bottom) / 2});
    PumpDialog(dialog);
    EXPECT_EQ(IsDlgButtonChecked(dialog, 102), BST_CHECKED);
    EXPECT_EQ(Commands(), std::vector<int>{102});
}

TEST_F(CustomControls, RegisteringAgainKeepsTheClassesAndAResetNeedsItAgain) {
    // SetUp has already registered the classes once, and this second call must still answer TRUE.
    EXPECT_TRUE(RegisterCustomControls());
    WNDCLASSA c;
    EXPECT_TRUE(GetClassInfoA(nullptr, "BorShade", &c));
    // After ResetPlatform, BorShade is no longer known until registration runs again. After that,
    // each of the seven names is found.
    headless::ResetPlatform();
    EXPECT_FALSE(GetClassInfoA(nullptr, "BorShade", &c));
    EXPECT_TRUE(RegisterCustomControls());
    for (const char* name :
         {"bordlg", "BorDlg_Gray", "BorBtn", "BorCheck", "BorRadio", "BorShade", "BorStatic"}) {
        EXPECT_TRUE(GetClassInfoA(nullptr, name, &c)) << name;
    }
}

}  // namespace
