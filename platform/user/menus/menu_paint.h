// Drawing menus in the classic look: bar items flat, raised when the keyboard has picked one and
// pushed in while their popup is open; popups grey with a raised edge, the highlighted item in
// the highlight colours, grayed items etched, separators as an etched line.
#pragma once

#include <vector>

#include "platform/user/menus/menu_metrics.h"
#include "platform/win_types.h"

enum class BarItemLook { Flat, Raised, Pushed };

// The bar's items (already filled with the menu colour); highlight is -1 for none.
void PaintMenuBarItems(HDC dc, HMENU menu, const std::vector<RECT>& items, int highlight,
                       BarItemLook look);
// The whole popup: edge, face and items.
void PaintPopupMenu(HDC dc, HMENU menu, const PopupLayout& layout, int highlight);
