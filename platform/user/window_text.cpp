/*
 * Checks the handle and then forwards to WM_SETTEXT, WM_GETTEXT or WM_GETTEXTLENGTH. The window's
 * procedure therefore decides what text is stored and reported.
 */
#include "platform/user/message_loop.h"
#include "platform/user/window.h"
#include "platform/user/window_messages.h"

BOOL SetWindowTextA(HWND window, LPCSTR text) {
    if (!IsWindow(window)) {
        return FALSE;
    }
    return SendMessageA(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)) != 0;
}

int GetWindowTextA(HWND window, LPSTR buffer, int size) {
    if (!buffer || size <= 0) {
        return 0;
    }
    // The buffer is terminated before the handle check, so a bad handle still leaves an empty
    // string.
    buffer[0] = '\0';
    if (!IsWindow(window)) {
        return 0;
    }
    // The window procedure's result is returned as the count of characters copied.
    return static_cast<int>(SendMessageA(window, WM_GETTEXT, static_cast<WPARAM>(size),
                                         reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLengthA(HWND window) {
    if (!IsWindow(window)) {
        return 0;
    }
    return static_cast<int>(SendMessageA(window, WM_GETTEXTLENGTH, 0, 0));
}
