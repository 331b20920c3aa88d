// The program's kind of dialog, with the real controls and the custom ones: a form of edits
// beside OK, Cancel and Help buttons in a shaded frame, worked with the keyboard as a person
// would, and pictures of it.
#include <functional>
#include <string>

#include "platform/display/headless/headless_input.h"
#include "platform/display/headless/headless_screen.h"
#include "platform/user/bwcc/custom_controls.h"
#include "platform/user/controls/edit_styles.h"
#include "tests/platform/dialogs/dialog_test_support.h"
#include "tests/platform/dialogs/picture_resources.h"

namespace {

// Each style is one packed value; the dialog templates below reuse these names, and the items with
// literal numbers differ from them on purpose.
constexpr DWORD kDialogStyle = 0x90C800C0;  // pop-up, visible, caption, system menu, frame, font
constexpr DWORD kEdit = 0x50810000;         // child, visible, border, tab stop
constexpr DWORD kLabel = 0x50020000;
constexpr DWORD kDefaultButton = 0x50010001;
constexpr DWORD kButton = 0x50010000;
constexpr DWORD kDisabledButton = 0x58010000;
constexpr DWORD kVerticalLine = 0x50000003;
constexpr DWORD kRecessedGroup = 0x50008001;

// Items are created in this order, which is also the tab order the first test expects: edits 101
// to 104, then buttons 1, 2 and 998. The shade and label items carry no id, and focus passes over
// them, so it wraps from 998 back to 101.
constexpr DialogItemTemplate kMailboxItems[] = {
    {.className = "EDIT", .id = 101, .rect = {9, 17, 157, 12}, .style = kEdit},
    {.className = "EDIT", .id = 102, .rect = {9, 39, 35, 12}, .style = kEdit},
    {.className = "EDIT", .id = 103, .rect = {9, 61, 157, 12}, .style = kEdit},
    {.className = "EDIT", .id = 104, .rect = {9, 83, 157, 12}, .style = 0x50811020},
    {.className = "BorBtn", .id = 1, .rect = {184, 8, 37, 25}, .style = kDefaultButton},
    {.className = "BorBtn", .id = 2, .rect = {184, 40, 37, 25}, .style = kButton},
    {.className = "BorBtn", .id = 998, .rect = {184, 72, 37, 25}, .style = kButton},
    {.className = "BorShade", .rect = {175, 0, 1, 107}, .style = kVerticalLine},
    {.className = "BorShade", .rect = {6, 6, 163, 94}, .style = kRecessedGroup},
    {.className = "BorStatic", .text = "Host Name:", .rect = {9, 9, 42, 8}, .style = kLabel},
    {.className = "BorStatic", .text = "Port:", .rect = {9, 31, 16, 8}, .style = kLabel},
    {.className = "BorStatic", .text = "User Name:", .rect = {9, 53, 40, 8}, .style = kLabel},
    {.className = "BorStatic", .text = "Password:", .rect = {9, 75, 39, 8}, .style = kLabel},
};
// This template uses the "bordlg" class. Run passes it by address, and its caption is what
// ActOnceShown watches for to find the dialog.
constexpr DialogTemplate kMailbox{.style = kDialogStyle,
                                  .rect = {7, 21, 229, 106},
                                  .caption = "Mailbox Information",
                                  .className = "bordlg",
                                  .font = {8, "MS Sans Serif"},
                                  .items = kMailboxItems};

// The report edit is first: multi-line, without ES_WANTRETURN, so Enter is the dialog's.
constexpr DialogItemTemplate kReportItems[] = {
    {.className = "EDIT", .id = 104, .rect = {8, 62, 176, 128}, .style = 0x50810004},
    {.className = "BorBtn", .id = 1, .rect = {200, 52, 37, 25}, .style = kDefaultButton},
    {.className = "BorBtn", .id = 2, .rect = {200, 87, 37, 25}, .style = kButton},
    {.className = "BorBtn", .id = 998, .rect = {200, 122, 37, 25}, .style = kDisabledButton},
    {.className = "EDIT", .id = 101, .rect = {8, 16, 86, 12}, .style = kEdit},
    {.className = "EDIT", .id = 102, .rect = {98, 16, 86, 12}, .style = kEdit},
    {.className = "EDIT", .id = 103, .rect = {8, 39, 176, 12}, .style = kEdit},
    {.className = "BorShade", .rect = {193, 0, 1, 200}, .style = kVerticalLine},
    {.className = "BorShade", .rect = {5, 6, 182, 187}, .style = kRecessedGroup},
    {.className = "BorStatic", .text = "First Name:", .rect = {8, 8, 40, 8}, .style = kLabel},
    {.className = "BorStatic", .text = "Last Name:", .rect = {98, 8, 40, 8}, .style = kLabel},
    {.className = "BorStatic",
     .text = "Bug Report/Suggestion:",
     .rect = {8, 54, 88, 8},
     .style = kLabel},
    {.className = "BorStatic",
     .text = "Electronic Mail Address (eg: user@example.com):",
     .rect = {8, 31, 154, 8},
     .style = kLabel},
};
// The multi-line edit 104 comes before the buttons here, and edits 101 to 103 come after them.
// Tabbing from 104 therefore goes to 1 and 2, passes the disabled 998, then visits 101, 102 and
// 103 and wraps to 104, as the second test records.
constexpr DialogTemplate kReport{.style = kDialogStyle,
                                 .rect = {52, 36, 243, 200},
                                 .caption = "Program Beta-Test Bug Report/Suggestion Form",
                                 .className = "bordlg",
                                 .font = {8, "MS Sans Serif"},
                                 .items = kReportItems};

// Button 450 is the picture button whose normal and pressed bitmaps RegisterPictureResources
// supplies. The third test expects it to hold focus when the dialog first waits, even though OK is
// the default button. Label 22003 has no text.
constexpr DialogItemTemplate kAboutItems[] = {
    {.className = "BorShade", .rect = {48, 6, 144, 51}, .style = kRecessedGroup},
    {.className = "BorStatic",
     .id = 22001,
     .text = "boxpeek Version 0.5c",
     .rect = {51, 18, 138, 9},
     .style = 0x50020080},
    {.className = "BorBtn",
     .id = 450,
     .text = "Button",
     .rect = {6, 9, 38, 41},
     .style = 0x50018000},
    {.className = "BorStatic",
     .text = "QUAYLINE-9 Box-Peek",
     .rect = {51, 9, 138, 9},
     .style = 0x50020080},
    {.className = "BorStatic",
     .id = 22002,
     .text = "Copyright (c) the boxpeek authors",
     .rect = {51, 27, 138, 9},
     .style = 0x50020080},
    {.className = "BorStatic", .id = 22003, .rect = {131, 87, 66, 8}, .style = 0x50020082},
    {.className = "BorBtn", .id = 1, .rect = {81, 66, 37, 25}, .style = kDefaultButton},
    {.className = "BorStatic",
     .text = "News and updates of boxpeek:\nhttps://boxpeek.example.org",
     .rect = {51, 36, 138, 18},
     .style = 0x50020080},
};
// Unlike kDialogStyle, this style leaves out the visible flag, so the template is invisible. It
// uses the gray variant class "bordlg_gray".
constexpr DialogTemplate kAbout{.style = 0x80C800C0,
                                .rect = {56, 40, 199, 98},
                                .caption = "About boxpeek",
                                .className = "bordlg_gray",
                                .font = {8, "MS Sans Serif"},
                                .items = kAboutItems};

// This fixture prepares the custom control classes, the picture bitmaps and an owner window before
// each test, and Run is how every test opens a dialog.
class ProgramDialogs : public DialogTest {
protected:
    // Order matters: the base setup runs first, and the custom classes must be registered before
    // any template naming BorBtn, BorShade or BorStatic is created. A failed registration ends the
    // test at the ASSERT_TRUE.
    void SetUp() override {
        DialogTest::SetUp();
        ASSERT_TRUE(RegisterCustomControls());
        RegisterPictureResources();
        owner_ =
            CreateWindowExA(0, kStubLabel, "QUAYLINE-9 Box-Peek", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                            10, 10, 560, 420, nullptr, nullptr, nullptr, nullptr);
    }

    // Runs the dialog modally; act runs once, the first time its loop waits.
    INT_PTR Run(const DialogTemplate& t, std::function<void(HWND)> act) {
        ActOnceShown once(t.caption, act);
        // DialogBoxIndirectParamA blocks until the dialog ends and returns the value given to
        // EndDialog, which the tests compare with IDOK or IDCANCEL. The ActOnceShown object built
        // just above stays alive for this whole call.
        return DialogBoxIndirectParamA(nullptr, &t, owner_, RecordingDialogProc, 0);
    }

    // This visible top-level window owns every modal dialog that Run opens.
    HWND owner_ = nullptr;
};

TEST_F(ProgramDialogs, TabGoesThroughTheFormInTemplateOrderAndEnterIsOk) {
    std::vector<int> order;
    std::string host;
    INT_PTR result = Run(kMailbox, [&](HWND dialog) {
        order.push_back(FocusId());
        // Seven Tabs from the first focus on 101 give 102, 103, 104, 1, 2, 998 and then 101 again,
        // which makes the eight ids expected below. PumpDialog after each key lets the dialog
        // handle the Tab before FocusId is read.
        for (int i = 0; i < 7; ++i) {
            headless::Key(VK_TAB);
            PumpDialog(dialog);
            order.push_back(FocusId());
        }
        // Focus has wrapped back to 101, so the typed host name lands in the first edit, which is
        // the one read back.
        headless::Type("pop.example.com");
        PumpDialog(dialog);
        host = headless::WindowText(GetDlgItem(dialog, 101));
        EXPECT_TRUE(headless::ScreenshotWindow(dialog, ScreenshotPath("program_mailbox")));
        // This Enter is not pumped here. The modal loop handles it after act returns, pressing
        // default button 1, so Run returns IDOK.
        headless::Key(VK_RETURN);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(order, (std::vector<int>{101, 102, 103, 104, 1, 2, 998, 101}));
    EXPECT_EQ(host, "pop.example.com");
}

TEST_F(ProgramDialogs, EnterInAMultiLineEditWithoutWantReturnPressesOk) {
    std::vector<int> order;
    std::string report;
    INT_PTR result = Run(kReport, [&](HWND dialog) {
        order.push_back(FocusId());
        headless::Type("first line");
        headless::Key(VK_RETURN, headless::kControl);  // Ctrl+Enter breaks the line
        headless::Type("second");
        PumpDialog(dialog);
        // The line break that Ctrl+Enter made is read back as CR LF, which is why "first
        // line\r\nsecond" is expected.
        report = headless::WindowText(GetDlgItem(dialog, 104));
        // Six Tabs from 104 visit 1 and 2, pass over disabled 998, then go to 101, 102 and 103 and
        // back to 104. With the first focus, that makes seven ids.
        for (int i = 0; i < 6; ++i) {
            headless::Key(VK_TAB);
            PumpDialog(dialog);
            order.push_back(FocusId());
        }
        EXPECT_TRUE(headless::ScreenshotWindow(dialog, ScreenshotPath("program_bug_report")));
        // WM_NEXTDLGCTL with lParam TRUE treats wParam as the control's handle and focuses it. The
        // Enter that follows therefore starts in the multi-line edit, which lacks ES_WANTRETURN.
        SendMessageA(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(dialog, 104)),
                     TRUE);
        headless::Key(VK_RETURN);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(report, "first line\r\nsecond");
    EXPECT_EQ(order, (std::vector<int>{104, 1, 2, 101, 102, 103, 104}))
        << "the disabled Help button is passed over";
}

TEST_F(ProgramDialogs, AnInvisibleTemplateIsShownModallyAndEnterOrEscapeEndsIt) {
    struct KeyResult {
        BYTE key;
        INT_PTR result;
    };
    // Each case opens the About dialog afresh and pairs a key with the result it must end the
    // dialog with. Enter gives IDOK through the default button, and Escape gives IDCANCEL.
    for (KeyResult c : {KeyResult{VK_RETURN, IDOK}, KeyResult{VK_ESCAPE, IDCANCEL}}) {
        bool visible = false;
        int focus = 0;
        INT_PTR result = Run(kAbout, [&](HWND dialog) {
            // Visibility is read inside act, while the modal loop waits, because the template
            // itself lacks the visible style.
            visible = IsWindowVisible(dialog) != FALSE;
            focus = FocusId();
            EXPECT_TRUE(headless::ScreenshotWindow(dialog, ScreenshotPath("program_about")));
            headless::Key(c.key);
        });
        EXPECT_TRUE(visible);
        EXPECT_EQ(focus, 450) << "the picture button is the first tab stop";
        EXPECT_EQ(result, c.result) << "Enter presses OK past the focused picture";
    }
}

}  // namespace
