/*
 * Keeps the list's lines in box.items and answers the LB_ messages that add, insert, delete, read
 * and search them, with ListItemMessage routing each message to a helper. Every change that moves
 * lines adjusts the caret and the anchor, refits the scroll bars and repaints from the first moved
 * line. Deleting a line first tells the owner with WM_DELETEITEM. The owner runs during that call,
 * so each deletion checks afterwards that the window still maps to the same state before touching
 * it.
 */
#include "platform/user/controls/listbox_items.h"

#include <strings.h>

#include <algorithm>
#include <cstring>

#include "platform/user/controls/listbox_paint.h"
#include "platform/user/controls/listbox_selection.h"
#include "platform/user/controls/listbox_styles.h"
#include "platform/user/controls/listbox_view.h"
#include "platform/user/message_loop.h"
#include "platform/user/owner_draw.h"
#include "platform/user/window.h"
#include "platform/user/window_messages.h"

namespace {

// An owner-drawn list, or a line with data, tells its owner that the line goes, so the owner
// can free what the data points to.
void TellOwnerLineGoes(const ListBoxState& box, int index) {
    const ListItem& item = box.items[static_cast<size_t>(index)];
    HWND owner = GetParent(box.window);
    // When the list is not owner-drawn and the line carries no data, the owner has nothing to
    // free, so no message is sent.
    if (!owner || (!OwnerDrawn(box) && item.data == 0)) {
        return;
    }
    auto id = static_cast<UINT>(GetDlgCtrlID(box.window));
    DELETEITEMSTRUCT d{ODT_LISTBOX, id, static_cast<UINT>(index), box.window, item.data};
    SendMessageA(owner, WM_DELETEITEM, id, reinterpret_cast<LPARAM>(&d));
}

ListItem ItemFrom(const ListBoxState& box, LPARAM lParam) {
    ListItem item;
    if (HasStrings(box)) {
        // With strings, lParam points to the text and a null pointer gives an empty line; without
        // strings, lParam itself is kept as the line's data.
        auto* text = reinterpret_cast<const char*>(lParam);
        item.text = text ? text : "";
    } else {
        item.data = static_cast<ULONG_PTR>(lParam);
    }
    return item;
}

// The lines at and after index moved down one; the caret and the anchor stay on their lines.
LRESULT Insert(ListBoxState& box, int index, ListItem item) {
    if (ItemCount(box) >= kMaxListItems) {
        return LB_ERRSPACE;
    }
    box.items.insert(box.items.begin() + index, std::move(item));
    // The first line added leaves the caret and the anchor at 0. After that, a caret on or after
    // the insertion point moves with its line: a caret at 3 with an insert at 2 becomes 4.
    if (ItemCount(box) > 1) {
        box.caret += box.caret >= index ? 1 : 0;
        box.anchor += box.anchor >= index ? 1 : 0;
    }
    PlaceScrollBars(box);
    InvalidateFrom(box, index);
    return index;
}

int SortedPlace(const ListBoxState& box, const std::string& text) {
    // upper_bound with a case-insensitive comparison places a new text after every line equal to
    // it, so equal texts keep the order they were added in. For example, "apple" and "Banana" plus
    // "banana" gives index 2. The lines must already be in this order.
    auto at = std::upper_bound(box.items.begin(), box.items.end(), text,
                               [](const std::string& t, const ListItem& item) {
                                   return strcasecmp(t.c_str(), item.text.c_str()) < 0;
                               });
    return static_cast<int>(at - box.items.begin());
}

LRESULT Add(ListBoxState& box, LPARAM lParam) {
    ListItem item = ItemFrom(box, lParam);
    bool sorted = (ListStyle(box) & LBS_SORT) && HasStrings(box);
    int index = sorted ? SortedPlace(box, item.text) : ItemCount(box);
    return Insert(box, index, std::move(item));
}

LRESULT InsertAt(ListBoxState& box, WPARAM wParam, LPARAM lParam) {
    // Read through LONG so that -1, meaning the end, survives the cast.
    int index = static_cast<int>(static_cast<LONG>(wParam));
    if (index == -1) {
        index = ItemCount(box);
    }
    if (index < 0 || index > ItemCount(box)) {
        return LB_ERR;
    }
    return Insert(box, index, ItemFrom(box, lParam));
}

LRESULT Delete(ListBoxState& box, WPARAM wParam) {
    int index = static_cast<int>(wParam);
    if (!ValidIndex(box, index)) {
        return LB_ERR;
    }
    HWND window = box.window;
    TellOwnerLineGoes(box, index);
    // The owner's WM_DELETEITEM handler may have destroyed the window or changed the lines, so the
    // state and the index are checked again before erasing.
    if (ListBoxOf(window) != &box || !ValidIndex(box, index)) {
        return LB_ERR;
    }
    box.items.erase(box.items.begin() + index);
    int last = std::max(0, ItemCount(box) - 1);
    box.caret = std::min(box.caret > index ? box.caret - 1 : box.caret, last);
    box.anchor = std::min(box.anchor > index ? box.anchor - 1 : box.anchor, last);
    // If refitting the scroll bars moved the top line, the view shifted, so every visible line is
    // repainted from the new top.
    int top = box.top;
    PlaceScrollBars(box);
    InvalidateFrom(box, top == box.top ? index : box.top);  // scrolled back: all of it
    return ItemCount(box);
}

LRESULT Reset(ListBoxState& box) {
    DeleteAllLines(box);
    box.top = box.caret = box.anchor = 0;
    box.horizontalPos = 0;
    PlaceScrollBars(box);
    InvalidateFrom(box, 0);
    return LB_OKAY;
}

LRESULT GetText(const ListBoxState& box, WPARAM wParam, LPARAM lParam) {
    int index = static_cast<int>(wParam);
    auto* out = reinterpret_cast<char*>(lParam);
    if (!ValidIndex(box, index) || !out) {
        return LB_ERR;
    }
    const ListItem& item = box.items[static_cast<size_t>(index)];
    if (!HasStrings(box)) {
        std::memcpy(out, &item.data, sizeof item.data);
        return sizeof item.data;
    }
    // The caller's buffer holds LB_GETTEXTLEN + 1 characters, as the message requires.
    std::memcpy(out, item.text.c_str(), item.text.size() + 1);
    return static_cast<LRESULT>(item.text.size());
}

LRESULT GetTextLength(const ListBoxState& box, WPARAM wParam) {
    int index = static_cast<int>(wParam);
    if (!ValidIndex(box, index)) {
        return LB_ERR;
    }
    return HasStrings(box) ? static_cast<LRESULT>(box.items[static_cast<size_t>(index)].text.size())
                           : static_cast<LRESULT>(sizeof(ULONG_PTR));
}

LRESULT Find(const ListBoxState& box, WPARAM start, LPARAM lParam, bool exact) {
    int from = static_cast<int>(static_cast<LONG>(start));
    if (!HasStrings(box)) {
        // Lines without texts are found by their data.
        for (int n = 1; n <= ItemCount(box); ++n) {
            // The search starts after from and wraps round, ending on from itself: with four lines
            // and from 2 it checks 3, 0, 1, 2.
            int i = (from + n) % ItemCount(box);
            if (box.items[static_cast<size_t>(i)].data == static_cast<ULONG_PTR>(lParam)) {
                return i;
            }
        }
        return LB_ERR;
    }
    int found = FindLine(box, from, reinterpret_cast<const char*>(lParam), exact);
    return found >= 0 ? found : LB_ERR;
}

LRESULT SelectString(ListBoxState& box, WPARAM start, LPARAM lParam) {
    LRESULT found = Find(box, start, lParam, false);
    // Only a single-selection list selects by text; any other mode gets LB_ERR even when the text
    // was found.
    if (found == LB_ERR || ModeOf(box) != SelectionMode::Single) {
        return LB_ERR;
    }
    int index = static_cast<int>(found);
    ScrollIntoView(box, index);
    // The parent is not notified, since the change comes from a message.
    ChangeSelection(box, OnlyLine(box, index), index, false);
    return found;
}

}  // namespace

int FindLine(const ListBoxState& box, int start, const char* prefix, bool exact) {
    int count = ItemCount(box);
    if (!prefix || count == 0) {
        return -1;
    }
    if (start < -1 || start >= count) {
        start = -1;
    }
    size_t length = std::strlen(prefix);
    for (int n = 1; n <= count; ++n) {
        int i = (start + n) % count;
        const std::string& text = box.items[static_cast<size_t>(i)].text;
        bool match = exact ? strcasecmp(text.c_str(), prefix) == 0
                           : strncasecmp(text.c_str(), prefix, length) == 0;
        if (match) {
            return i;
        }
    }
    return -1;
}

void DeleteAllLines(ListBoxState& box) {
    HWND window = box.window;
    // Lines are reported from the last to the first, and reporting stops once an owner's handler
    // detaches the state from the window; the lines are cleared either way.
    for (int i = ItemCount(box) - 1; i >= 0 && ListBoxOf(window) == &box; --i) {
        TellOwnerLineGoes(box, i);
    }
    box.items.clear();
}

std::optional<LRESULT> ListItemMessage(ListBoxState& box, UINT message, WPARAM wParam,
                                       LPARAM lParam) {
    // nullopt marks a message this file does not handle.
    switch (message) {
        case LB_ADDSTRING:
            return Add(box, lParam);
        case LB_INSERTSTRING:
            return InsertAt(box, wParam, lParam);
        case LB_DELETESTRING:
            return Delete(box, wParam);
        case LB_RESETCONTENT:
            return Reset(box);
        case LB_GETCOUNT:
            return ItemCount(box);
        case LB_GETTEXT:
            return GetText(box, wParam, lParam);
        case LB_GETTEXTLEN:
            return GetTextLength(box, wParam);
        case LB_GETITEMDATA: {
            int index = static_cast<int>(wParam);
            return ValidIndex(box, index)
                       ? static_cast<LRESULT>(box.items[static_cast<size_t>(index)].data)
                       : LB_ERR;
        }
        case LB_SETITEMDATA: {
            int index = static_cast<int>(wParam);
            if (!ValidIndex(box, index)) {
                return LB_ERR;
            }
            box.items[static_cast<size_t>(index)].data = static_cast<ULONG_PTR>(lParam);
            return TRUE;
        }
        case LB_FINDSTRING:
            return Find(box, wParam, lParam, false);
        case LB_FINDSTRINGEXACT:
            return Find(box, wParam, lParam, true);
        case LB_SELECTSTRING:
            return SelectString(box, wParam, lParam);
        default:
            return std::nullopt;
    }
}
