// Pictures of the message boxes and of a dialog with every custom control, written into the
// build tree to be looked at.
#include <functional>
#include <string>

#include "platform/display/headless/headless_input.h"
#include "platform/display/headless/headless_screen.h"
#include "platform/user/bwcc/custom_controls.h"
#include "platform/user/controls/button_styles.h"
#include "platform/user/controls/static_styles.h"
#include "platform/user/message_box.h"
#include "tests/platform/dialogs/dialog_test_support.h"
#include "tests/platform/dialogs/picture_resources.h"

namespace {

class Screenshots : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        // The top-level window here uses the stub label class, and it owns the message boxes.
        owner_ =
            CreateWindowExA(0, kStubLabel, "QUAYLINE-9 Box-Peek", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                            20, 20, 600, 400, nullptr, nullptr, nullptr, nullptr);
    }

    // Shows the box, takes its picture once its loop waits, and closes it with Enter.
    void ShootBox(const std::string& name, HWND owner, const char* text, const char* caption,
                  UINT type) {
        // The lambda is run on the window captioned caption, and Acted tells afterwards whether it
        // ran. Enter presses the box's default button, so MessageBoxA returns.
        ActOnceShown shoot(caption, [&](HWND box) {
            EXPECT_TRUE(headless::ScreenshotWindow(box, ScreenshotPath(name)));
            headless::Key(VK_RETURN);
        });
        MessageBoxA(owner, text, caption, type);
        EXPECT_TRUE(shoot.Acted()) << name;
    }

    HWND owner_ = nullptr;
};

struct BoxShot {
    const char* name;
    const char* text;
    const char* caption;
    UINT type;
};

// Six boxes cover the button sets, the icons and the system-modal flag. MB_DEFBUTTON2 makes the
// second button, No, the default of the yes/no/cancel box.
constexpr BoxShot kBoxes[] = {
    {"box_ok_hand", "Could not connect to the mail host.", "Connect", MB_OK | MB_ICONHAND},
    {"box_yesno_question", "Delete this entry?", "Are you sure?", MB_YESNO | MB_ICONQUESTION},
    {"box_okcancel_exclamation",
     "The First Name Field Is Blank.  You Must Enter Your First Name.\nPress OK to go back.",
     "Data Entry Error!", MB_OKCANCEL | MB_ICONEXCLAMATION},
    {"box_ok_asterisk", "Your bug report has been successfully sent.  Thanks for the feedback.",
     "Bug Report Sent Successful.", MB_OK | MB_ICONASTERISK},
    {"box_yesnocancel_plain", "Save the changes to the mailbox list before closing?", "Save",
     MB_YESNOCANCEL | MB_DEFBUTTON2},
    {"box_ok_systemmodal", "You Have New Mail!", "QUAYLINE-9 Box-Peek", MB_OK | MB_SYSTEMMODAL},
};

TEST_F(Screenshots, MessageBoxesInTheStandardLook) {
    for (const BoxShot& b : kBoxes) {
        ShootBox(std::string("standard_") + b.name, owner_, b.text, b.caption, b.type);
    }
}

TEST_F(Screenshots, MessageBoxesInTheCustomLook) {
    ASSERT_TRUE(RegisterCustomControls());
    // The same boxes are drawn again after the custom classes are registered, under the custom_
    // prefix.
    for (const BoxShot& b : kBoxes) {
        ShootBox(std::string("custom_") + b.name, owner_, b.text, b.caption, b.type);
    }
}

constexpr DWORD kVisible = WS_CHILD | WS_VISIBLE;

// Every custom class in one dialog: two captioned frames holding a check box and an edit, a
// recessed group with a dip and a bump, a raised group with picture button 450, and untitled
// BorBtn buttons of the standard ids (998 disabled). They are split by a vertical dip and a
// vertical bump.
constexpr DialogItemTemplate kEveryControl[] = {
    {.className = "BorShade",
     .text = "Is Mail Waiting?",
     .rect = {5, 6, 124, 26},
     .style = kVisible | WS_GROUP | BSS_CAPTION | BSS_GROUP},
    {.className = "BorCheck",
     .id = 102,
     .text = "Pop-up Notification",
     .rect = {8, 19, 80, 10},
     .style = kVisible | WS_TABSTOP | BS_AUTOCHECKBOX},
    {.className = "BorShade",
     .text = "Polling",
     .rect = {5, 39, 124, 26},
     .style = kVisible | WS_GROUP | BSS_CAPTION | BSS_GROUP},
    {.className = "EDIT",
     .id = 101,
     .text = "60",
     .rect = {30, 50, 21, 12},
     .style = kVisible | WS_BORDER | WS_TABSTOP},
    {.className = "BorStatic", .text = "Every", .rect = {8, 52, 19, 8}, .style = kVisible},
    {.className = "BorStatic", .text = "Minutes", .rect = {54, 52, 29, 8}, .style = kVisible},
    {.className = "BorShade", .rect = {5, 72, 124, 40}, .style = kVisible | BSS_GROUP},
    {.className = "BorStatic",
     .text = "A recessed group;",
     .rect = {9, 76, 110, 8},
     .style = kVisible | SS_NOPREFIX},
    {.className = "BorShade", .rect = {9, 87, 116, 2}, .style = kVisible | BSS_HDIP},
    {.className = "BorStatic",
     .text = "dips && bumps below & beside.",
     .rect = {9, 92, 110, 8},
     .style = kVisible | SS_NOPREFIX},
    {.className = "BorShade", .rect = {9, 103, 116, 2}, .style = kVisible | BSS_HBUMP},
    {.className = "BorShade", .rect = {5, 118, 124, 30}, .style = kVisible | BSS_RGROUP},
    {.className = "BorBtn",
     .id = 450,
     .text = "Button",
     .rect = {8, 120, 25, 26},
     .style = kVisible | WS_TABSTOP | BBS_BITMAP},
    {.className = "BorStatic",
     .text = "A raised group with a picture button",
     .rect = {36, 128, 90, 16},
     .style = kVisible},
    {.className = "BorBtn",
     .id = IDOK,
     .rect = {144, 14, 37, 25},
     .style = kVisible | WS_TABSTOP | BS_DEFPUSHBUTTON},
    {.className = "BorBtn",
     .id = IDCANCEL,
     .rect = {144, 49, 37, 25},
     .style = kVisible | WS_TABSTOP},
    {.className = "BorBtn",
     .id = 998,
     .rect = {144, 84, 37, 25},
     .style = kVisible | WS_TABSTOP | WS_DISABLED},
    {.className = "BorBtn",
     .id = IDYES,
     .rect = {144, 119, 37, 25},
     .style = kVisible | WS_TABSTOP},
    {.className = "BorShade", .rect = {135, 0, 1, 154}, .style = kVisible | BSS_VDIP},
    {.className = "BorShade", .rect = {188, 0, 1, 154}, .style = kVisible | BSS_VBUMP},
    {.className = "BorBtn", .id = IDNO, .rect = {194, 14, 37, 25}, .style = kVisible | WS_TABSTOP},
};

// DS_NOFAILCREATE creates the dialog even if one of its controls fails to be created.
constexpr DialogTemplate kEveryControlDialog{.style = WS_POPUP | WS_VISIBLE | WS_CAPTION |
                                                      WS_SYSMENU | DS_MODALFRAME | DS_SETFONT |
                                                      DS_NOFAILCREATE,
                                             .rect = {10, 21, 240, 154},
                                             .caption = "Custom controls",
                                             .className = "bordlg",
                                             .font = {8, "MS Sans Serif"},
                                             .items = kEveryControl};

TEST_F(Screenshots, ADialogWithEveryCustomControl) {
    ASSERT_TRUE(RegisterCustomControls());
    RegisterPictureResources();
    HWND dialog =
        CreateDialogIndirectParamA(nullptr, &kEveryControlDialog, owner_, RecordingDialogProc, 0);
    ASSERT_NE(dialog, nullptr);
    // The box is checked before the first pump, so the first picture already shows the check mark.
    CheckDlgButton(dialog, 102, BST_CHECKED);
    PumpDialog(dialog);
    EXPECT_TRUE(headless::ScreenshotWindow(dialog, ScreenshotPath("custom_controls")));
    headless::Key(VK_TAB);  // the focus onto the picture button
    PumpDialog(dialog);
    EXPECT_TRUE(headless::ScreenshotWindow(dialog, ScreenshotPath("custom_controls_focus_moved")));
}

}  // namespace
