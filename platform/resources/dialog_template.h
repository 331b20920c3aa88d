// Dialog templates: the description from which the layer builds a dialog and its items.
//
// A program declares each dialog as constant data, for example
//
//   constexpr DialogItemTemplate kPrefsItems[] = {
//       {.className = "BorCheck", .id = 102, .text = "Pop-up Notification",
//        .rect = {8, 19, 73, 10}, .style = 0x50010003},
//       ...
//   };
//   constexpr DialogTemplate kPrefs{.style = 0x90C800C0, .rect = {10, 21, 189, 124},
//       .caption = "Box-Peek Preferences", .className = "bordlg",
//       .font = {8, "MS Sans Serif"}, .items = kPrefsItems};
//
// and registers DialogResource(1001, kPrefs). Positions and sizes are in dialog units.
#pragma once

#include <span>

#include "platform/resources/resource_types.h"

// The predefined control classes a template may name by atom instead of by text.
constexpr WORD kDialogAtomButton = 0x0080;
constexpr WORD kDialogAtomEdit = 0x0081;
constexpr WORD kDialogAtomStatic = 0x0082;
constexpr WORD kDialogAtomListBox = 0x0083;
constexpr WORD kDialogAtomScrollBar = 0x0084;
constexpr WORD kDialogAtomComboBox = 0x0085;

struct DialogRect {
    short x = 0;
    short y = 0;
    short cx = 0;
    short cy = 0;
};

// Used when the dialog style carries DS_SETFONT; a null face means the system font.
struct DialogFont {
    WORD pointSize = 0;
    const char* face = nullptr;
};

struct DialogItemTemplate {
    // The window class by name ("BUTTON", "EDIT", "BorBtn", ...); when null, classAtom
    // names one of the predefined classes.
    const char* className = nullptr;
    WORD classAtom = 0;
    int id = -1;  // -1 for items that no code addresses
    const char* text = "";
    DialogRect rect{};
    DWORD style = 0;
    DWORD exStyle = 0;
};

struct DialogTemplate {
    DWORD style = 0;
    DWORD exStyle = 0;
    DialogRect rect{};
    const char* caption = "";
    // The dialog's window class; null for the standard dialog class.
    const char* className = nullptr;
    DialogFont font{};
    std::span<const DialogItemTemplate> items{};
};

constexpr Resource DialogResource(WORD id, const DialogTemplate& dialog) {
    return Resource{RT_DIALOG, ResourceName{id, nullptr}, &dialog, sizeof dialog};
}

// The dialog registered under that name (MAKEINTRESOURCE id or text), or null.
const DialogTemplate* FindDialogTemplate(HINSTANCE instance, LPCSTR name);

// The item's class as a name: its own text, or the name of its predefined class atom ("BUTTON",
// "EDIT", ...). Null for an atom that names no predefined class.
const char* DialogItemClassName(const DialogItemTemplate& item);
