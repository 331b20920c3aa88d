// Window classes: a name (compared without case), a window procedure, and the background
// brush, cursor and styles that every window of the class shares.
#pragma once

#include "platform/win_types.h"

using WNDPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);

struct WNDCLASSA {
    UINT style;
    WNDPROC lpfnWndProc;
    int cbClsExtra;
    int cbWndExtra;  // bytes of per-window storage for Get/SetWindowLong with offsets >= 0
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground;  // a brush, or a system colour index plus one
    LPCSTR lpszMenuName;
    LPCSTR lpszClassName;
};

struct WNDCLASSEXA {
    UINT cbSize;
    UINT style;
    WNDPROC lpfnWndProc;
    int cbClsExtra;
    int cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground;
    LPCSTR lpszMenuName;
    LPCSTR lpszClassName;
    HICON hIconSm;
};

// GetClassLongPtrA / SetClassLongPtrA indexes.
constexpr int GCLP_MENUNAME = -8;
constexpr int GCLP_HBRBACKGROUND = -10;
constexpr int GCLP_HCURSOR = -12;
constexpr int GCLP_HICON = -14;
constexpr int GCLP_HMODULE = -16;
constexpr int GCL_CBWNDEXTRA = -18;
constexpr int GCL_CBCLSEXTRA = -20;
constexpr int GCLP_WNDPROC = -24;
constexpr int GCL_STYLE = -26;
constexpr int GCW_ATOM = -32;
constexpr int GCLP_HICONSM = -34;
constexpr int GCL_HBRBACKGROUND = GCLP_HBRBACKGROUND;
constexpr int GCL_HCURSOR = GCLP_HCURSOR;
constexpr int GCL_HICON = GCLP_HICON;
constexpr int GCL_WNDPROC = GCLP_WNDPROC;

// Returns the class atom, or 0 when the name is taken or the description is unusable.
ATOM RegisterClassA(const WNDCLASSA* description);
ATOM RegisterClassExA(const WNDCLASSEXA* description);
// Fails while a window of the class exists. The name may be an atom (MAKEINTRESOURCEA).
BOOL UnregisterClassA(LPCSTR name, HINSTANCE instance);
BOOL GetClassInfoA(HINSTANCE instance, LPCSTR name, WNDCLASSA* description);
BOOL GetClassInfoExA(HINSTANCE instance, LPCSTR name, WNDCLASSEXA* description);
int GetClassNameA(HWND window, LPSTR buffer, int size);
ULONG_PTR GetClassLongPtrA(HWND window, int index);
// Returns the previous value; changes every window of the class.
ULONG_PTR SetClassLongPtrA(HWND window, int index, LONG_PTR value);
DWORD GetClassLongA(HWND window, int index);
DWORD SetClassLongA(HWND window, int index, LONG value);

#define RegisterClass RegisterClassA
#define RegisterClassEx RegisterClassExA
#define UnregisterClass UnregisterClassA
#define GetClassInfo GetClassInfoA
#define GetClassInfoEx GetClassInfoExA
#define GetClassName GetClassNameA
#define GetClassLongPtr GetClassLongPtrA
#define SetClassLongPtr SetClassLongPtrA
#define GetClassLong GetClassLongA
#define SetClassLong SetClassLongA
