// What the layer keeps of a registered window class.
#pragma once

#include <string>
#include <vector>

#include "platform/user/window_class.h"

struct WindowClassRecord {
    std::string name;
    ATOM atom = 0;
    UINT style = 0;
    WNDPROC proc = nullptr;
    int classExtraBytes = 0;
    int windowExtraBytes = 0;
    HINSTANCE instance = nullptr;
    HICON icon = nullptr;
    HICON smallIcon = nullptr;
    HCURSOR cursor = nullptr;
    HBRUSH background = nullptr;
    LPCSTR menuName = nullptr;
    int windowCount = 0;  // live windows of the class; it cannot go while there are any
};

// The record for a name or an atom (MAKEINTRESOURCEA), or null.
WindowClassRecord* FindWindowClass(LPCSTR name);
void ResetWindowClasses();
