// Menu templates and the menu item flags.
//
// A menu bar is declared as constant data: each top-level item opens a popup of items, and a
// popup item may open a further popup:
//
//   constexpr MenuItemTemplate kFileItems[] = {
//       {.text = "&Check For Mail...", .id = 30002},
//       kMenuSeparator,
//       {.text = "E&xit\tAlt+F4", .id = 24310},
//   };
//   constexpr MenuItemTemplate kBar[] = {{.text = "&File", .popup = kFileItems}};
//   constexpr MenuTemplate kMainMenu{.items = kBar};
//
// '&' marks the mnemonic letter ("&&" is a literal ampersand); the text after a '\t' is the
// shortcut shown right-aligned.
#pragma once

#include <span>
#include <string_view>

#include "platform/resources/resource_types.h"

// Item state and kind flags, as the menu functions take them.
constexpr UINT MF_STRING = 0x0000;
constexpr UINT MF_ENABLED = 0x0000;
constexpr UINT MF_UNCHECKED = 0x0000;
constexpr UINT MF_BYCOMMAND = 0x0000;
constexpr UINT MF_GRAYED = 0x0001;
constexpr UINT MF_DISABLED = 0x0002;
constexpr UINT MF_CHECKED = 0x0008;
constexpr UINT MF_POPUP = 0x0010;
constexpr UINT MF_MENUBARBREAK = 0x0020;
constexpr UINT MF_MENUBREAK = 0x0040;
constexpr UINT MF_HILITE = 0x0080;
constexpr UINT MF_OWNERDRAW = 0x0100;
constexpr UINT MF_BYPOSITION = 0x0400;
constexpr UINT MF_SEPARATOR = 0x0800;

struct MenuItemTemplate {
    const char* text = nullptr;                 // null for a separator
    UINT id = 0;                                // the command sent when chosen; unused for popups
    UINT flags = MF_STRING;                     // MF_GRAYED, MF_CHECKED, MF_SEPARATOR, ...
    std::span<const MenuItemTemplate> popup{};  // the items of the popup this item opens
};

constexpr MenuItemTemplate kMenuSeparator{.flags = MF_SEPARATOR};

struct MenuTemplate {
    std::span<const MenuItemTemplate> items{};
};

constexpr Resource MenuResource(WORD id, const MenuTemplate& menu) {
    return Resource{RT_MENU, ResourceName{id, nullptr}, &menu, sizeof menu};
}

const MenuTemplate* FindMenuTemplate(HINSTANCE instance, LPCSTR name);

// Whether the item opens a popup (declared with items, or flagged MF_POPUP).
bool IsMenuPopup(const MenuItemTemplate& item);
bool IsMenuSeparator(const MenuItemTemplate& item);

// The parts of an item's text: the label before the tab, the shortcut after it, and the
// mnemonic character (the one after a single '&', lower-cased; 0 when there is none).
struct MenuItemText {
    std::string_view label;
    std::string_view shortcut;
    char mnemonic = 0;
};
MenuItemText SplitMenuItemText(const char* text);
