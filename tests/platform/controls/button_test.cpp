// The BUTTON class: clicks by mouse and keyboard, check boxes and radio groups, the dialog
// codes that let a dialog find its default button, and how the kinds are drawn.
#include "platform/user/controls/button_styles.h"
#include "platform/user/controls/static_styles.h"
#include "platform/user/owner_draw.h"
#include "tests/platform/controls/control_test_support.h"

namespace {

using headless::MoveMouse;
using headless::Press;
using headless::Release;

// 75 by 23 pixels; several tests also read pixels at its corners with PixelAt.
constexpr RECT kButtonRect{20, 20, 95, 43};

// Uses ControlTest's parent window and message log; it adds no state of its own.
class Button : public ControlTest {};

TEST_F(Button, ClickIsPressAndReleaseInside) {
    HWND button = Make("BUTTON", "OK", BS_PUSHBUTTON, kButtonRect);
    POINT inside = CentreOf(button);
    POINT outside{kButtonRect.right + 30, inside.y};
    struct Case {
        const char* what;
        std::vector<POINT> path;  // press at the first point, move along, release at the last
        int clicks;
    };
    // Only the points of press and release matter: leaving and coming back before the release
    // still clicks, and a press that starts outside never clicks.
    const Case cases[] = {
        {"press and release inside", {inside}, 1},
        {"released outside", {inside, outside}, 0},
        {"out and back in before the release", {inside, outside, inside}, 1},
        {"pressed outside, released inside", {outside, inside}, 0},
    };
    for (const Case& c : cases) {
        // Clears the log before each case, so CountOf sees only this case's notifications and not
        // those of earlier rows.
        Settle();
        MoveMouse(c.path.front());
        Press();
        for (size_t i = 1; i < c.path.size(); ++i) {
            MoveMouse(c.path[i]);
        }
        Release();
        headless::Pump();
        EXPECT_EQ(CountOf(button, BN_CLICKED), c.clicks) << c.what;
        // Every case, including those that end outside, must release the capture and the pushed
        // state, so the next case starts from a released button.
        EXPECT_EQ(GetCapture(), nullptr) << c.what;
        EXPECT_EQ(SendMessageA(button, BM_GETSTATE, 0, 0) & BST_PUSHED, 0) << c.what;
    }
}

TEST_F(Button, LooksPushedOnlyWhileThePointerIsOverIt) {
    HWND button = Make("BUTTON", "OK", BS_PUSHBUTTON, kButtonRect);
    MoveMouse(CentreOf(button));
    Press();
    headless::Pump();
    EXPECT_EQ(GetFocus(), button);
    EXPECT_EQ(GetCapture(), button);
    // Pressing alone already gives focus, capture and the pushed state, before any release.
    EXPECT_NE(SendMessageA(button, BM_GETSTATE, 0, 0) & BST_PUSHED, 0);
    // Pushed in: the top-left corner inside the black ring is dark grey, not white.
    EXPECT_EQ(PixelAt(POINT{kButtonRect.left + 1, kButtonRect.top + 1}),
              GetSysColor(COLOR_3DSHADOW));
    // The capture keeps mouse moves going to the button off its area; moving away lets it out
    // again.
    MoveMouse(POINT{kButtonRect.right + 30, kButtonRect.top});
    headless::Pump();
    EXPECT_EQ(SendMessageA(button, BM_GETSTATE, 0, 0) & BST_PUSHED, 0);
    // Raised again: the outer top-left corner shows the highlight colour once more.
    EXPECT_EQ(PixelAt(POINT{kButtonRect.left, kButtonRect.top}), GetSysColor(COLOR_3DHILIGHT));
    Release();
    headless::Pump();
}

TEST_F(Button, SpaceClicksOnItsReleaseOnce) {
    HWND button = Make("BUTTON", "OK", BS_PUSHBUTTON, kButtonRect);
    SetFocus(button);
    Settle();
    headless::KeyDown(VK_SPACE);
    // The second KeyDown acts as the key's auto-repeat; exactly one click is expected after KeyUp,
    // so repeats must not add clicks.
    headless::KeyDown(VK_SPACE);  // held: the key repeats
    headless::Pump();
    EXPECT_NE(SendMessageA(button, BM_GETSTATE, 0, 0) & BST_PUSHED, 0);
    EXPECT_EQ(CountOf(button, BN_CLICKED), 0) << "not before the release";
    headless::KeyUp(VK_SPACE);
    headless::Pump();
    EXPECT_EQ(CountOf(button, BN_CLICKED), 1);
    EXPECT_EQ(SendMessageA(button, BM_GETSTATE, 0, 0) & BST_PUSHED, 0);
}

TEST_F(Button, SpaceReleasedAfterTheFocusMovedIsNoClick) {
    HWND first = Make("BUTTON", "One", BS_PUSHBUTTON, kButtonRect, 1);
    HWND second = Make("BUTTON", "Two", BS_PUSHBUTTON, RECT{20, 60, 95, 83}, 2);
    SetFocus(first);
    Settle();
    headless::KeyDown(VK_SPACE);
    headless::Pump();
    // The focus moves between key down and key up. A whole BM_GETSTATE of 0 on the first button
    // means it is neither pushed, checked nor focused.
    SetFocus(second);
    headless::KeyUp(VK_SPACE);
    headless::Pump();
    EXPECT_EQ(CountOf(first, BN_CLICKED), 0);
    EXPECT_EQ(CountOf(second, BN_CLICKED), 0);
    EXPECT_EQ(SendMessageA(first, BM_GETSTATE, 0, 0), 0);
}

TEST_F(Button, ChecksFollowTheKindOfButton) {
    struct Case {
        DWORD style;
        std::vector<LRESULT> afterEachClick;
    };
    // Each row lists BM_GETCHECK after successive clicks: the automatic three-state kind cycles
    // checked, indeterminate, unchecked; an automatic radio button stays checked; a plain
    // BS_CHECKBOX never changes its own check.
    const Case cases[] = {
        {BS_AUTOCHECKBOX, {BST_CHECKED, BST_UNCHECKED, BST_CHECKED}},
        {BS_CHECKBOX, {BST_UNCHECKED, BST_UNCHECKED}},  // only tells the parent
        {BS_AUTO3STATE, {BST_CHECKED, BST_INDETERMINATE, BST_UNCHECKED}},
        {BS_AUTORADIOBUTTON, {BST_CHECKED, BST_CHECKED}},
        {BS_PUSHBUTTON, {BST_UNCHECKED}},
    };
    for (const Case& c : cases) {
        HWND button = Make("BUTTON", "Choice", c.style, RECT{20, 100, 200, 116});
        Settle();
        for (size_t i = 0; i < c.afterEachClick.size(); ++i) {
            headless::Click(CentreOf(button));
            headless::Pump();
            EXPECT_EQ(SendMessageA(button, BM_GETCHECK, 0, 0), c.afterEachClick[i])
                << "style " << c.style << " click " << i + 1;
        }
        // Every click notifies, whether or not the check changed.
        EXPECT_EQ(CountOf(button, BN_CLICKED), static_cast<int>(c.afterEachClick.size()));
        // Destroyed, so the next row's button at the same place receives the clicks.
        DestroyWindow(button);
    }
}

TEST_F(Button, SetCheckIsWhatTheKindCanShow) {
    struct Case {
        DWORD style;
        WPARAM set;
        LRESULT shown;
    };
    // BM_SETCHECK keeps only what the kind can show: a two-state box turns indeterminate into
    // checked, any nonzero value checks an automatic box, and push buttons and group boxes stay
    // unchecked.
    const Case cases[] = {
        {BS_CHECKBOX, BST_CHECKED, BST_CHECKED},
        {BS_CHECKBOX, BST_INDETERMINATE, BST_CHECKED},  // two states only
        {BS_3STATE, BST_INDETERMINATE, BST_INDETERMINATE},
        {BS_AUTOCHECKBOX, 7, BST_CHECKED},  // any other value checks
        {BS_PUSHBUTTON, BST_CHECKED, BST_UNCHECKED},
        {BS_GROUPBOX, BST_CHECKED, BST_UNCHECKED},
    };
    for (const Case& c : cases) {
        HWND button = Make("BUTTON", "", c.style, kButtonRect);
        SendMessageA(button, BM_SETCHECK, c.set, 0);
        EXPECT_EQ(SendMessageA(button, BM_GETCHECK, 0, 0), c.shown) << c.style << " " << c.set;
        // The low two bits of BM_GETSTATE carry the same check value.
        EXPECT_EQ(SendMessageA(button, BM_GETSTATE, 0, 0) & 3, c.shown);
        DestroyWindow(button);
    }
}

TEST_F(Button, AutomaticRadioButtonClearsOnlyItsOwnGroup) {
    HWND a = Make("BUTTON", "A", BS_AUTORADIOBUTTON | WS_GROUP, RECT{20, 20, 120, 36}, 1);
    HWND b = Make("BUTTON", "B", BS_AUTORADIOBUTTON, RECT{20, 40, 120, 56}, 2);
    HWND c = Make("BUTTON", "C", BS_AUTORADIOBUTTON, RECT{20, 60, 120, 76}, 3);
    // D begins a new group because of WS_GROUP, so the group of A ends just before it.
    HWND other = Make("BUTTON", "D", BS_AUTORADIOBUTTON | WS_GROUP, RECT{20, 80, 120, 96}, 4);
    SendMessageA(a, BM_SETCHECK, BST_CHECKED, 0);
    SendMessageA(other, BM_SETCHECK, BST_CHECKED, 0);
    Settle();
    headless::Click(CentreOf(c));
    headless::Pump();
    EXPECT_EQ(SendMessageA(a, BM_GETCHECK, 0, 0), BST_UNCHECKED);
    EXPECT_EQ(SendMessageA(b, BM_GETCHECK, 0, 0), BST_UNCHECKED);
    EXPECT_EQ(SendMessageA(c, BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(SendMessageA(other, BM_GETCHECK, 0, 0), BST_CHECKED) << "another group";
}

TEST_F(Button, DisabledButtonIgnoresMouseKeysAndClickMessages) {
    HWND button = Make("BUTTON", "Check", BS_AUTOCHECKBOX | WS_DISABLED, kButtonRect);
    Settle();
    headless::Click(CentreOf(button));
    headless::Pump();
    // The BM_CLICK message is ignored too while the button is disabled.
    SendMessageA(button, BM_CLICK, 0, 0);
    SetFocus(button);
    headless::Key(VK_SPACE);
    headless::Pump();
    EXPECT_EQ(CountOf(button, BN_CLICKED), 0);
    EXPECT_EQ(SendMessageA(button, BM_GETCHECK, 0, 0), BST_UNCHECKED);
    EXPECT_NE(GetCapture(), button);
}

TEST_F(Button, ClickMessageClicksAnEnabledButton) {
    HWND button = Make("BUTTON", "Check", BS_AUTOCHECKBOX, kButtonRect);
    Settle();
    SendMessageA(button, BM_CLICK, 0, 0);
    // Exactly one notification: BM_CLICK produces BN_CLICKED and nothing else, such as focus
    // notifications.
    EXPECT_EQ(Notifications(button), std::vector<WORD>{BN_CLICKED});
    EXPECT_EQ(SendMessageA(button, BM_GETCHECK, 0, 0), BST_CHECKED);
}

TEST_F(Button, DialogCodesTellTheKinds) {
    struct Case {
        DWORD style;
        LRESULT code;
    };
    const Case cases[] = {
        {BS_PUSHBUTTON, DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON},
        {BS_DEFPUSHBUTTON, DLGC_BUTTON | DLGC_DEFPUSHBUTTON},
        {BS_CHECKBOX, DLGC_BUTTON},
        {BS_AUTOCHECKBOX, DLGC_BUTTON},
        {BS_RADIOBUTTON, DLGC_BUTTON | DLGC_RADIOBUTTON},
        {BS_AUTORADIOBUTTON, DLGC_BUTTON | DLGC_RADIOBUTTON},
        {BS_GROUPBOX, DLGC_STATIC},
    };
    for (const Case& c : cases) {
        // Lower-case "button" must create the same class.
        HWND button = Make("button", "", c.style, kButtonRect);  // class names without case
        EXPECT_EQ(SendMessageA(button, WM_GETDLGCODE, 0, 0), c.code) << c.style;
        DestroyWindow(button);
    }
}

TEST_F(Button, SetStyleMakesTheDefaultButtonWithItsBlackFrame) {
    HWND button = Make("BUTTON", "OK", BS_PUSHBUTTON | WS_TABSTOP, kButtonRect);
    POINT corner{kButtonRect.left, kButtonRect.top};
    headless::Pump();
    EXPECT_EQ(PixelAt(corner), GetSysColor(COLOR_3DHILIGHT));

    // TRUE asks for a redraw, so the frame is checked after the next pump.
    SendMessageA(button, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
    headless::Pump();
    EXPECT_EQ(PixelAt(corner), GetSysColor(COLOR_WINDOWFRAME));
    // With the black frame on the outermost ring, the highlight moves one pixel inwards.
    EXPECT_EQ(PixelAt(POINT{corner.x + 1, corner.y + 1}), GetSysColor(COLOR_3DHILIGHT));
    EXPECT_EQ(SendMessageA(button, WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_DEFPUSHBUTTON);
    // Only the button kind in the low word changes; WS_CHILD and WS_VISIBLE from Make and the
    // test's WS_TABSTOP remain.
    EXPECT_EQ(static_cast<DWORD>(GetWindowLongA(button, GWL_STYLE)),
              WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON)
        << "the high word stays";

    // Back to a plain push button, the black frame goes away.
    SendMessageA(button, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
    headless::Pump();
    EXPECT_EQ(PixelAt(corner), GetSysColor(COLOR_3DHILIGHT));
}

TEST_F(Button, ImageTakesTheCaptionsPlaceAndMovesWhenPushed) {
    constexpr COLORREF kRed = RGB(255, 0, 0);
    HWND button = Make("BUTTON", "", BS_PUSHBUTTON | BS_BITMAP, kButtonRect);
    HBITMAP bitmap = SolidBitmap(9, 9, kRed);
    SendMessageA(button, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap));
    EXPECT_EQ(SendMessageA(button, BM_GETIMAGE, IMAGE_BITMAP, 0),
              reinterpret_cast<LRESULT>(bitmap));
    headless::Pump();
    POINT centre = CentreOf(button);
    // Nine pixels each way, centre - 4 up to but excluding centre + 5, so 9 × 9 = 81 pixels for
    // the 9 by 9 bitmap.
    RECT picture{centre.x - 4, centre.y - 4, centre.x + 5, centre.y + 5};
    // Taken now, before the push, over the face three pixels in from each edge; only the 81 red
    // pixels may differ from the face colour.
    Ink red = InkIn(RECT{kButtonRect.left + 3, kButtonRect.top + 3, kButtonRect.right - 3,
                         kButtonRect.bottom - 3},
                    GetSysColor(COLOR_3DFACE));
    EXPECT_EQ(CountColor(picture, kRed), 81) << "centred";
    SendMessageA(button, BM_SETSTATE, TRUE, 0);
    headless::Pump();
    // Pushed, the same 81 red pixels must lie one pixel further right and down.
    OffsetRect(&picture, 1, 1);
    EXPECT_EQ(CountColor(picture, kRed), 81) << "a pixel down and right";
    EXPECT_EQ(red.count, 81) << "nothing else drawn inside";
}

// The last WM_DRAWITEM the parent got and how many came; each case resets the count.
DRAWITEMSTRUCT g_drawn{};
int g_drawCount = 0;

// Copies the DRAWITEMSTRUCT so the test can read it after Pump returns; returning true with result
// TRUE answers the message, and false leaves other messages to the usual handling.
bool KeepDrawItem(HWND, UINT message, WPARAM, LPARAM lParam, LRESULT& result) {
    if (message != WM_DRAWITEM) {
        return false;
    }
    g_drawn = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
    ++g_drawCount;
    result = TRUE;
    return true;
}

TEST_F(Button, OwnerDrawnButtonIsDrawnByItsParentWithItsState) {
    // Set before Make, so draws from the button's first appearance are seen too.
    SetRecordingOverride(KeepDrawItem);
    HWND button = Make("BUTTON", "", BS_OWNERDRAW, kButtonRect, 7);
    struct Case {
        const char* what;
        void (*change)(HWND);
        UINT state;
    };
    // The changes build up on one button: the push from the second row is still on when focus
    // comes, hence SELECTED plus FOCUS.
    const Case cases[] = {
        {"plain", [](HWND) {}, 0},
        {"pushed", [](HWND b) { SendMessageA(b, BM_SETSTATE, TRUE, 0); }, ODS_SELECTED},
        {"focused", [](HWND b) { SetFocus(b); }, ODS_SELECTED | ODS_FOCUS},
        // Losing the focus lets the button out.
        {"disabled", [](HWND b) { EnableWindow(b, FALSE); }, ODS_DISABLED},
    };
    for (const Case& c : cases) {
        c.change(button);
        // Reset before the pump, so ASSERT_GT proves a draw happened after this change.
        g_drawCount = 0;
        headless::Pump();
        ASSERT_GT(g_drawCount, 0) << c.what;
        EXPECT_EQ(g_drawn.CtlType, ODT_BUTTON) << c.what;
        EXPECT_EQ(g_drawn.CtlID, 7u) << c.what;
        EXPECT_EQ(g_drawn.itemAction, ODA_DRAWENTIRE) << c.what;
        EXPECT_EQ(g_drawn.itemState, c.state) << c.what;
        EXPECT_EQ(g_drawn.hwndItem, button) << c.what;
        // rcItem is in the button's own coordinates, so its right edge equals the width, 75.
        EXPECT_EQ(g_drawn.rcItem.right, kButtonRect.right - kButtonRect.left) << c.what;
    }
    // An owner-drawn button reports plain DLGC_BUTTON, not as a push button.
    EXPECT_EQ(SendMessageA(button, WM_GETDLGCODE, 0, 0), DLGC_BUTTON);
}

TEST_F(Button, GroupBoxLetsTheMouseThrough) {
    HWND box = Make("BUTTON", "Group", BS_GROUPBOX, RECT{10, 10, 300, 200}, 1);
    HWND inside = Make("BUTTON", "Inside", BS_PUSHBUTTON, RECT{40, 40, 120, 63}, 2);
    Settle();
    // The point lies inside the group box but outside the inner button.
    headless::Click(POINT{200, 150});
    headless::Pump();
    EXPECT_EQ(Notifications(box), std::vector<WORD>{});
    // Hit testing passes through the group box to the parent, while the button inside it is still
    // found.
    EXPECT_EQ(WindowFromPoint(POINT{200, 150}), parent_);
    EXPECT_EQ(WindowFromPoint(CentreOf(inside)), inside);
}

}  // namespace
