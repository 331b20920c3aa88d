/*
 * Turns mouse and key input into list box caret moves and selection changes. The handlers work out
 * a target line and pass it to MoveTo or Toggle, which hand ChangeSelection a whole selection
 * vector and the new caret. The selection mode decides whether the target replaces the selection,
 * leaves it alone or extends it from box.anchor. box.selecting marks a drag that began in the list
 * and holds the mouse capture until the button goes up or the capture is lost. ListInputMessage
 * returns nullopt for any message it does not handle.
 */
#include "platform/user/controls/listbox_input.h"

#include <algorithm>

#include "platform/user/controls/control_support.h"
#include "platform/user/controls/listbox_items.h"
#include "platform/user/controls/listbox_selection.h"
#include "platform/user/controls/listbox_styles.h"
#include "platform/user/controls/listbox_view.h"
#include "platform/user/input.h"
#include "platform/user/message_loop.h"
#include "platform/user/scrollbar.h"
#include "platform/user/virtual_keys.h"
#include "platform/user/window_messages.h"

namespace {

struct Modifiers {
    bool shift;
    bool control;
};

// A negative GetKeyState means the key was down when the current message was made.
Modifiers HeldNow() {
    return Modifiers{GetKeyState(VK_SHIFT) < 0, GetKeyState(VK_CONTROL) < 0};
}

// Where the caret lands and what is selected when the user moves to a line.
void MoveTo(ListBoxState& box, int index, Modifiers held) {
    // Besides there being nothing to move to, this keeps the clamp below from getting an upper
    // bound less than its lower one.
    if (ItemCount(box) == 0) {
        return;
    }
    index = std::clamp(index, 0, ItemCount(box) - 1);
    ScrollIntoView(box, index);
    switch (ModeOf(box)) {
        case SelectionMode::Single:
            ChangeSelection(box, OnlyLine(box, index), index, true);
            break;
        case SelectionMode::Multiple:
            // The caret moves but the selection stays; Space or a click toggles lines.
            ChangeSelection(box, SelectionOf(box), index, true);
            break;
        case SelectionMode::Extended:
            if (held.shift) {
                // The anchor is left alone, so successive Shift moves span again from the same
                // line.
                ChangeSelection(box, RangeSelected(box, box.anchor, index, held.control), index,
                                true);
            } else if (held.control) {
                ChangeSelection(box, SelectionOf(box), index, true);
            } else {
                // A plain move starts a new anchor for later Shift moves.
                box.anchor = index;
                ChangeSelection(box, OnlyLine(box, index), index, true);
            }
            break;
    }
}

void Toggle(ListBoxState& box, int index) {
    std::vector<bool> selected = SelectionOf(box);
    // index must be a valid line; the toggled line becomes the anchor.
    selected[static_cast<size_t>(index)] = !selected[static_cast<size_t>(index)];
    box.anchor = index;
    ChangeSelection(box, selected, index, true);
}

// Space selects in a multiple-selection list what the arrows only point at.
void Space(ListBoxState& box, Modifiers held) {
    if (!ValidIndex(box, box.caret)) {
        return;
    }
    if (ModeOf(box) == SelectionMode::Multiple ||
        (ModeOf(box) == SelectionMode::Extended && held.control && !held.shift)) {
        Toggle(box, box.caret);
        return;
    }
    // Otherwise Space moves to the caret's own line, selecting it as a move would.
    MoveTo(box, box.caret, held);
}

LRESULT KeyDown(ListBoxState& box, WPARAM key) {
    Modifiers held = HeldNow();
    // One line less than a page, so a line stays in view: 10 fully visible lines page by 9.
    int page = std::max(1, FullyVisibleCount(box) - 1);
    bool sideways = (ListStyle(box) & WS_HSCROLL) != 0;
    switch (key) {
        case VK_UP:
            MoveTo(box, box.caret - 1, held);
            break;
        case VK_DOWN:
            MoveTo(box, box.caret + 1, held);
            break;
        case VK_LEFT:
        case VK_RIGHT:
            // Across a list wider than its window, the side arrows scroll it.
            if (sideways) {
                SendMessageA(box.window, WM_HSCROLL, key == VK_LEFT ? SB_LINELEFT : SB_LINERIGHT,
                             0);
            } else {
                MoveTo(box, box.caret + (key == VK_LEFT ? -1 : 1), held);
            }
            break;
        case VK_PRIOR:
            MoveTo(box, box.caret - page, held);
            break;
        case VK_NEXT:
            MoveTo(box, box.caret + page, held);
            break;
        case VK_HOME:
            MoveTo(box, 0, held);
            break;
        case VK_END:
            MoveTo(box, ItemCount(box) - 1, held);
            break;
        case VK_SPACE:
            Space(box, held);
            break;
        default:
            break;
    }
    return 0;
}

LRESULT Char(ListBoxState& box, WPARAM character) {
    // Only printable single-byte characters, and only in lists that keep strings.
    if (!HasStrings(box) || character <= ' ' || character > 0xFF) {
        return 0;
    }
    char prefix[2] = {static_cast<char>(character), '\0'};
    // From the line after the selected one; with none selected, the caret's own line counts.
    bool onSelected =
        ValidIndex(box, box.caret) && box.items[static_cast<size_t>(box.caret)].selected;
    int found = FindLine(box, onSelected ? box.caret : box.caret - 1, prefix, false);
    if (found >= 0) {
        MoveTo(box, found, Modifiers{false, false});
    }
    return 0;
}

LRESULT ButtonDown(ListBoxState& box, WPARAM keys, LPARAM lParam) {
    HWND window = box.window;
    // Taking the focus sends messages; if the window no longer maps to this state afterwards, the
    // click is dropped.
    if (GetFocus() != window) {
        SetFocus(window);
        if (ListBoxOf(window) != &box) {
            return 0;
        }
    }
    bool outside = false;
    int index = LineAt(box, MousePoint(lParam), &outside);
    // An LBS_NOSEL list takes the focus but neither captures nor selects.
    if (ItemCount(box) == 0 || (ListStyle(box) & LBS_NOSEL)) {
        return 0;
    }
    // With the capture, moves outside the window still arrive while dragging.
    SetCapture(window);
    box.selecting = true;
    Modifiers held{(keys & MK_SHIFT) != 0, (keys & MK_CONTROL) != 0};
    if (ModeOf(box) == SelectionMode::Multiple ||
        (ModeOf(box) == SelectionMode::Extended && held.control && !held.shift)) {
        Toggle(box, index);
    } else {
        MoveTo(box, index, held);
    }
    return 0;
}

// Dragging with the button down carries the selection along, scrolling past the edges.
LRESULT MouseMove(ListBoxState& box, WPARAM keys, LPARAM lParam) {
    // A multiple-selection list does not select by dragging.
    if (!box.selecting || ModeOf(box) == SelectionMode::Multiple) {
        return 0;
    }
    POINT p = MousePoint(lParam);
    bool outside = false;
    int index = LineAt(box, p, &outside);
    if (p.y < 0) {
        // Above the list the target is the line before the top, and MoveTo scrolls it into view,
        // so holding the mouse there scrolls up line by line.
        index = box.top - 1;
    } else if (p.y >= FullyVisibleCount(box) * box.itemHeight) {
        // Below the list the target is at most the line after the last fully visible one.
        index = std::min(index, box.top + FullyVisibleCount(box));
    }
    // In an extended list a drag acts as if Shift were held, extending from the anchor.
    Modifiers held{ModeOf(box) == SelectionMode::Extended, (keys & MK_CONTROL) != 0};
    // Nothing changes while the pointer stays on the caret's line.
    if (ValidIndex(box, index) && index != box.caret) {
        MoveTo(box, index, held);
    }
    return 0;
}

}  // namespace

std::optional<LRESULT> ListInputMessage(ListBoxState& box, UINT message, WPARAM wParam,
                                        LPARAM lParam) {
    switch (message) {
        case WM_LBUTTONDOWN:
            return ButtonDown(box, wParam, lParam);
        case WM_MOUSEMOVE:
            return MouseMove(box, wParam, lParam);
        case WM_LBUTTONUP:
            // The capture is released only when a drag took it.
            if (box.selecting) {
                box.selecting = false;
                ReleaseCapture();
            }
            return 0;
        case WM_CAPTURECHANGED:
            // A capture lost some other way ends the drag without releasing anything.
            box.selecting = false;
            return 0;
        case WM_LBUTTONDBLCLK: {
            bool outside = false;
            LineAt(box, MousePoint(lParam), &outside);
            // Only a double click on a line notifies the parent.
            if (!outside) {
                NotifyListParent(box, LBN_DBLCLK);
            }
            return 0;
        }
        case WM_KEYDOWN:
            return KeyDown(box, wParam);
        case WM_CHAR:
            return Char(box, wParam);
        default:
            return std::nullopt;
    }
}
