/*
 * Finds dialog templates among the registered resources, and names an item's class from its own
 * class text or else from its predefined class atom.
 */
#include "platform/resources/dialog_template.h"

#include "platform/resources/resource_registry.h"

const DialogTemplate* FindDialogTemplate(HINSTANCE, LPCSTR name) {
    const Resource* resource = LookupResource(RT_DIALOG, name);
    // The resource's data is the template object itself, so the pointer stays valid as long as the
    // registered data does.
    return resource != nullptr ? static_cast<const DialogTemplate*>(resource->data) : nullptr;
}

const char* DialogItemClassName(const DialogItemTemplate& item) {
    if (item.className != nullptr) {
        return item.className;
    }
    // Only the six predefined atoms map to names. Any other atom yields null, which callers must
    // handle.
    switch (item.classAtom) {
        case kDialogAtomButton:
            return "BUTTON";
        case kDialogAtomEdit:
            return "EDIT";
        case kDialogAtomStatic:
            return "STATIC";
        case kDialogAtomListBox:
            return "LISTBOX";
        case kDialogAtomScrollBar:
            return "SCROLLBAR";
        case kDialogAtomComboBox:
            return "COMBOBOX";
        default:
            return nullptr;
    }
}
