/*
 * Keeps each dialog's DialogState in one function-local static map keyed by window handle; a
 * returned pointer stays valid while other dialogs come and go, until its own entry is erased.
 */
#include "platform/user/dialog_state.h"

#include <unordered_map>

namespace {

std::unordered_map<HWND, DialogState>& States() {
    static std::unordered_map<HWND, DialogState> states;
    return states;
}

}  // namespace

DialogState& MakeDialogState(HWND dialog) {
    DialogState& state = States()[dialog];
    state = DialogState{};
    return state;
}

void ForgetDialogState(HWND dialog) {
    States().erase(dialog);
}

DialogState* FindDialogState(HWND dialog) {
    auto it = States().find(dialog);
    return it == States().end() ? nullptr : &it->second;
}
