/*
 * Reads and changes which lines are selected, the caret and the anchor, and answers the LB_
 * selection messages through ListSelectionMessage. Every change goes through ChangeSelection,
 * which takes one flag per line, built by SelectionOf, OnlyLine or RangeSelected. The focus
 * rectangle is drawn by toggling with ODA_FOCUS, so each toggle that shows it must be matched by
 * one that removes it. ChangeSelection and ListFocusChanged order their steps to keep that
 * pairing.
 */
#include "platform/user/controls/listbox_selection.h"

#include <algorithm>

#include "platform/user/controls/control_support.h"
#include "platform/user/controls/listbox_paint.h"
#include "platform/user/controls/listbox_styles.h"
#include "platform/user/controls/listbox_view.h"
#include "platform/user/message_loop.h"
#include "platform/user/owner_draw.h"
#include "platform/user/window.h"
#include "platform/user/window_messages.h"

namespace {

// LB_SETSEL's index may come cut to 16 bits: 0xFFFF is a -1, as no list reaches that line.
int LineArgument(LPARAM index) {
    return index == 0xFFFF ? -1 : static_cast<int>(index);
}

bool Multi(const ListBoxState& box) {
    return ModeOf(box) != SelectionMode::Single;
}

LRESULT SetCurSel(ListBoxState& box, WPARAM wParam) {
    if (Multi(box)) {
        return LB_ERR;
    }
    int index = static_cast<int>(static_cast<LONG>(wParam));
    if (index == -1) {
        // -1 clears the selection and returns LB_ERR, leaving the caret where it is.
        ChangeSelection(box, OnlyLine(box, -1), box.caret, false);
        return LB_ERR;
    }
    if (!ValidIndex(box, index)) {
        return LB_ERR;
    }
    ScrollIntoView(box, index);
    ChangeSelection(box, OnlyLine(box, index), index, false);
    return index;
}

LRESULT GetCurSel(const ListBoxState& box) {
    if (Multi(box)) {
        // In a multiple-selection list, the current selection is reported as the caret.
        return box.caret;
    }
    for (int i = 0; i < ItemCount(box); ++i) {
        if (box.items[static_cast<size_t>(i)].selected) {
            return i;
        }
    }
    return LB_ERR;
}

LRESULT SetSel(ListBoxState& box, WPARAM select, LPARAM lParam) {
    int index = LineArgument(lParam);
    if (!Multi(box) || (index != -1 && !ValidIndex(box, index))) {
        return LB_ERR;
    }
    std::vector<bool> selected = SelectionOf(box);
    for (int i = 0; i < ItemCount(box); ++i) {
        // An index of -1 applies the change to every line.
        if (index == -1 || i == index) {
            selected[static_cast<size_t>(i)] = select != 0;
        }
    }
    ChangeSelection(box, selected, box.caret, false);
    return LB_OKAY;
}

LRESULT SelectRange(ListBoxState& box, bool select, int first, int last) {
    if (!Multi(box)) {
        return LB_ERR;
    }
    std::vector<bool> selected = SelectionOf(box);
    first = std::max(first, 0);
    last = std::min(last, ItemCount(box) - 1);
    for (int i = first; i <= last; ++i) {
        selected[static_cast<size_t>(i)] = select;
    }
    ChangeSelection(box, selected, box.caret, false);
    return LB_OKAY;
}

LRESULT GetSelItems(const ListBoxState& box, WPARAM room, LPARAM buffer) {
    auto* out = reinterpret_cast<int*>(buffer);
    if (!Multi(box) || !out) {
        return LB_ERR;
    }
    int written = 0;
    // Bounded by the caller's count of ints.
    for (int i = 0; i < ItemCount(box) && written < static_cast<int>(room); ++i) {
        if (box.items[static_cast<size_t>(i)].selected) {
            out[written++] = i;
        }
    }
    return written;
}

LRESULT SetCaretIndex(ListBoxState& box, WPARAM wParam) {
    int index = static_cast<int>(wParam);
    // In a single-selection list, the caret can be moved only while no line is selected.
    if (!ValidIndex(box, index) || (!Multi(box) && GetCurSel(box) != LB_ERR)) {
        return LB_ERR;
    }
    ChangeSelection(box, SelectionOf(box), index, false);
    return LB_OKAY;
}

void ToggleFocus(ListBoxState& box) {
    // Drawing with ODA_FOCUS toggles the rectangle, so the same call both shows and hides it;
    // nothing is drawn without focus.
    if (box.focused && ValidIndex(box, box.caret)) {
        DrawListItem(box, box.caret, ODA_FOCUS);
    }
}

}  // namespace

std::vector<bool> SelectionOf(const ListBoxState& box) {
    std::vector<bool> selected(box.items.size());
    for (size_t i = 0; i < box.items.size(); ++i) {
        selected[i] = box.items[i].selected;
    }
    return selected;
}

std::vector<bool> OnlyLine(const ListBoxState& box, int index) {
    std::vector<bool> selected(box.items.size());
    if (ValidIndex(box, index)) {
        selected[static_cast<size_t>(index)] = true;
    }
    return selected;
}

std::vector<bool> RangeSelected(const ListBoxState& box, int first, int last, bool keepOthers) {
    std::vector<bool> selected =
        keepOthers ? SelectionOf(box) : std::vector<bool>(box.items.size());
    for (int i = std::min(first, last); i <= std::max(first, last); ++i) {
        if (ValidIndex(box, i)) {
            selected[static_cast<size_t>(i)] = true;
        }
    }
    return selected;
}

bool ChangeSelection(ListBoxState& box, const std::vector<bool>& selected, int caret, bool notify) {
    HWND window = box.window;
    bool caretMoves = caret != box.caret;
    // The rectangle leaves the old caret first. focusHidden keeps the ODA_SELECT redraws below
    // from adding it to any line, since box.caret still names the old line until the loop ends.
    if (caretMoves) {
        ToggleFocus(box);
        box.focusHidden = true;
        ScrollIntoView(box, caret);
    }
    bool changed = false;
    int count = std::min(ItemCount(box), static_cast<int>(selected.size()));
    // Redrawing an owner-drawn line sends WM_DRAWITEM, so the loop stops if that handler detached
    // the state from the window.
    for (int i = 0; i < count && ListBoxOf(window) == &box; ++i) {
        ListItem& item = box.items[static_cast<size_t>(i)];
        if (item.selected != selected[static_cast<size_t>(i)]) {
            item.selected = selected[static_cast<size_t>(i)];
            changed = true;
            DrawListItem(box, i, ODA_SELECT);
        }
    }
    if (caretMoves) {
        // Only now does the caret move and the rectangle reappear, on the new line.
        box.caret = caret;
        box.focusHidden = false;
        ToggleFocus(box);
    }
    if (changed && notify) {
        NotifyListParent(box, LBN_SELCHANGE);
    }
    return changed;
}

void ListFocusChanged(ListBoxState& box, bool focused) {
    // A repeated focus change would toggle the rectangle twice and remove it, so it is ignored.
    if (focused == box.focused) {
        return;
    }
    // Drawn while focused, removed while still focused: each toggle carries ODS_FOCUS.
    if (focused) {
        box.focused = true;
        ToggleFocus(box);
    } else {
        ToggleFocus(box);
        box.focused = false;
    }
    NotifyListParent(box, focused ? LBN_SETFOCUS : LBN_KILLFOCUS);
}

void NotifyListParent(const ListBoxState& box, WORD code) {
    if (ListStyle(box) & LBS_NOTIFY) {
        NotifyParent(box.window, code);
    }
}

std::optional<LRESULT> ListSelectionMessage(ListBoxState& box, UINT message, WPARAM wParam,
                                            LPARAM lParam) {
    switch (message) {
        case LB_SETCURSEL:
            return SetCurSel(box, wParam);
        case LB_GETCURSEL:
            return GetCurSel(box);
        case LB_SETSEL:
            return SetSel(box, wParam, lParam);
        case LB_GETSEL: {
            int index = static_cast<int>(wParam);
            if (!ValidIndex(box, index)) {
                return LB_ERR;
            }
            // Answered in any selection mode, unlike the count and the item list.
            return box.items[static_cast<size_t>(index)].selected ? 1 : 0;
        }
        case LB_GETSELCOUNT: {
            if (!Multi(box)) {
                return LB_ERR;
            }
            return std::count_if(box.items.begin(), box.items.end(),
                                 [](const ListItem& item) { return item.selected; });
        }
        case LB_GETSELITEMS:
            return GetSelItems(box, wParam, lParam);
        case LB_SELITEMRANGE:
            // LB_SELITEMRANGE packs the first line in the low word of lParam and the last in the
            // high word.
            return SelectRange(box, wParam != 0, LOWORD(static_cast<std::uintptr_t>(lParam)),
                               HIWORD(static_cast<std::uintptr_t>(lParam)));
        case LB_SELITEMRANGEEX: {
            // A range given backwards takes the lines out of the selection.
            int first = static_cast<int>(wParam);
            int last = static_cast<int>(lParam);
            return SelectRange(box, first <= last, std::min(first, last), std::max(first, last));
        }
        case LB_SETCARETINDEX:
            return SetCaretIndex(box, wParam);
        case LB_GETCARETINDEX:
            // A single-selection list with a selected line reports that line; otherwise the caret
            // is reported.
            return Multi(box) || GetCurSel(box) == LB_ERR ? box.caret : GetCurSel(box);
        case LB_SETANCHORINDEX:
            if (!ValidIndex(box, static_cast<int>(wParam))) {
                return LB_ERR;
            }
            box.anchor = static_cast<int>(wParam);
            return LB_OKAY;
        case LB_GETANCHORINDEX:
            return box.anchor;
        default:
            return std::nullopt;
    }
}
