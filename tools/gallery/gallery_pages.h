// The gallery's pages: each shows one part of the program's look (text and 3D shapes, the
// standard controls, the class framework) in a band of the gallery's window. A new part adds
// a page here: a name, its height and a function that makes its child windows.
#pragma once

#include <vector>

#include "platform/win_types.h"

struct GalleryPage {
    const char* name;
    int height;
    // Makes the page's child windows of parent inside area (parent's client coordinates).
    void (*make)(HWND parent, const RECT& area, HINSTANCE instance);
};

const std::vector<GalleryPage>& GalleryPages();
// Registers the window classes the pages use (once, before the first page is made).
void RegisterGalleryClasses(HINSTANCE instance);
