/*
 * Keeps menus in a table keyed by handle number. Create hands out ever-growing handles, each with
 * an empty MenuObject, Find looks one up, and Destroy removes a menu along with the popups below
 * it. Items are found by position, by command, or as the opener of a popup. The searches go
 * depth-first into popups, up to a fixed depth.
 */
#include "platform/user/menus/menu_object.h"

#include "platform/resources/menu_template.h"
#include "platform/user/internal/user_state.h"

bool MenuItem::IsSeparator() const {
    return (flags & MF_SEPARATOR) != 0;
}

bool MenuItem::Inactive() const {
    return (flags & (MF_GRAYED | MF_DISABLED)) != 0;
}

HMENU MenuTable::Create(bool popup) {
    // next_ only grows, so a handle is never reused and a destroyed one keeps finding nothing.
    std::uintptr_t handle = next_++;
    auto menu = std::make_unique<MenuObject>();
    menu->isPopup = popup;
    menus_[handle] = std::move(menu);
    return reinterpret_cast<HMENU>(handle);
}

MenuObject* MenuTable::Find(HMENU menu) const {
    auto it = menus_.find(reinterpret_cast<std::uintptr_t>(menu));
    return it == menus_.end() ? nullptr : it->second.get();
}

bool MenuTable::Destroy(HMENU menu) {
    auto it = menus_.find(reinterpret_cast<std::uintptr_t>(menu));
    if (it == menus_.end()) {
        return false;
    }
    // The entry is erased before its popups are destroyed, so a popup that leads back to this menu
    // finds it gone and the recursion ends.
    std::unique_ptr<MenuObject> gone = std::move(it->second);
    menus_.erase(it);
    for (const MenuItem& item : gone->items) {
        if (item.popup) {
            Destroy(item.popup);
        }
    }
    return true;
}

MenuObject* FindMenu(HMENU menu) {
    return User().menuState.menus.Find(menu);
}

namespace {

// Menus nest no deeper than this; a menu that (wrongly) opens itself is not followed further.
constexpr int kMaxDepth = 16;

// Depth-first, as the platform searches: an item of the menu itself before the items of the
// popups it opens.
MenuItemPlace FindByCommand(HMENU menu, UINT id, int depth) {
    MenuObject* m = FindMenu(menu);
    // The depth limit bounds the search when popups form a cycle.
    if (!m || depth > kMaxDepth) {
        return {};
    }
    for (size_t i = 0; i < m->items.size(); ++i) {
        MenuItem& item = m->items[i];
        // An item that opens a popup is searched only inside that popup; its own id is never
        // compared.
        if (item.popup) {
            if (MenuItemPlace inside = FindByCommand(item.popup, id, depth + 1); inside.item) {
                return inside;
            }
        } else if (!item.IsSeparator() && item.id == id) {
            // The item pointer points into the menu's items vector and lasts only until that
            // vector changes.
            return MenuItemPlace{menu, static_cast<int>(i), &item};
        }
    }
    return {};
}

MenuItemPlace FindOpener(HMENU menu, HMENU popup, int depth) {
    MenuObject* m = FindMenu(menu);
    if (!m || depth > kMaxDepth) {
        return {};
    }
    for (size_t i = 0; i < m->items.size(); ++i) {
        MenuItem& item = m->items[i];
        // At each item, a direct opener match is checked before descending, so a shallower opener
        // is found first.
        if (item.popup == popup) {
            return MenuItemPlace{menu, static_cast<int>(i), &item};
        }
        if (item.popup) {
            if (MenuItemPlace inside = FindOpener(item.popup, popup, depth + 1); inside.item) {
                return inside;
            }
        }
    }
    return {};
}

}  // namespace

MenuItemPlace FindMenuItem(HMENU menu, UINT item, UINT flags) {
    if (flags & MF_BYPOSITION) {
        MenuObject* m = FindMenu(menu);
        if (!m || item >= m->items.size()) {
            return {};
        }
        return MenuItemPlace{menu, static_cast<int>(item), &m->items[item]};
    }
    return FindByCommand(menu, item, 0);
}

MenuItemPlace FindPopupOpener(HMENU root, HMENU popup) {
    return popup ? FindOpener(root, popup, 0) : MenuItemPlace{};
}

MenuItem* MenuItemAt(HMENU menu, int position) {
    // Negative positions are turned away before the cast to UINT.
    return position < 0 ? nullptr
                        : FindMenuItem(menu, static_cast<UINT>(position), MF_BYPOSITION).item;
}
