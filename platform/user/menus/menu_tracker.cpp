/*
 * Tracks one open menu as a stack of MenuLevel objects: the bar or first popup at the bottom and
 * each open submenu pushed above it. Making a tracker registers it as the active one in the
 * process-wide menu state, and destroying it clears that. Highlight, OpenSubmenu and CloseFrom
 * keep three things in step: the MF_HILITE flag on the menu's items, each level's highlight index,
 * and the repainted bar or popup windows. Messages to the owner are sent synchronously, so after
 * each one the code checks again whether the menu has ended or the popup is gone. Level and
 * Deepest assume at least one level exists.
 */
#include "platform/user/menus/menu_tracker.h"

#include <algorithm>

#include "platform/user/internal/user_state.h"
#include "platform/user/menus/menu.h"
#include "platform/user/menus/menu_bar.h"
#include "platform/user/menus/menu_object.h"
#include "platform/user/menus/menu_popup_window.h"
#include "platform/user/rect_functions.h"
#include "platform/user/system_metrics.h"
#include "platform/user/window.h"
#include "platform/user/window_messages.h"

namespace {

// Takes the vector by value and returns the shifted copy, turning a popup's window-relative item
// rects into screen rects.
std::vector<RECT> Offset(std::vector<RECT> rects, int dx, int dy) {
    for (RECT& r : rects) {
        OffsetRect(&r, dx, dy);
    }
    return rects;
}

}  // namespace

MenuTracker* ActiveMenuTracker() {
    return User().menuState.tracker;
}

int NextSelectable(HMENU menu, int index, int step) {
    MenuObject* m = FindMenu(menu);
    if (!m || m->items.empty()) {
        return -1;
    }
    int count = static_cast<int>(m->items.size());
    // Starting from -1 or count makes the first step land on the first or last item: with count 5
    // and step -1, at starts at 5 and item 4 is checked first.
    int at = index < 0 ? (step > 0 ? -1 : count) : index;
    // At most count steps, so a menu of separators alone returns -1 instead of looping; with a
    // step of 1 or -1 the starting item is the last one checked.
    for (int tries = 0; tries < count; ++tries) {
        // The double modulo keeps the result in range for negative steps: at 0, step -1 and count
        // 5 give ((-1 % 5) + 5) % 5 = 4.
        at = ((at + step) % count + count) % count;
        if (!m->items[static_cast<size_t>(at)].IsSeparator()) {
            return at;
        }
    }
    return -1;
}

int FirstSelectable(HMENU menu, int step) {
    return NextSelectable(menu, -1, step);
}

MenuTracker::MenuTracker(HWND owner, bool notify) : owner_(owner), notify_(notify) {
    // Any tracker registered before is overwritten; the destructor sets the pointer to null rather
    // than restoring it.
    User().menuState.tracker = this;
}

MenuTracker::~MenuTracker() {
    // Popups close first; the bar item then loses MF_HILITE, and levels_ is cleared before the
    // repaint, so BarLook reports Flat during that paint.
    CloseFrom(0);
    if (HasBar()) {
        SetHilite(*levels_.front(), levels_.front()->highlight, false);
        levels_.clear();
        RepaintMenuBar(owner_);
    }
    User().menuState.tracker = nullptr;
}

bool MenuTracker::Ended() const {
    // An owner destroyed under the menu counts as ended too, even without End.
    return ended_ || !IsWindow(owner_);
}

BarItemLook MenuTracker::BarLook() const {
    if (!HasBar() || levels_.front()->highlight < 0) {
        return BarItemLook::Flat;
    }
    // A bar with a highlight looks pushed while any popup is open above it, raised otherwise.
    return levels_.size() > 1 ? BarItemLook::Pushed : BarItemLook::Raised;
}

bool MenuTracker::StartWithBar() {
    HMENU bar = GetMenu(owner_);
    RECT bounds = MenuBarOnScreen(owner_);
    // Nothing is pushed on failure, so the tracker stays empty.
    if (!bar || IsRectEmpty(&bounds)) {
        return false;
    }
    auto level = std::make_unique<MenuLevel>();
    level->menu = bar;
    level->isBar = true;
    level->bounds = bounds;
    level->items = LayoutMenuBar(bar, bounds);
    levels_.push_back(std::move(level));
    return true;
}

bool MenuTracker::StartWithPopup(HMENU popup, POINT at, UINT alignment) {
    if (!FindMenu(popup)) {
        return false;
    }
    // The owner may end the menu or destroy the popup while handling WM_INITMENUPOPUP, so both are
    // checked again before the level is built; the item position sent is 0.
    if (notify_) {
        SendMessageA(owner_, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup),
                     MAKELPARAM(0, systemMenu ? TRUE : FALSE));
        if (Ended() || !FindMenu(popup)) {
            return false;
        }
    }
    auto level = std::make_unique<MenuLevel>();
    level->menu = popup;
    level->layout = LayoutPopup(popup);
    SIZE size = level->layout.size;
    // Alignment moves the point to the popup's left or top edge: with TPM_RIGHTALIGN and a popup
    // 120 wide, x 500 becomes 380.
    if (alignment & TPM_CENTERALIGN) {
        at.x -= size.cx / 2;
    } else if (alignment & TPM_RIGHTALIGN) {
        at.x -= size.cx;
    }
    if (alignment & TPM_VCENTERALIGN) {
        at.y -= size.cy / 2;
    } else if (alignment & TPM_BOTTOMALIGN) {
        at.y -= size.cy;
    }
    int right = GetSystemMetrics(SM_CXSCREEN);
    int bottom = GetSystemMetrics(SM_CYSCREEN);
    // The popup is then kept on the screen; for a popup wider than the screen the max with 0 pins
    // it to the left edge rather than giving clamp an inverted range.
    at.x = std::clamp<LONG>(at.x, 0, std::max(0, right - size.cx));
    at.y = std::clamp<LONG>(at.y, 0, std::max(0, bottom - size.cy));
    level->bounds = RECT{at.x, at.y, at.x + size.cx, at.y + size.cy};
    level->items = Offset(level->layout.items, at.x, at.y);
    levels_.push_back(std::move(level));
    // The level is pushed before its window is made; unique_ptr keeps the MenuLevel in place as
    // the vector grows, so the pointer the window holds stays valid. On failure the level stays
    // without a window.
    levels_.back()->window = CreateMenuPopupWindow(owner_, levels_.back().get());
    return levels_.back()->window != nullptr;
}

RECT MenuTracker::PlacePopup(const MenuLevel& parent, int item, SIZE size) const {
    // item must index parent.items; OpenSubmenu passes the highlight it has already checked.
    const RECT& anchor = parent.items[static_cast<size_t>(item)];
    int screenRight = GetSystemMetrics(SM_CXSCREEN);
    int screenBottom = GetSystemMetrics(SM_CYSCREEN);
    POINT at{};
    if (parent.isBar) {
        // Below the bar item; above it when there is no room below.
        at = POINT{anchor.left, parent.bounds.bottom};
        // The popup flips above only when it fits there; otherwise the final clamp pulls it up to
        // the screen's bottom.
        if (at.y + size.cy > screenBottom && parent.bounds.top - size.cy >= 0) {
            at.y = parent.bounds.top - size.cy;
        }
    } else {
        // Beside the item, its first item level with it; on the left when there is no room on
        // the right.
        at = POINT{parent.bounds.right - MenuMetrics::kPopupBorder,
                   anchor.top - MenuMetrics::kPopupBorder};
        // The kPopupBorder overlap lines the child's first item up with the parent item; flipped
        // to the left, the same overlap applies from the other side.
        if (at.x + size.cx > screenRight) {
            at.x = parent.bounds.left - size.cx + MenuMetrics::kPopupBorder;
        }
    }
    at.x = std::clamp<LONG>(at.x, 0, std::max(0, screenRight - size.cx));
    at.y = std::clamp<LONG>(at.y, 0, std::max(0, screenBottom - size.cy));
    return RECT{at.x, at.y, at.x + size.cx, at.y + size.cy};
}

void MenuTracker::SetHilite(MenuLevel& level, int index, bool on) {
    if (MenuItem* item = MenuItemAt(level.menu, index)) {
        // MF_HILITE lives on the menu item itself, so every path that drops a highlight must clear
        // it; an index of -1 finds no item and changes nothing.
        item->flags = on ? (item->flags | MF_HILITE) : (item->flags & ~MF_HILITE);
    }
}

void MenuTracker::Repaint(MenuLevel& level, int before, int after) {
    // The bar is repainted whole, while a popup repaints just the two item rects.
    if (level.isBar) {
        RepaintMenuBar(owner_);
        return;
    }
    RepaintMenuPopupItems(level, before, after);
}

void MenuTracker::SendSelect(const MenuLevel& level, int index, bool byMouse) {
    const MenuItem* item = MenuItemAt(level.menu, index);
    if (!notify_ || !item) {
        return;
    }
    // An item that opens a popup is named by its position, any other by its command.
    WORD which = item->popup ? static_cast<WORD>(index) : static_cast<WORD>(item->id);
    // Only the low 16 bits of the flags fit in WPARAM's high word; MF_HILITE is always set because
    // the item is being selected.
    UINT flags = (item->flags & 0xFFFF) | MF_HILITE | (item->popup ? MF_POPUP : 0) |
                 (byMouse ? MF_MOUSESELECT : 0) | (systemMenu ? MF_SYSMENU : 0);
    SendMessageA(owner_, WM_MENUSELECT, MAKEWPARAM(which, static_cast<WORD>(flags)),
                 reinterpret_cast<LPARAM>(level.menu));
}

void MenuTracker::Highlight(size_t level, int index, bool byMouse) {
    if (level >= levels_.size()) {
        return;
    }
    MenuLevel& l = *levels_[level];
    // An index with no item, such as one past the end, clears the highlight.
    if (!MenuItemAt(l.menu, index)) {
        index = -1;
    }
    if (index == l.highlight) {
        return;
    }
    // Submenus of the old highlight close before the flags change, and the owner hears of the new
    // item only after the repaint; clearing to -1 sends nothing.
    CloseFrom(level + 1);
    int before = l.highlight;
    SetHilite(l, before, false);
    SetHilite(l, index, true);
    l.highlight = index;
    Repaint(l, before, index);
    if (index >= 0) {
        SendSelect(l, index, byMouse);
    }
}

bool MenuTracker::OpenSubmenu(size_t level, FirstHighlight first) {
    if (level >= levels_.size()) {
        return false;
    }
    int index = levels_[level]->highlight;
    const MenuItem* item = MenuItemAt(levels_[level]->menu, index);
    // Plain commands and grayed items open nothing.
    if (!item || !item->popup || item->Inactive()) {
        return false;
    }
    HMENU popup = item->popup;
    // Popups below the level close before the owner is told, so the new one becomes the deepest
    // level.
    CloseFrom(level + 1);
    if (notify_) {
        SendMessageA(owner_, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup),
                     MAKELPARAM(static_cast<WORD>(index), FALSE));
        // The owner may have ended the menu, or changed it under the highlight.
        if (Ended() || level >= levels_.size() || !FindMenu(popup)) {
            return false;
        }
    }
    // Taken only after the checks, since the owner may have closed levels while handling the
    // message.
    const MenuLevel& parent = *levels_[level];
    auto child = std::make_unique<MenuLevel>();
    child->menu = popup;
    child->layout = LayoutPopup(popup);
    child->bounds = PlacePopup(parent, index, child->layout.size);
    child->items = Offset(child->layout.items, child->bounds.left, child->bounds.top);
    levels_.push_back(std::move(child));
    MenuLevel& opened = *levels_.back();
    // Pushed first, as in StartWithPopup, so the window gets a stable pointer.
    opened.window = CreateMenuPopupWindow(owner_, &opened);
    if (parent.isBar) {
        RepaintMenuBar(owner_);  // the bar item now looks pushed in
    }
    if (first != FirstHighlight::None) {
        // Last passes step -1, so the popup opens with its last selectable item highlighted;
        // without a selectable item the highlight stays -1.
        Highlight(levels_.size() - 1,
                  FirstSelectable(popup, first == FirstHighlight::First ? 1 : -1), false);
    }
    return true;
}

void MenuTracker::CloseFrom(size_t level) {
    bool closed = false;
    // The bar level never pops, so CloseFrom(0) leaves a bar-started tracker holding its bar.
    while (levels_.size() > level && !levels_.back()->isBar) {
        MenuLevel& last = *levels_.back();
        SetHilite(last, last.highlight, false);
        if (last.window) {
            DestroyWindow(last.window);
        }
        levels_.pop_back();
        closed = true;
    }
    // A tracker that started from a popup repaints nothing here when it closes down to that popup.
    if (closed && levels_.size() == 1 && HasBar()) {
        RepaintMenuBar(owner_);  // the bar item stands out again rather than pushed in
    }
}

void MenuTracker::Choose(size_t level) {
    if (level >= levels_.size()) {
        return;
    }
    const MenuItem* item = MenuItemAt(levels_[level]->menu, levels_[level]->highlight);
    // Separators, submenu items and grayed items leave the menu open and nothing chosen.
    if (!item || item->IsSeparator() || item->popup || item->Inactive()) {
        return;
    }
    chosen_ = item->id;
    End();
}

void MenuTracker::ChooseCommand(UINT command) {
    chosen_ = command;
    End();
}

MenuTracker::Hit MenuTracker::HitTest(POINT screen) const {
    // Deepest level first, so a popup lying over the bar or over its parent wins; the item is -1
    // when the point is inside a level's bounds but on no item.
    for (size_t i = levels_.size(); i-- > 0;) {
        const MenuLevel& l = *levels_[i];
        if (PtInRect(&l.bounds, screen)) {
            return Hit{static_cast<int>(i), MenuItemUnder(l.items, screen)};
        }
    }
    return Hit{};
}
