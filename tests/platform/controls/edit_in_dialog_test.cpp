// Edits and buttons inside a real dialog: a multi-line edit without ES_WANTRETURN leaves Enter
// to the default button and breaks its line on Ctrl+Enter, Tab into a field selects its text,
// and Esc cancels, as the program's bug report and mailbox dialogs rely on.
#include <functional>

#include "platform/user/controls/button_styles.h"
#include "platform/user/dialog.h"
#include "tests/platform/controls/edit_test_support.h"

namespace {

constexpr int kReport = 104;
constexpr int kName = 101;

// The bug report's layout, reduced to what the keys reach.
constexpr DialogItemTemplate kItems[] = {
    {.className = "EDIT", .id = kReport, .rect = {8, 62, 176, 128}, .style = 0x50810004},
    {.className = "BUTTON",
     .id = IDOK,
     .text = "OK",
     .rect = {200, 52, 37, 25},
     .style = 0x50010000 | BS_DEFPUSHBUTTON},
    {.className = "BUTTON",
     .id = IDCANCEL,
     .text = "Cancel",
     .rect = {200, 87, 37, 25},
     .style = 0x50010000},
    {.className = "EDIT", .id = kName, .rect = {8, 16, 86, 12}, .style = 0x50810000},
};

constexpr DialogTemplate kDialog{.style = 0x90C800C0,
                                 .rect = {52, 36, 243, 200},
                                 .caption = "Bug Report",
                                 .font = {8, "MS Sans Serif"},
                                 .items = kItems};

struct Outcome {
    std::string report;
    std::string name;
};
Outcome g_outcome;

// Keeps what the fields held when a button ended the dialog.
INT_PTR DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) {
        SetDlgItemTextA(dialog, kName, "Smith");
        return TRUE;
    }
    if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
        char text[600];
        GetDlgItemTextA(dialog, kReport, text, sizeof text);
        g_outcome.report = text;
        GetDlgItemTextA(dialog, kName, text, sizeof text);
        g_outcome.name = text;
        EndDialog(dialog, LOWORD(wParam));
        return TRUE;
    }
    return FALSE;
}

class EditInDialog : public EditTest {
protected:
    // Runs the dialog; the script acts once its loop first waits. A dialog still open after
    // the script is ended with -2, so a missed key cannot hang the test.
    INT_PTR Run(const std::function<void()>& script) {
        int idle = 0;
        headless::SetIdleHook([&] {
            if (++idle == 1) {
                script();
            } else if (HWND dialog = headless::FindTopLevel("Bug Report"); dialog && idle > 50) {
                EndDialog(dialog, -2);
            }
        });
        INT_PTR result = DialogBoxIndirectParamA(nullptr, &kDialog, parent_, DialogProc, 0);
        headless::SetIdleHook(nullptr);
        return result;
    }
};

TEST_F(EditInDialog, KeysReachTheEditOrTheDialogAsTheyShould) {
    using headless::kControl;
    using headless::Key;
    using headless::kShift;
    using headless::Type;
    struct Case {
        const char* what;
        std::function<void()> script;
        INT_PTR result;
        const char* report;
        const char* name;
    };
    const Case cases[] = {
        {"Enter in the report presses the default button",
         [] {
             Type("one");
             Key(VK_RETURN, kControl);
             Type("two\n");
         },
         IDOK, "one\r\ntwo", "Smith"},
        {"Tab into a field selects its text, which typing replaces",
         [] {
             Key(VK_TAB, kShift);
             Type("Jones\n");
         },
         IDOK, "", "Jones"},
        {"Esc cancels from the report", [] { Type("draft\x1b"); }, IDCANCEL, "draft", "Smith"},
    };
    for (const Case& c : cases) {
        g_outcome = Outcome{};
        EXPECT_EQ(Run(c.script), c.result) << c.what;
        EXPECT_EQ(g_outcome.report, c.report) << c.what;
        EXPECT_EQ(g_outcome.name, c.name) << c.what;
    }
}

}  // namespace
