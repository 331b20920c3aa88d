// The gallery's main window: a frame with the pages stacked in it, each under its name.
#pragma once

#include "platform/win_types.h"

// Registers the classes, makes the gallery's window and shows it; null on failure. Closing
// it ends the message loop.
HWND MakeGalleryWindow(HINSTANCE instance);

constexpr const char* kGalleryCaption = "boxpeek gallery";
