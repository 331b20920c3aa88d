// Menus as the layer keeps them: a list of items, each a command, a separator or the opener of
// another menu. Menus live in a table and are reached through their handles, which stay valid
// until DestroyMenu (or until the window that shows the menu bar is destroyed).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/win_types.h"

struct MenuItem {
    std::string text;       // with its '&' marks and the shortcut after a '\t'
    UINT id = 0;            // the command it sends; unused for separators and popup openers
    UINT flags = 0;         // MF_* kind and state flags (never MF_BYPOSITION)
    HMENU popup = nullptr;  // the menu this item opens

    bool IsSeparator() const;
    bool OpensPopup() const { return popup != nullptr; }
    // Grayed or disabled: highlighted like the others, but never chosen.
    bool Inactive() const;
};

struct MenuObject {
    std::vector<MenuItem> items;
    bool isPopup = false;  // made by CreatePopupMenu, or a popup of a loaded menu
};

class MenuTable {
public:
    HMENU Create(bool popup);
    MenuObject* Find(HMENU menu) const;
    // Forgets the menu and, with them, the popups its items open.
    bool Destroy(HMENU menu);

private:
    std::map<std::uintptr_t, std::unique_ptr<MenuObject>> menus_;
    // Menu handles start well away from the small numbers that control ids are, so that an id
    // passed where a menu is expected names nothing.
    std::uintptr_t next_ = 0x00100001;
};

// Where an item lies: its menu (null when there is no such item) and its position there.
struct MenuItemPlace {
    HMENU menu = nullptr;
    int index = -1;
    MenuItem* item = nullptr;
};

// The item named by position (MF_BYPOSITION in flags) in the menu itself, or by command in the
// menu or any popup below it.
MenuItemPlace FindMenuItem(HMENU menu, UINT item, UINT flags);
// The item at a position of the menu itself (-1 and positions past the end: none).
MenuItem* MenuItemAt(HMENU menu, int position);
// The item in root or below it that opens popup, or none.
MenuItemPlace FindPopupOpener(HMENU root, HMENU popup);
MenuObject* FindMenu(HMENU menu);
