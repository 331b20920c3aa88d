#include "platform/user/internal/keyboard_layout.h"
#include "platform/user/internal/user_state.h"
#include "platform/user/message_loop.h"
#include "platform/user/timer.h"
#include "platform/user/window_messages.h"

LRESULT DispatchMessageA(const MSG* message) {
    if (!message) {
        return 0;
    }
    if (message->message == WM_TIMER && message->lParam != 0) {
        // Only the procedure the timer was set with is called, never an arbitrary address.
        TIMERPROC procedure = User().timers.ProcedureOf(message->hwnd, message->wParam);
        if (procedure && reinterpret_cast<LPARAM>(procedure) == message->lParam) {
            procedure(message->hwnd, WM_TIMER, message->wParam, GetTickCount());
            return 0;
        }
    }
    if (!message->hwnd) {
        return 0;  // a message for the thread has no window procedure
    }
    return SendMessageA(message->hwnd, message->message, message->wParam, message->lParam);
}

BOOL TranslateMessage(const MSG* message) {
    if (!message) {
        return FALSE;
    }
    UINT m = message->message;
    if (m != WM_KEYDOWN && m != WM_SYSKEYDOWN) {
        return m == WM_KEYUP || m == WM_SYSKEYUP;
    }
    // The keyboard state is the one this key message left, as it was taken out last; so is
    // what the display's keyboard said the key types, when it said.
    const std::optional<std::string>& typed = User().lastKeyTyped;
    std::string characters;
    if (typed) {
        characters = *typed;
    } else if (char c = CharacterForKey(static_cast<BYTE>(message->wParam), User().keys)) {
        characters = std::string(1, c);
    }
    UINT charMessage = m == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR;
    for (char c : characters) {
        PostMessageA(message->hwnd, charMessage, static_cast<WPARAM>(static_cast<unsigned char>(c)),
                     message->lParam);
    }
    return TRUE;
}
