// The order in which Tab and the arrow keys visit a dialog's controls: the order the controls
// were made in, which is the template's order.
#include <vector>

#include "platform/user/dialog.h"
#include "platform/user/dialog_manager.h"
#include "platform/user/window.h"

namespace {

DWORD StyleOf(HWND window) {
    return static_cast<DWORD>(GetWindowLongA(window, GWL_STYLE));
}

bool CanTakeFocus(HWND control) {
    DWORD style = StyleOf(control);
    return (style & WS_VISIBLE) && !(style & WS_DISABLED);
}

int IndexOf(const std::vector<HWND>& controls, HWND control) {
    for (size_t i = 0; i < controls.size(); ++i) {
        if (controls[i] == control) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Steps once around the list from start (not included), returning the first control that
// passes; null when none does.
template <typename Test>
HWND StepAround(const std::vector<HWND>& controls, int start, bool backwards, Test passes) {
    int count = static_cast<int>(controls.size());
    for (int step = 1; step <= count; ++step) {
        int i = ((start + (backwards ? -step : step)) % count + count) % count;
        if (passes(controls[static_cast<size_t>(i)])) {
            return controls[static_cast<size_t>(i)];
        }
    }
    return nullptr;
}

}  // namespace

HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous) {
    std::vector<HWND> controls = DialogControls(dialog);
    if (controls.empty()) {
        return nullptr;
    }
    int start = IndexOf(controls, DialogChildOf(dialog, control));
    if (start < 0) {
        // From nowhere: forwards begins at the first control, backwards at the last.
        start = previous ? 0 : static_cast<int>(controls.size()) - 1;
    }
    HWND next = StepAround(controls, start, previous != FALSE,
                           [](HWND c) { return (StyleOf(c) & WS_TABSTOP) && CanTakeFocus(c); });
    return next ? next : (control && IsWindow(control) ? control : nullptr);
}

HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous) {
    std::vector<HWND> controls = DialogControls(dialog);
    int at = IndexOf(controls, DialogChildOf(dialog, control));
    if (at < 0) {
        return nullptr;
    }
    // The group runs from the control with WS_GROUP at or before this one to the control
    // before the next WS_GROUP.
    int first = at;
    while (first > 0 && !(StyleOf(controls[static_cast<size_t>(first)]) & WS_GROUP)) {
        --first;
    }
    int last = at + 1;
    while (last < static_cast<int>(controls.size()) &&
           !(StyleOf(controls[static_cast<size_t>(last)]) & WS_GROUP)) {
        ++last;
    }
    std::vector<HWND> group(controls.begin() + first, controls.begin() + last);
    HWND next = StepAround(group, at - first, previous != FALSE, CanTakeFocus);
    return next ? next : control;
}
