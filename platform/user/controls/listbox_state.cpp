/*
 * Derives the list box's facts from its window and its ListBoxState: the selection mode and
 * owner-draw flags from the style bits, the line count, and where lines sit in the client area.
 * The layout functions share one rule: a line's y is its index minus box.top, times itemHeight.
 */
#include "platform/user/controls/listbox_state.h"

#include <algorithm>

#include "platform/user/controls/control_state.h"
#include "platform/user/controls/control_support.h"
#include "platform/user/controls/listbox_styles.h"
#include "platform/user/window_position.h"

ListBoxState* ListBoxOf(HWND window) {
    return ControlStateOf<ListBoxState>(window);
}

DWORD ListStyle(const ListBoxState& box) {
    return StyleOf(box.window);
}

SelectionMode ModeOf(const ListBoxState& box) {
    DWORD style = ListStyle(box);
    // LBS_EXTENDEDSEL takes precedence when both selection styles are set.
    if (style & LBS_EXTENDEDSEL) {
        return SelectionMode::Extended;
    }
    return (style & LBS_MULTIPLESEL) ? SelectionMode::Multiple : SelectionMode::Single;
}

bool OwnerDrawn(const ListBoxState& box) {
    return (ListStyle(box) & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) != 0;
}

bool HasStrings(const ListBoxState& box) {
    // A list that is not owner-drawn always keeps texts.
    return !OwnerDrawn(box) || (ListStyle(box) & LBS_HASSTRINGS);
}

int ItemCount(const ListBoxState& box) {
    return static_cast<int>(box.items.size());
}

bool ValidIndex(const ListBoxState& box, int index) {
    return index >= 0 && index < ItemCount(box);
}

int ClientWidth(const ListBoxState& box) {
    RECT r{0, 0, 0, 0};
    GetClientRect(box.window, &r);
    return r.right;
}

int ClientHeight(const ListBoxState& box) {
    RECT r{0, 0, 0, 0};
    GetClientRect(box.window, &r);
    return r.bottom;
}

int FullyVisibleCount(const ListBoxState& box) {
    // Returns at least one, even when the client area is shorter than a line; the line height is
    // guarded against 0.
    return std::max(1, ClientHeight(box) / std::max(1, box.itemHeight));
}

int PartlyVisibleCount(const ListBoxState& box) {
    int h = std::max(1, box.itemHeight);
    // Rounds up: a client area 100 high with lines of 16 gives 7.
    return (ClientHeight(box) + h - 1) / h;
}

int HorizontalOffset(const ListBoxState& box) {
    int beyond = box.horizontalExtent - ClientWidth(box);
    if (beyond <= 0) {
        return 0;
    }
    // The position is a percentage of what lies beyond the width: a hundredth of that, kept
    // in single precision, times the position, truncated. A header that reads the position
    // and works it out the same way lines up with the lines to the pixel.
    auto perCent = static_cast<float>(beyond * 0.01);
    // For example, extent 500 and width 300 leave 200 beyond, a hundredth of that is 2, so
    // position 50 gives an offset of 100.
    return static_cast<int>(static_cast<float>(box.horizontalPos) * perCent);
}

RECT ItemDrawRect(const ListBoxState& box, int index) {
    int y = (index - box.top) * box.itemHeight;
    int width = std::max(ClientWidth(box), box.horizontalExtent);
    return RECT{0, y, width, y + box.itemHeight};
}

RECT ItemClientRect(const ListBoxState& box, int index) {
    RECT r = ItemDrawRect(box, index);
    int offset = HorizontalOffset(box);
    r.left -= offset;
    r.right -= offset;
    return r;
}
