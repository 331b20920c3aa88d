// Messages: sending (a direct call of the window procedure), posting through the one queue,
// and the loops that take them out again.
#pragma once

#include "platform/user/window_class.h"
#include "platform/win_types.h"

struct MSG {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    DWORD time;
    POINT pt;
};

// PeekMessageA options.
constexpr UINT PM_NOREMOVE = 0x0000;
constexpr UINT PM_REMOVE = 0x0001;
constexpr UINT PM_NOYIELD = 0x0002;

// PostMessageA to this handle reaches every top-level window.
inline const HWND HWND_BROADCAST = reinterpret_cast<HWND>(static_cast<ULONG_PTR>(0xFFFF));

LRESULT SendMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Fails for a handle that is not a window; a null window posts a message for the thread.
BOOL PostMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void PostQuitMessage(int exitCode);

// Takes the next message for the window (null: any) within the range (0, 0: any), waiting
// when there is none. In order: posted messages, input, WM_QUIT, WM_PAINT for a window with
// something to paint, WM_TIMER for a timer that is due. Returns 0 for WM_QUIT, -1 for a bad
// window, else nonzero. Loops may nest: a window procedure may run its own loop.
BOOL GetMessageA(MSG* message, HWND window, UINT first, UINT last);
// The same without waiting; FALSE when there is nothing. WM_QUIT is returned whatever the
// range. PM_NOREMOVE leaves the message where it was.
BOOL PeekMessageA(MSG* message, HWND window, UINT first, UINT last, UINT options);
// Waits until there is a message to take.
BOOL WaitMessage();
// Posts WM_CHAR (WM_SYSCHAR with Alt) for a key message that types a character; returns
// nonzero for every key message.
BOOL TranslateMessage(const MSG* message);
LRESULT DispatchMessageA(const MSG* message);
DWORD GetMessageTime();
DWORD GetMessagePos();  // screen coordinates of the pointer, x in the low word

LRESULT CallWindowProcA(WNDPROC procedure, HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// What a window does with a message its procedure leaves alone.
LRESULT DefWindowProcA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Handles everything that is waiting (input, posted messages, paints, due timers) without
// waiting for more, and returns how many messages it handled. Stops after limit messages, so
// that a window that never stops asking for work cannot hold a caller forever, and at WM_QUIT,
// which it leaves for the caller's loop to see.
int PumpMessages(int limit = 100000);

#define SendMessage SendMessageA
#define PostMessage PostMessageA
#define GetMessage GetMessageA
#define PeekMessage PeekMessageA
#define DispatchMessage DispatchMessageA
#define CallWindowProc CallWindowProcA
#define DefWindowProc DefWindowProcA
