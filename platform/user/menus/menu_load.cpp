// Menu bars built from the program's menu templates.
#include "platform/user/menus/menu.h"
#include "platform/user/menus/menu_object.h"

namespace {

// Popups nest no deeper than this; a template that goes deeper is refused rather than followed
// without end.
constexpr int kMaxDepth = 8;

bool AddItems(HMENU menu, std::span<const MenuItemTemplate> items, int depth) {
    if (depth > kMaxDepth) {
        return false;
    }
    for (const MenuItemTemplate& item : items) {
        if (IsMenuSeparator(item)) {
            AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
            continue;
        }
        if (IsMenuPopup(item)) {
            HMENU popup = CreatePopupMenu();
            if (!AddItems(popup, item.popup, depth + 1)) {
                DestroyMenu(popup);
                return false;
            }
            AppendMenuA(menu, (item.flags & ~MF_SEPARATOR) | MF_POPUP,
                        reinterpret_cast<UINT_PTR>(popup), item.text);
            continue;
        }
        AppendMenuA(menu, item.flags, item.id, item.text);
    }
    return true;
}

}  // namespace

HMENU LoadMenuIndirectA(const MenuTemplate* menuTemplate) {
    if (!menuTemplate) {
        return nullptr;
    }
    HMENU menu = CreateMenu();
    if (!AddItems(menu, menuTemplate->items, 0)) {
        DestroyMenu(menu);
        return nullptr;
    }
    return menu;
}

HMENU LoadMenuA(HINSTANCE instance, LPCSTR name) {
    return LoadMenuIndirectA(FindMenuTemplate(instance, name));
}
