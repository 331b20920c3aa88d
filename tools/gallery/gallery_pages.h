// The gallery's pages: each shows one part of the program's look (text, 3D shapes, the
// standard controls as they land) in a rectangle of the gallery's window. A new part adds a
// page here: a name and a function that makes its child windows.
#pragma once

#include <string>
#include <vector>

#include "platform/win_types.h"

struct GalleryPage {
    const char* name;
    // Makes the page's child windows of parent inside area (parent's client coordinates).
    void (*make)(HWND parent, const RECT& area, HINSTANCE instance);
};

const std::vector<GalleryPage>& GalleryPages();
// Registers the window classes the pages use (once, before the first page is made).
void RegisterGalleryClasses(HINSTANCE instance);

// The typing pad keeps what was typed and pasted into it, and the clicks it got, for a test
// to read back after the gallery ends.
struct PadRecord {
    std::string text;
    int clicks = 0;
    int doubleClicks = 0;
};
const PadRecord& TypingPadRecord();
