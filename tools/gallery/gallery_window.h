// The gallery's main window: a frame with a menu bar and the pages stacked in it, each under
// its name. Its View menu opens the gallery's other windows.
#pragma once

#include <string>

#include "platform/user/message_loop.h"
#include "platform/win_types.h"
#include "tools/gallery/gallery_layout.h"

// Registers the classes and resources, makes the gallery's window and shows it; null on
// failure. Closing it ends the message loop.
HWND MakeGalleryWindow(HINSTANCE instance);

// Gives the message to the gallery's open modeless dialog it is for, with the dialog keys;
// false when it is for none of them and the loop handles it as usual.
bool IsGalleryDialogMessage(MSG* message);

// What a person did with the main window's controls and menu, read when the gallery ends (for
// tests that drive it from outside).
struct GalleryRecord {
    std::string nameText;  // what the single-line edit holds
    int presses = 0;       // how often the push button was pressed
    bool checked = false;  // the check box's state
    UINT lastCommand = 0;  // the last menu command chosen, 0 for none
    int listTop = 0;       // the first line the list box shows
};
// The record as the window shows it now, or as it was when the window was destroyed.
const GalleryRecord& ReadGalleryRecord();
