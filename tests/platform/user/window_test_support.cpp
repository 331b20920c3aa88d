/*
 * Records every message a recording-class window receives into one process-wide log, then answers
 * through a per-test override or DefWindowProcA. Helpers read the log back as names, filtered by
 * window and by an ignore list. WindowTest resets the headless platform and clears the log and
 * override around each test, so each test starts empty. Tests register the recording class after
 * that reset, and the make helpers create visible windows of it.
 */
#include "tests/platform/user/window_test_support.h"

#include <algorithm>
#include <cstdio>
#include <map>

namespace {

// Null means every message goes to DefWindowProcA. Because this is a plain function pointer,
// overrides are captureless lambdas that share data through statics.
Override g_override = nullptr;

// Logs on entry, before answering, so the log follows arrival order, including messages a window
// gets during a refused creation. A message sent while another is being handled is logged after
// the outer one.
LRESULT RecordingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    MessageLog().push_back(Received{window, message, wParam, lParam});
    LRESULT answer = 0;
    // The override returns true to answer with what it wrote to answer. Returning false passes the
    // message to DefWindowProcA even if it wrote there.
    if (g_override && g_override(window, message, wParam, lParam, answer)) {
        return answer;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

const std::map<UINT, const char*>& Names() {
    // Built once, on first use. Messages not listed fall back to hex in MessageName.
    static const std::map<UINT, const char*> names{
        {WM_CREATE, "WM_CREATE"},
        {WM_DESTROY, "WM_DESTROY"},
        {WM_MOVE, "WM_MOVE"},
        {WM_SIZE, "WM_SIZE"},
        {WM_ACTIVATE, "WM_ACTIVATE"},
        {WM_SETFOCUS, "WM_SETFOCUS"},
        {WM_KILLFOCUS, "WM_KILLFOCUS"},
        {WM_ENABLE, "WM_ENABLE"},
        {WM_SETTEXT, "WM_SETTEXT"},
        {WM_GETTEXT, "WM_GETTEXT"},
        {WM_GETTEXTLENGTH, "WM_GETTEXTLENGTH"},
        {WM_PAINT, "WM_PAINT"},
        {WM_CLOSE, "WM_CLOSE"},
        {WM_ERASEBKGND, "WM_ERASEBKGND"},
        {WM_SHOWWINDOW, "WM_SHOWWINDOW"},
        {WM_CANCELMODE, "WM_CANCELMODE"},
        {WM_SETCURSOR, "WM_SETCURSOR"},
        {WM_MOUSEACTIVATE, "WM_MOUSEACTIVATE"},
        {WM_WINDOWPOSCHANGING, "WM_WINDOWPOSCHANGING"},
        {WM_WINDOWPOSCHANGED, "WM_WINDOWPOSCHANGED"},
        {WM_STYLECHANGING, "WM_STYLECHANGING"},
        {WM_STYLECHANGED, "WM_STYLECHANGED"},
        {WM_NCCREATE, "WM_NCCREATE"},
        {WM_NCDESTROY, "WM_NCDESTROY"},
        {WM_NCCALCSIZE, "WM_NCCALCSIZE"},
        {WM_NCHITTEST, "WM_NCHITTEST"},
        {WM_NCPAINT, "WM_NCPAINT"},
        {WM_NCACTIVATE, "WM_NCACTIVATE"},
        {WM_NCMOUSEMOVE, "WM_NCMOUSEMOVE"},
        {WM_NCLBUTTONDOWN, "WM_NCLBUTTONDOWN"},
        {WM_NCLBUTTONUP, "WM_NCLBUTTONUP"},
        {WM_NCLBUTTONDBLCLK, "WM_NCLBUTTONDBLCLK"},
        {WM_KEYDOWN, "WM_KEYDOWN"},
        {WM_KEYUP, "WM_KEYUP"},
        {WM_CHAR, "WM_CHAR"},
        {WM_SYSKEYDOWN, "WM_SYSKEYDOWN"},
        {WM_SYSKEYUP, "WM_SYSKEYUP"},
        {WM_SYSCHAR, "WM_SYSCHAR"},
        {WM_COMMAND, "WM_COMMAND"},
        {WM_SYSCOMMAND, "WM_SYSCOMMAND"},
        {WM_TIMER, "WM_TIMER"},
        {WM_MOUSEMOVE, "WM_MOUSEMOVE"},
        {WM_LBUTTONDOWN, "WM_LBUTTONDOWN"},
        {WM_LBUTTONUP, "WM_LBUTTONUP"},
        {WM_LBUTTONDBLCLK, "WM_LBUTTONDBLCLK"},
        {WM_RBUTTONDOWN, "WM_RBUTTONDOWN"},
        {WM_RBUTTONUP, "WM_RBUTTONUP"},
        {WM_MOUSEWHEEL, "WM_MOUSEWHEEL"},
        {WM_PARENTNOTIFY, "WM_PARENTNOTIFY"},
        {WM_CAPTURECHANGED, "WM_CAPTURECHANGED"},
        {WM_USER, "WM_USER"},
        {WM_USER + 1, "WM_USER+1"},
        {WM_USER + 2, "WM_USER+2"},
        {WM_USER + 3, "WM_USER+3"},
        {WM_QUIT, "WM_QUIT"},
    };
    return names;
}

}  // namespace

std::vector<Received>& MessageLog() {
    static std::vector<Received> log;
    return log;
}

std::string MessageName(UINT message) {
    auto it = Names().find(message);
    if (it != Names().end()) {
        return it->second;
    }
    // Unlisted messages print with at least four hex digits, so 0x5 becomes 0x0005.
    char hex[16];
    std::snprintf(hex, sizeof hex, "0x%04X", message);  // "0x" and at most 8 digits fit
    return hex;
}

std::vector<std::string> MessagesOf(HWND window, const std::vector<UINT>& ignored) {
    std::vector<std::string> names;
    for (const Received& r : MessageLog()) {
        // A null window takes every window's messages; ignored filters by message number either
        // way.
        if ((window && r.window != window) ||
            std::find(ignored.begin(), ignored.end(), r.message) != ignored.end()) {
            continue;
        }
        names.push_back(MessageName(r.message));
    }
    return names;
}

void SetRecordingOverride(Override override) {
    g_override = override;
}

void RegisterRecordingClass(UINT style, HBRUSH background, HCURSOR cursor) {
    WNDCLASSA c{};
    c.style = style;
    c.lpfnWndProc = RecordingProc;
    c.hbrBackground = background;
    c.hCursor = cursor;
    c.lpszClassName = kRecordingClass;
    // A gtest ASSERT here returns only from this helper, so the calling test carries on after the
    // failure is recorded.
    ASSERT_NE(RegisterClassA(&c), 0);
}

// Resets the platform first and then clears the log, so nothing logged during the reset remains.
// The override is cleared so no earlier test's answers apply.
void WindowTest::SetUp() {
    headless::ResetPlatform();
    MessageLog().clear();
    SetRecordingOverride(nullptr);
}

void WindowTest::TearDown() {
    // The override is cleared before the reset, so windows torn down by the reset get default
    // answers.
    SetRecordingOverride(nullptr);
    headless::ResetPlatform();
    MessageLog().clear();
}

// Turns the RECT into position and size, so {10,10,310,210} becomes 300 by 200 at 10,10, and
// always adds WS_VISIBLE.
HWND WindowTest::MakeTopLevel(const char* caption, RECT at, DWORD style, DWORD exStyle) {
    return CreateWindowExA(exStyle, kRecordingClass, caption, style | WS_VISIBLE, at.left, at.top,
                           at.right - at.left, at.bottom - at.top, nullptr, nullptr, nullptr,
                           nullptr);
}

// The id travels in the menu argument, which for a child is its control id, as GetDlgCtrlID in the
// lifetime test shows.
HWND WindowTest::MakeChild(HWND parent, RECT at, int id, DWORD style, DWORD exStyle) {
    return CreateWindowExA(exStyle, kRecordingClass, "", WS_CHILD | WS_VISIBLE | style, at.left,
                           at.top, at.right - at.left, at.bottom - at.top, parent,
                           reinterpret_cast<HMENU>(static_cast<LONG_PTR>(id)), nullptr, nullptr);
}
