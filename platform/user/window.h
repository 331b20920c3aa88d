// Windows: creation and destruction, the window tree, window data, text and state.
#pragma once

#include "platform/user/window_class.h"
#include "platform/user/window_styles.h"
#include "platform/win_types.h"

// Lets the system pick a top-level window's position or size.
constexpr int CW_USEDEFAULT = static_cast<int>(0x80000000);

// What WM_NCCREATE and WM_CREATE receive in lParam.
struct CREATESTRUCTA {
    LPVOID lpCreateParams;
    HINSTANCE hInstance;
    HMENU hMenu;
    HWND hwndParent;
    int cy;
    int cx;
    int y;
    int x;
    LONG style;
    LPCSTR lpszName;
    LPCSTR lpszClass;
    DWORD dwExStyle;
};

// GetWindowLongPtrA / SetWindowLongPtrA indexes; offsets from 0 reach the class's
// per-window bytes.
constexpr int GWLP_WNDPROC = -4;
constexpr int GWLP_HINSTANCE = -6;
constexpr int GWLP_HWNDPARENT = -8;
constexpr int GWLP_ID = -12;
constexpr int GWL_STYLE = -16;
constexpr int GWL_EXSTYLE = -20;
constexpr int GWLP_USERDATA = -21;
constexpr int GWL_WNDPROC = GWLP_WNDPROC;
constexpr int GWL_HINSTANCE = GWLP_HINSTANCE;
constexpr int GWL_HWNDPARENT = GWLP_HWNDPARENT;
constexpr int GWL_ID = GWLP_ID;
constexpr int GWL_USERDATA = GWLP_USERDATA;

// GetWindow relations.
constexpr UINT GW_HWNDFIRST = 0;
constexpr UINT GW_HWNDLAST = 1;
constexpr UINT GW_HWNDNEXT = 2;
constexpr UINT GW_HWNDPREV = 3;
constexpr UINT GW_OWNER = 4;
constexpr UINT GW_CHILD = 5;
constexpr UINT GW_ENABLEDPOPUP = 6;

// GetAncestor relations.
constexpr UINT GA_PARENT = 1;
constexpr UINT GA_ROOT = 2;
constexpr UINT GA_ROOTOWNER = 3;

using WNDENUMPROC = BOOL (*)(HWND, LPARAM);

// What WM_STYLECHANGING (which may change styleNew) and WM_STYLECHANGED receive in lParam;
// wParam says which: GWL_STYLE or GWL_EXSTYLE.
struct STYLESTRUCT {
    DWORD styleOld;
    DWORD styleNew;
};

// parent: the parent of a WS_CHILD window; for any other window, its owner (or null).
// menu: a child's control id, or a top-level window's menu bar. Sends WM_NCCREATE,
// WM_NCCALCSIZE, WM_CREATE, WM_SIZE and WM_MOVE; a WS_VISIBLE window is then shown.
HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y,
                     int width, int height, HWND parent, HMENU menu, HINSTANCE instance,
                     LPVOID param);
HWND CreateWindowA(LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                   int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param);
// Destroys the windows the window owns, then the window: WM_DESTROY to it and then to its
// children, WM_NCDESTROY to the children and then to it.
BOOL DestroyWindow(HWND window);
BOOL IsWindow(HWND window);

HWND GetDesktopWindow();
// A child's parent; a pop-up window's owner; otherwise null.
HWND GetParent(HWND window);
HWND GetAncestor(HWND window, UINT relation);
HWND GetWindow(HWND window, UINT relation);
HWND GetTopWindow(HWND parent);
BOOL IsChild(HWND parent, HWND window);
// Top-level windows, the topmost first; stops when the procedure returns FALSE.
BOOL EnumWindows(WNDENUMPROC procedure, LPARAM data);
// Every descendant, parents before their children.
BOOL EnumChildWindows(HWND parent, WNDENUMPROC procedure, LPARAM data);
// A top-level window by class and caption (either may be null); both compared without case.
HWND FindWindowA(LPCSTR className, LPCSTR windowName);

int GetDlgCtrlID(HWND window);
HWND GetDlgItem(HWND parent, int id);

LONG_PTR GetWindowLongPtrA(HWND window, int index);
// Returns the previous value. GWL_STYLE and GWL_EXSTYLE send WM_STYLECHANGING and
// WM_STYLECHANGED; the frame follows at the next SetWindowPos with SWP_FRAMECHANGED.
LONG_PTR SetWindowLongPtrA(HWND window, int index, LONG_PTR value);
// The 32-bit forms; on this platform a window procedure does not fit in 32 bits, so
// SetWindowLongA refuses GWL_WNDPROC (use SetWindowLongPtrA).
LONG GetWindowLongA(HWND window, int index);
LONG SetWindowLongA(HWND window, int index, LONG value);

// Text goes through WM_SETTEXT and WM_GETTEXT, so window classes can keep their own.
BOOL SetWindowTextA(HWND window, LPCSTR text);
int GetWindowTextA(HWND window, LPSTR buffer, int size);
int GetWindowTextLengthA(HWND window);

// This window and all its ancestors have WS_VISIBLE.
BOOL IsWindowVisible(HWND window);
// Returns whether the window was disabled before. Sends WM_ENABLE; a window that is disabled
// loses the focus and the mouse capture.
BOOL EnableWindow(HWND window, BOOL enable);
BOOL IsWindowEnabled(HWND window);

#define CreateWindowEx CreateWindowExA
#define CreateWindow CreateWindowA
#define FindWindow FindWindowA
#define GetWindowLongPtr GetWindowLongPtrA
#define SetWindowLongPtr SetWindowLongPtrA
#define GetWindowLong GetWindowLongA
#define SetWindowLong SetWindowLongA
#define SetWindowText SetWindowTextA
#define GetWindowText GetWindowTextA
#define GetWindowTextLength GetWindowTextLengthA
