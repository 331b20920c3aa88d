// Where a menu's items lie: across a window's menu bar, and down a popup. One computation
// serves drawing and the mouse, so an item is hit where it is drawn.
#pragma once

#include <vector>

#include "platform/win_types.h"

// The classic look at 96 dots per inch.
struct MenuMetrics {
    static constexpr int kPopupBorder = 3;   // the raised edge and a line of face inside it
    static constexpr int kCheckColumn = 16;  // room for a check mark left of the text
    static constexpr int kArrowColumn = 16;  // room for a submenu arrow right of it
    static constexpr int kShortcutGap = 16;  // at least this between a label and its shortcut
    static constexpr int kSeparatorHeight = 9;
    static constexpr int kBarItemPadding = 6;  // either side of a bar item's text
};

// The font menus are drawn in (a stock object: never deleted).
HFONT MenuFont();

// The items' rectangles across a menu bar whose rectangle is bar (any coordinates): one line,
// items that do not fit are left empty.
std::vector<RECT> LayoutMenuBar(HMENU menu, const RECT& bar);

struct PopupLayout {
    SIZE size{0, 0};          // the popup window's whole size
    std::vector<RECT> items;  // in the popup window's coordinates
};
PopupLayout LayoutPopup(HMENU menu);

// The item whose rectangle holds the point, or -1.
int MenuItemUnder(const std::vector<RECT>& items, POINT point);
