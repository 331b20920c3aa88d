// Building menus and reading and changing their items.
#include <algorithm>
#include <cstring>

#include "platform/user/internal/user_state.h"
#include "platform/user/menus/menu.h"
#include "platform/user/menus/menu_object.h"

namespace {

// The failure value that the lookups below return for a missing item.
constexpr UINT kNoItem = 0xFFFFFFFF;
// The flags an item keeps: its kind and its state, not how it was named.
constexpr UINT kItemFlags = ~MF_BYPOSITION;

// The item that the flags and arguments of AppendMenuA and its relatives describe; false when
// they name a popup that is not a menu.
bool MakeItem(UINT flags, UINT_PTR idOrPopup, LPCSTR text, MenuItem& item) {
    // Starts from a blank item so that nothing of item's previous value survives.
    item = MenuItem{};
    // By-position or by-command naming is dropped; only the kind and state are stored.
    item.flags = flags & kItemFlags;
    // A separator loses MF_POPUP and keeps no text, id or popup.
    if (flags & MF_SEPARATOR) {
        item.flags &= ~MF_POPUP;
        return true;
    }
    item.text = text ? text : "";
    // The popup must already be a live menu, and it is marked as a popup here.
    if (flags & MF_POPUP) {
        item.popup = reinterpret_cast<HMENU>(idOrPopup);
        MenuObject* popup = FindMenu(item.popup);
        if (!popup) {
            return false;
        }
        popup->isPopup = true;
        return true;
    }
    // A plain item keeps idOrPopup, cut to UINT, as its command.
    item.id = static_cast<UINT>(idOrPopup);
    return true;
}

}  // namespace

HMENU CreateMenu() {
    return User().menuState.menus.Create(false);
}

HMENU CreatePopupMenu() {
    return User().menuState.menus.Create(true);
}

BOOL DestroyMenu(HMENU menu) {
    return User().menuState.menus.Destroy(menu) ? TRUE : FALSE;
}

BOOL IsMenu(HMENU menu) {
    return FindMenu(menu) ? TRUE : FALSE;
}

BOOL AppendMenuA(HMENU menu, UINT flags, UINT_PTR idOrPopup, LPCSTR text) {
    MenuObject* m = FindMenu(menu);
    MenuItem item;
    if (!m || !MakeItem(flags, idOrPopup, text, item)) {
        return FALSE;
    }
    m->items.push_back(std::move(item));
    return TRUE;
}

BOOL InsertMenuA(HMENU menu, UINT position, UINT flags, UINT_PTR idOrPopup, LPCSTR text) {
    MenuItem item;
    if (!FindMenu(menu) || !MakeItem(flags, idOrPopup, text, item)) {
        return FALSE;
    }
    // The new item goes into place.menu, the menu that holds the named item, which need not be
    // menu itself.
    MenuItemPlace place = FindMenuItem(menu, position, flags);
    // When nothing is found, a lookup by command fails and one by position appends; for example,
    // position 7 in a 3-item menu makes the item the fourth.
    if (!place.menu) {
        if (!(flags & MF_BYPOSITION)) {
            return FALSE;
        }
        FindMenu(menu)->items.push_back(std::move(item));  // a position past the end appends
        return TRUE;
    }
    auto& items = FindMenu(place.menu)->items;
    items.insert(items.begin() + place.index, std::move(item));
    return TRUE;
}

BOOL ModifyMenuA(HMENU menu, UINT position, UINT flags, UINT_PTR idOrPopup, LPCSTR text) {
    MenuItemPlace place = FindMenuItem(menu, position, flags);
    MenuItem item;
    if (!place.item || !MakeItem(flags, idOrPopup, text, item)) {
        return FALSE;
    }
    // The old popup is remembered before the item is overwritten. It is destroyed only if the new
    // item does not open that same popup, so keeping the popup keeps it alive.
    HMENU old = place.item->popup;
    *place.item = std::move(item);
    if (old && old != place.item->popup) {
        User().menuState.menus.Destroy(old);
    }
    return TRUE;
}

BOOL RemoveMenu(HMENU menu, UINT position, UINT flags) {
    MenuItemPlace place = FindMenuItem(menu, position, flags);
    if (!place.item) {
        return FALSE;
    }
    // Erases from place.menu, the menu that holds the item; a popup the item opened stays alive.
    auto& items = FindMenu(place.menu)->items;
    items.erase(items.begin() + place.index);
    return TRUE;
}

BOOL DeleteMenu(HMENU menu, UINT position, UINT flags) {
    MenuItemPlace place = FindMenuItem(menu, position, flags);
    if (!place.item) {
        return FALSE;
    }
    // The popup handle is saved first because the item is gone after removal.
    HMENU popup = place.item->popup;
    // RemoveMenu looks the item up again with the same arguments, so it removes the item found
    // above.
    RemoveMenu(menu, position, flags);
    if (popup) {
        User().menuState.menus.Destroy(popup);
    }
    return TRUE;
}

HMENU GetSubMenu(HMENU menu, int position) {
    // The position >= 0 test makes a negative position give null whatever its cast value finds.
    MenuItemPlace place = FindMenuItem(menu, static_cast<UINT>(position), MF_BYPOSITION);
    return place.item && position >= 0 ? place.item->popup : nullptr;
}

int GetMenuItemCount(HMENU menu) {
    MenuObject* m = FindMenu(menu);
    return m ? static_cast<int>(m->items.size()) : -1;
}

UINT GetMenuItemID(HMENU menu, int position) {
    MenuItemPlace place = FindMenuItem(menu, static_cast<UINT>(position), MF_BYPOSITION);
    // An item that opens a popup gives kNoItem; a separator, built blank, reports id 0.
    if (!place.item || position < 0 || place.item->popup) {
        return kNoItem;
    }
    return place.item->id;
}

UINT GetMenuState(HMENU menu, UINT item, UINT flags) {
    MenuItemPlace place = FindMenuItem(menu, item, flags);
    if (!place.item) {
        return kNoItem;
    }
    UINT state = place.item->flags;
    // For a popup item the low byte of the flags is kept, MF_POPUP is set, and the popup's item
    // count, capped at 255, goes into bits 8 to 15. For example, a popup with 4 items adds 0x400.
    if (place.item->popup) {
        int count = std::min(GetMenuItemCount(place.item->popup), 0xFF);
        state = (state & 0xFF) | MF_POPUP | (static_cast<UINT>(count) << 8);
    }
    return state;
}

int GetMenuStringA(HMENU menu, UINT item, LPSTR buffer, int max, UINT flags) {
    MenuItemPlace place = FindMenuItem(menu, item, flags);
    if (!place.item) {
        return 0;
    }
    const std::string& text = place.item->text;
    if (!buffer) {
        return static_cast<int>(text.size());
    }
    // With a buffer but no room even for the NUL, nothing is written.
    if (max <= 0) {
        return 0;
    }
    // The buffer holds max characters with the NUL.
    size_t count = std::min(text.size(), static_cast<size_t>(max - 1));
    // For example, the text "Open" with max 3 copies "Op", adds the NUL and returns 2.
    std::memcpy(buffer, text.data(), count);
    buffer[count] = '\0';
    return static_cast<int>(count);
}

UINT EnableMenuItem(HMENU menu, UINT item, UINT enable) {
    // enable also carries MF_BYCOMMAND or MF_BYPOSITION, so it serves as the lookup flags too.
    MenuItemPlace place = FindMenuItem(menu, item, enable);
    if (!place.item) {
        return kNoItem;
    }
    constexpr UINT kInactive = MF_GRAYED | MF_DISABLED;
    UINT previous = place.item->flags & kInactive;
    // Only the MF_GRAYED and MF_DISABLED bits change; an enable value with neither bit clears
    // both.
    place.item->flags = (place.item->flags & ~kInactive) | (enable & kInactive);
    return previous;
}

DWORD CheckMenuItem(HMENU menu, UINT item, UINT check) {
    MenuItemPlace place = FindMenuItem(menu, item, check);
    if (!place.item) {
        return kNoItem;
    }
    DWORD previous = place.item->flags & MF_CHECKED;
    // Only MF_CHECKED changes; a check value without that bit clears it.
    place.item->flags = (place.item->flags & ~MF_CHECKED) | (check & MF_CHECKED);
    return previous;
}
