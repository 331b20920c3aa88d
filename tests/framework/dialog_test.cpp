// Record transfer: the record goes into the controls at set-up, comes back only on OK (edits cut
// to their field, a check box as 4 bytes, fields packed in creation order), and Cancel, Esc
// and the close box change nothing and make no close request.
#include <cstring>
#include <string>

#include "framework/application.h"
#include "framework/controls.h"
#include "framework/dialog.h"
#include "platform/display/headless/headless_input.h"
#include "platform/display/headless/headless_screen.h"
#include "platform/user/controls/button_styles.h"
#include "platform/user/controls/edit_styles.h"
#include "platform/user/dialog.h"
#include "tests/framework/framework_fixture.h"

namespace {

// Fields in creation order: edit 102 (8 bytes), edit 101 (5 bytes), check box 103 (4 bytes).
constexpr size_t kHostAt = 0;
// Offsets follow the field sizes in creation order: host at 0 takes 8 bytes, so the port starts at
// 8; the port takes 5, so the check box starts at 13; 13 + 4 gives 17 in all.
constexpr size_t kPortAt = 8;
constexpr size_t kNotifyAt = 13;
constexpr size_t kRecordSize = 17;

class TRecordDialog : public TDialog {
public:
    TRecordDialog(unsigned char* record, int* closeRequests)
        : TDialog(nullptr, kRecordDialog), closeRequests_(closeRequests) {
        // Each edit's last argument is its field size with the terminating zero included, so 8
        // lets at most 7 characters through.
        new TEdit(this, 102, 8);
        new TEdit(this, 101, 5);
        new TCheckBox(this, 103);
        new TStatic(this, 104, 20);  // not transfer-enabled: no field
        SetTransferBuffer(record);
    }
    // Counts every close request before passing it on, whether or not the dialog then closes.
    void CloseWindow(int retVal) override {
        ++*closeRequests_;
        TDialog::CloseWindow(retVal);
    }

private:
    int* closeRequests_;
};

// Reads a field up to its terminating zero; an edit field always ends in one because the text is
// cut to N - 1 characters.
std::string Field(const unsigned char* record, size_t at) {
    return reinterpret_cast<const char*>(record + at);
}

// Uses memcpy rather than a pointer cast, because offset 13 is not a multiple of 4.
std::uint32_t Check(const unsigned char* record) {
    std::uint32_t state = 0;
    std::memcpy(&state, record + kNotifyAt, sizeof state);
    return state;
}

class Dialogs : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // Every test starts from the same record: host "mail", port "110", check box on (1), and
        // the spare byte zero.
        std::memset(record, 0, sizeof record);
        std::strcpy(reinterpret_cast<char*>(record + kHostAt), "mail");
        std::strcpy(reinterpret_cast<char*>(record + kPortAt), "110");
        std::uint32_t on = 1;
        std::memcpy(record + kNotifyAt, &on, sizeof on);
    }
    // Looked up by caption each time it is called, so it returns null once the dialog is gone.
    static HWND Dialog() { return headless::FindTopLevel("Record"); }
    static std::string ItemText(int id) {
        char text[64] = "";
        GetDlgItemTextA(Dialog(), id, text, sizeof text);
        return text;
    }

    unsigned char record[kRecordSize + 1];  // one byte past the record, to see nothing spills
};

TEST_F(Dialogs, OkReadsTheControlsBackIntoThePackedRecord) {
    // A marker past the record's last byte; it must survive the transfer on OK.
    record[kRecordSize] = 0xAB;
    int closeRequests = 0;
    TRecordDialog dialog(record, &closeRequests);
    std::string shownHost, shownPort;
    UINT shownCheck = 0;
    Script({[&] {
                shownHost = ItemText(102);
                shownPort = ItemText(101);
                shownCheck = IsDlgButtonChecked(Dialog(), 103);
                // Typed text stops at the limit; text the program puts in is shown whole.
                SetFocus(GetDlgItem(Dialog(), 102));
                SendDlgItemMessageA(Dialog(), 102, EM_SETSEL, 0, -1);
                // Typing is limited to 7 of these 15 characters, so the host becomes "pop.exa".
                headless::Type("pop.example.org");
                // Text set from code shows all 6 characters; only the transfer on OK cuts it to
                // the port field's 4.
                SetDlgItemTextA(Dialog(), 101, "995995");
            },
            [&] {
                EXPECT_EQ(ItemText(102), "pop.exa") << "7 typed characters at most";
                EXPECT_EQ(ItemText(101), "995995") << "shown whole";
                // The check box starts checked from the record's 1, so this click clears it and
                // the record gets 0.
                headless::Click(CentreOf(GetDlgItem(Dialog(), 103)));
            },
            [&] { headless::Click(CentreOf(GetDlgItem(Dialog(), IDOK))); }});
    // Execute returns only after the scripted OK click; the values shown on screen were captured
    // while the dialog was still open.
    EXPECT_EQ(dialog.Execute(), IDOK);
    EXPECT_EQ(shownHost, "mail");
    EXPECT_EQ(shownPort, "110");
    EXPECT_EQ(shownCheck, static_cast<UINT>(BST_CHECKED));
    EXPECT_EQ(Field(record, kHostAt), "pop.exa");
    EXPECT_EQ(Field(record, kPortAt), "9959") << "cut to N - 1 characters";
    EXPECT_EQ(Check(record), 0u);
    EXPECT_EQ(record[kRecordSize], 0xAB);
    EXPECT_EQ(closeRequests, 1);
}

// The close box's point: the caption's rightmost spot that answers HTCLOSE.
POINT CloseBox(HWND w) {
    // Scans the top 30 rows and, from the right edge inward, up to 40 columns, asking the window
    // itself which spot answers HTCLOSE.
    RECT r{};
    GetWindowRect(w, &r);
    for (LONG y = r.top; y < r.top + 30; ++y) {
        for (LONG x = r.right - 1; x > r.right - 40; --x) {
            if (SendMessageA(w, WM_NCHITTEST, 0,
                             MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y))) == HTCLOSE) {
                // Moves 3 left and 3 down from the first hit so the click lands inside the box
                // rather than on its edge.
                return POINT{x - 3, y + 3};
            }
        }
    }
    // If no spot answers HTCLOSE, clicks 10 pixels in from the top right corner.
    return POINT{r.right - 10, r.top + 10};
}

TEST_F(Dialogs, CancelEscAndTheCloseBoxLeaveTheRecordAlone) {
    struct Case {
        const char* how;
        void (*end)();
    };
    const Case cases[] = {
        {"Cancel", [] { headless::Click(CentreOf(GetDlgItem(Dialog(), IDCANCEL))); }},
        {"Esc", [] { headless::Key(VK_ESCAPE); }},
        {"close box", [] { headless::Click(CloseBox(Dialog())); }},
    };
    for (const Case& c : cases) {
        // Runs SetUp again so that each way of ending starts from the same record.
        SetUp();
        // The copy includes the spare byte, so a write past the record would also show.
        unsigned char before[sizeof record];
        std::memcpy(before, record, sizeof record);
        int closeRequests = 0;
        TRecordDialog dialog(record, &closeRequests);
        Script({[&] {
                    // Changes the controls first, so that a transfer on ending would change the
                    // record.
                    SetDlgItemTextA(Dialog(), 102, "changed");
                    CheckDlgButton(Dialog(), 103, BST_UNCHECKED);
                },
                c.end});
        EXPECT_EQ(dialog.Execute(), IDCANCEL) << c.how;
        EXPECT_EQ(std::memcmp(before, record, sizeof record), 0) << c.how;
        EXPECT_EQ(closeRequests, 0) << c.how;
    }
}

class TRefusingDialog : public TRecordDialog {
public:
    using TRecordDialog::TRecordDialog;
    bool allow = false;
    // allow starts false, so the first OK is refused; the script sets it true before the second.
    bool CanClose() override { return allow; }
};

TEST_F(Dialogs, ARefusedCloseTransfersNothingAndKeepsTheDialogOpen) {
    int closeRequests = 0;
    TRefusingDialog dialog(record, &closeRequests);
    bool openAfterRefusal = false;
    Script({[&] {
                SetDlgItemTextA(Dialog(), 102, "other");
                headless::Key(VK_RETURN);  // OK, the default button
            },
            [&] {
                openAfterRefusal = Dialog() != nullptr;
                EXPECT_EQ(Field(record, kHostAt), "mail");
                headless::ScreenshotWindow(Dialog(), ScreenshotPath("record_dialog"));
                dialog.allow = true;
                headless::Key(VK_RETURN);
            }});
    EXPECT_EQ(dialog.Execute(), IDOK);
    EXPECT_TRUE(openAfterRefusal);
    // Both Enter presses reach CloseWindow, but only the second, which CanClose allows, transfers
    // "other" into the record.
    EXPECT_EQ(closeRequests, 2);
    EXPECT_EQ(Field(record, kHostAt), "other");
}

class TModelessApp : public TApplication {
public:
    TModelessApp() : TApplication("Modeless") {}

protected:
    void BuildMainWindow() override { SetMainWindow(new TWindow(nullptr, "Main")); }
};

TEST_F(Dialogs, AModelessDialogGetsItsKeysThroughTheApplicationsLoop) {
    TModelessApp app;
    int closeRequests = 0;
    TRecordDialog dialog(record, &closeRequests);
    int focusAfterTab = 0;
    bool goneAfterEsc = false;
    Script({[&] {
                // Created inside the application's loop, so its Tab and Esc keys arrive through
                // that loop rather than through a dialog loop of its own.
                dialog.Create();
                SetFocus(GetDlgItem(dialog.GetHandle(), 101));
                headless::Key(VK_TAB);
            },
            [&] {
                focusAfterTab = GetDlgCtrlID(GetFocus());
                headless::Key(VK_ESCAPE);
            },
            [&] {
                // Esc ends the modeless dialog, so its handle is gone; as with Cancel, no close
                // request was made.
                goneAfterEsc = dialog.GetHandle() == nullptr;
                app.GetMainWindow()->PostMessage(WM_CLOSE);
            }});
    app.Run();
    EXPECT_EQ(focusAfterTab, 102) << "Tab moved to the next edit";
    EXPECT_TRUE(goneAfterEsc);
    EXPECT_EQ(closeRequests, 0);
}

}  // namespace
