/*
 * Finds registered menu templates and interprets their items: whether an item opens a popup or is
 * a separator, and how its text splits into label, shortcut and mnemonic.
 */
#include "platform/resources/menu_template.h"

#include <cctype>

#include "platform/resources/resource_registry.h"

// The instance is ignored. The registered data is the MenuTemplate structure itself.
const MenuTemplate* FindMenuTemplate(HINSTANCE, LPCSTR name) {
    const Resource* resource = LookupResource(RT_MENU, name);
    return resource != nullptr ? static_cast<const MenuTemplate*>(resource->data) : nullptr;
}

bool IsMenuPopup(const MenuItemTemplate& item) {
    return !item.popup.empty() || (item.flags & MF_POPUP) != 0;
}

bool IsMenuSeparator(const MenuItemTemplate& item) {
    // An item with no text that opens no popup counts as a separator even without the flag.
    return (item.flags & MF_SEPARATOR) != 0 || (item.text == nullptr && !IsMenuPopup(item));
}

MenuItemText SplitMenuItemText(const char* text) {
    MenuItemText parts;
    if (text == nullptr) {
        return parts;
    }
    std::string_view all(text);
    size_t tab = all.find('\t');
    parts.label = all.substr(0, tab);
    if (tab != std::string_view::npos) {
        parts.shortcut = all.substr(tab + 1);
    }
    // Stopping at size - 1 means a trailing '&' marks nothing. For "E&xit\tAlt+F4", the label is
    // "E&xit", the shortcut is "Alt+F4" and the mnemonic is 'x'.
    for (size_t i = 0; i + 1 < parts.label.size(); ++i) {
        if (parts.label[i] != '&') {
            continue;
        }
        if (parts.label[i + 1] == '&') {
            ++i;  // "&&" is a literal ampersand, not a marker
            continue;
        }
        parts.mnemonic =
            static_cast<char>(std::tolower(static_cast<unsigned char>(parts.label[i + 1])));
        break;
    }
    return parts;
}
