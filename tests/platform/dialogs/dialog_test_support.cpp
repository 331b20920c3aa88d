#include "tests/platform/dialogs/dialog_test_support.h"

#include <filesystem>
#include <map>
#include <string>

#include "platform/display/headless/headless_screen.h"
#include "platform/gdi/gdi.h"
#include "platform/user/controls/button_styles.h"
#include "platform/user/controls/edit_styles.h"
#include "platform/user/idle_hook.h"

namespace {

DWORD StyleOf(HWND window) {
    return static_cast<DWORD>(GetWindowLongA(window, GWL_STYLE));
}

// Sends the parent the WM_COMMAND a control sends on a click: the control id in the low word,
// notification code 0 in the high word, and the handle in lParam.
void Notify(HWND control) {
    SendMessageA(GetParent(control), WM_COMMAND,
                 MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID(control)), 0),
                 reinterpret_cast<LPARAM>(control));
}

LRESULT StubButtonProc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
    // The low four bits are the kind; for example, a style of WS_CHILD | WS_VISIBLE | 1 gives kind
    // 1, a default push button.
    DWORD kind = StyleOf(w) & 0xF;
    switch (m) {
        case WM_GETDLGCODE:
            if (kind == 0 || kind == 1) {
                // Push buttons tell the dialog manager whether they are the default, which it
                // reads when looking for the default button.
                return DLGC_BUTTON | (kind == 1 ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
            }
            return DLGC_BUTTON | (kind == kStubRadio ? DLGC_RADIOBUTTON : 0);
        case BM_SETSTYLE:
            SetWindowLongA(w, GWL_STYLE,
                           static_cast<LONG>((StyleOf(w) & 0xFFFF0000) | (wp & 0xFFFF)));
            return 0;
        case BM_GETCHECK:
            // The check state is kept in GWLP_USERDATA; BM_SETCHECK and BM_CLICK are what write
            // it.
            return GetWindowLongPtrA(w, GWLP_USERDATA);
        case BM_SETCHECK:
            SetWindowLongPtrA(w, GWLP_USERDATA, static_cast<LONG_PTR>(wp));
            return 0;
        case BM_CLICK:
            if (kind == kStubCheckBox) {
                // A check box flips between 0 and 1; a radio only sets itself to 1 and never
                // clears the other radios.
                SetWindowLongPtrA(w, GWLP_USERDATA, !GetWindowLongPtrA(w, GWLP_USERDATA));
            } else if (kind == kStubRadio) {
                SetWindowLongPtrA(w, GWLP_USERDATA, 1);
            }
            // Every kind, push buttons included, notifies the parent after its state changes, so
            // RecordingDialogProc records the id once per click.
            Notify(w);
            return 0;
        case WM_LBUTTONDOWN:
            SetFocus(w);
            return 0;
        case WM_LBUTTONUP:
            // A mouse release counts as a click, so a headless mouse click takes the same BM_CLICK
            // path as a direct BM_CLICK message.
            return SendMessageA(w, BM_CLICK, 0, 0);
        default:
            return DefWindowProcA(w, m, wp, lp);
    }
}

// Maps each edit to its EM_SETSEL count; operator[] adds a zero entry for an edit not seen yet, so
// SelectAllCount reads 0 for it.
std::map<HWND, int>& Selections() {
    static std::map<HWND, int> selections;
    return selections;
}

LRESULT StubEditProc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
    switch (m) {
        case WM_GETDLGCODE:
            return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
        case EM_SETSEL:
            // Any EM_SETSEL counts, whatever range it asks for.
            ++Selections()[w];
            return 0;
        case WM_CHAR: {
            // Reads the text into a buffer one longer than its length to leave room for the
            // terminator, trims the buffer to the count GetWindowTextA copied, and then appends
            // the typed character; for example, "ab" plus 'c' becomes "abc".
            std::string text(static_cast<size_t>(GetWindowTextLengthA(w)) + 1, '\0');
            text.resize(
                static_cast<size_t>(GetWindowTextA(w, text.data(), static_cast<int>(text.size()))));
            text += static_cast<char>(wp);
            SetWindowTextA(w, text.c_str());
            return 0;
        }
        case WM_LBUTTONDOWN:
            SetFocus(w);
            return 0;
        default:
            return DefWindowProcA(w, m, wp, lp);
    }
}

LRESULT StubLabelProc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
    return m == WM_GETDLGCODE ? DLGC_STATIC : DefWindowProcA(w, m, wp, lp);
}

LRESULT StubWantsAllProc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
    // Claiming every key and character keeps Tab, Enter and Esc at this control instead of letting
    // the dialog manager act on them.
    return m == WM_GETDLGCODE ? DLGC_WANTALLKEYS | DLGC_WANTCHARS : DefWindowProcA(w, m, wp, lp);
}

void Register(const char* name, WNDPROC proc) {
    WNDCLASSA c{};
    c.lpfnWndProc = proc;
    c.lpszClassName = name;
    c.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<ULONG_PTR>(COLOR_WINDOW + 1));
    // On failure the class name is added to the assertion message; ASSERT_NE returns only from
    // this helper, so SetUp carries on.
    ASSERT_NE(RegisterClassA(&c), 0) << name;
}

}  // namespace

// The values are kept in function-local statics because the dialog procedure callbacks get no test
// object; SetUp resets each one.
std::vector<int>& Commands() {
    static std::vector<int> commands;
    return commands;
}

LPARAM& InitParam() {
    static LPARAM param = 0;
    return param;
}

// TRUE by default, which lets the dialog manager set the first focus; a test can store FALSE
// before creating a dialog.
BOOL& InitAnswer() {
    static BOOL answer = TRUE;
    return answer;
}

int SelectAllCount(HWND edit) {
    return Selections()[edit];
}

INT_PTR RecordingDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG:
            InitParam() = lParam;
            return InitAnswer();
        case WM_COMMAND:
            Commands().push_back(LOWORD(wParam));
            if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
                // The command id becomes the dialog's result, so a modal call returns IDOK or
                // IDCANCEL.
                EndDialog(dialog, LOWORD(wParam));
            }
            return TRUE;
        default:
            return FALSE;
    }
}

void DialogTest::SetUp() {
    // The reset comes before registration, so the four classes exist in the fresh state for the
    // whole test.
    headless::ResetPlatform();
    Commands().clear();
    Selections().clear();
    InitParam() = 0;
    InitAnswer() = TRUE;
    Register(kStubButton, StubButtonProc);
    Register(kStubEdit, StubEditProc);
    Register(kStubLabel, StubLabelProc);
    Register(kStubWantsAll, StubWantsAllProc);
}

void DialogTest::TearDown() {
    headless::ResetPlatform();
}

void PumpDialog(HWND dialog) {
    MSG message;
    // Stops when the queue is empty or after 10000 messages, so a message that keeps reposting
    // itself cannot hang the test.
    for (int i = 0; i < 10000 && PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE); ++i) {
        // Messages that IsDialogMessageA handled, such as Tab and Enter, are not dispatched a
        // second time.
        if (!IsDialogMessageA(dialog, &message)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }
}

int FocusId() {
    return GetFocus() ? GetDlgCtrlID(GetFocus()) : 0;
}

ActOnceShown::ActOnceShown(std::string caption, std::function<void(HWND)> act)
    : acted_(std::make_shared<bool>(false)) {
    // act runs on the first idle pass that finds a top-level window with this caption; every later
    // pass does nothing.
    SetIdleHook([caption, act, acted = acted_] {
        HWND window = headless::FindTopLevel(caption);
        if (!*acted && window) {
            *acted = true;
            act(window);
        }
    });
}

ActOnceShown::~ActOnceShown() {
    // Clearing the hook stops later message loops from calling an act that may refer to locals of
    // a test that has ended.
    SetIdleHook(nullptr);
}

std::string ScreenshotPath(const std::string& name) {
    // create_directories does nothing when the folder already exists, so every call may ask for
    // it.
    std::filesystem::create_directories(BOXPEEK_SCREENSHOT_DIR);
    return std::string(BOXPEEK_SCREENSHOT_DIR) + "/" + name + ".png";
}
