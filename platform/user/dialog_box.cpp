// Modal dialogs: the owner disabled while the dialog's own message loop runs, until EndDialog.
#include "platform/user/dialog.h"
#include "platform/user/dialog_build.h"
#include "platform/user/dialog_state.h"
#include "platform/user/input.h"
#include "platform/user/message_loop.h"
#include "platform/user/window.h"
#include "platform/user/window_position.h"

namespace {

bool Ended(HWND dialog) {
    DialogState* state = FindDialogState(dialog);
    return !state || state->ended;
}

// The owner hears that the dialog waits for input, unless the template asks for quiet.
void TellOwnerIdle(HWND dialog, HWND owner) {
    MSG waiting;
    if (owner && !(GetWindowLongA(dialog, GWL_STYLE) & DS_NOIDLEMSG) &&
        !PeekMessageA(&waiting, nullptr, 0, 0, PM_NOREMOVE)) {
        SendMessageA(owner, WM_ENTERIDLE, MSGF_DIALOGBOX, reinterpret_cast<LPARAM>(dialog));
    }
}

INT_PTR RunModal(HWND dialog) {
    HWND owner = GetWindow(dialog, GW_OWNER);
    // Only an owner this loop disabled is enabled again: an outer dialog's owner stays off.
    bool disabledOwner = owner && !EnableWindow(owner, FALSE);
    if (!Ended(dialog)) {
        ShowWindow(dialog, SW_SHOWNORMAL);
    }
    bool quit = false;
    WPARAM quitCode = 0;
    MSG message;
    while (IsWindow(dialog) && !Ended(dialog)) {
        TellOwnerIdle(dialog, owner);
        if (!GetMessageA(&message, nullptr, 0, 0)) {
            quit = true;
            quitCode = message.wParam;
            break;
        }
        if (!IsDialogMessageA(dialog, &message)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }
    DialogState* state = FindDialogState(dialog);
    INT_PTR result = state && state->ended ? state->result : 0;
    if (disabledOwner && IsWindow(owner)) {
        EnableWindow(owner, TRUE);
    }
    if (IsWindow(dialog)) {
        // An owner that another modal loop keeps disabled is not activated: the window
        // activated when the dialog goes is then the one that loop is running.
        if (owner && IsWindowEnabled(owner) && GetActiveWindow() == dialog) {
            SetActiveWindow(owner);
        }
        DestroyWindow(dialog);
    }
    if (quit) {
        PostQuitMessage(static_cast<int>(quitCode));
    }
    return result;
}

}  // namespace

INT_PTR DialogBoxIndirectParamA(HINSTANCE instance, const DialogTemplate* dialog, HWND owner,
                                DLGPROC proc, LPARAM param) {
    HWND window = BuildDialog(instance, dialog, owner, proc, param, true);
    return window ? RunModal(window) : -1;
}

INT_PTR DialogBoxParamA(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc,
                        LPARAM param) {
    return DialogBoxIndirectParamA(instance, FindDialogTemplate(instance, templateName), owner,
                                   proc, param);
}

INT_PTR DialogBoxA(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc) {
    return DialogBoxParamA(instance, templateName, owner, proc, 0);
}

BOOL EndDialog(HWND dialog, INT_PTR result) {
    DialogState* state = FindDialogState(dialog);
    if (!state || !IsWindow(dialog)) {
        return FALSE;
    }
    state->ended = true;
    state->result = result;
    // Wakes the modal loop should it be waiting for input.
    PostMessageA(dialog, WM_NULL, 0, 0);
    return TRUE;
}
