// GDI objects: the handle table's public face. Stock objects, selection into device contexts,
// deletion with the platform's ownership rules, and reading an object's description back.
#pragma once

#include "platform/win_types.h"

// GetStockObject indexes.
constexpr int WHITE_BRUSH = 0;
constexpr int LTGRAY_BRUSH = 1;
constexpr int GRAY_BRUSH = 2;
constexpr int DKGRAY_BRUSH = 3;
constexpr int BLACK_BRUSH = 4;
constexpr int NULL_BRUSH = 5;
constexpr int HOLLOW_BRUSH = NULL_BRUSH;
constexpr int WHITE_PEN = 6;
constexpr int BLACK_PEN = 7;
constexpr int NULL_PEN = 8;
constexpr int OEM_FIXED_FONT = 10;
constexpr int ANSI_FIXED_FONT = 11;
constexpr int ANSI_VAR_FONT = 12;
constexpr int SYSTEM_FONT = 13;
constexpr int DEVICE_DEFAULT_FONT = 14;
constexpr int DEFAULT_PALETTE = 15;
constexpr int SYSTEM_FIXED_FONT = 16;
constexpr int DEFAULT_GUI_FONT = 17;

// GetObjectType results.
constexpr DWORD OBJ_PEN = 1;
constexpr DWORD OBJ_BRUSH = 2;
constexpr DWORD OBJ_DC = 3;
constexpr DWORD OBJ_PAL = 5;
constexpr DWORD OBJ_FONT = 6;
constexpr DWORD OBJ_BITMAP = 7;
constexpr DWORD OBJ_MEMDC = 10;

HGDIOBJ GetStockObject(int index);
// Returns the object of the same kind that was selected before, or null on failure.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
// Fails (FALSE) for an object still selected into a DC or kept by a SaveDC; stock objects
// are never deleted (TRUE, nothing happens).
BOOL DeleteObject(HGDIOBJ object);
// Copies the object's description (LOGPEN, LOGBRUSH, LOGFONTA, BITMAP, or a WORD palette
// entry count) into buffer; with a null buffer returns the size needed. Returns bytes copied.
int GetObjectA(HGDIOBJ object, int size, void* buffer);
DWORD GetObjectType(HGDIOBJ object);

// The typed handles are distinct types here; these let them be passed where any object goes,
// as callers of the platform do.
inline HGDIOBJ AsGdiObject(HPEN h) {
    return reinterpret_cast<HGDIOBJ>(h);
}
inline HGDIOBJ AsGdiObject(HBRUSH h) {
    return reinterpret_cast<HGDIOBJ>(h);
}
inline HGDIOBJ AsGdiObject(HFONT h) {
    return reinterpret_cast<HGDIOBJ>(h);
}
inline HGDIOBJ AsGdiObject(HBITMAP h) {
    return reinterpret_cast<HGDIOBJ>(h);
}
inline HGDIOBJ AsGdiObject(HPALETTE h) {
    return reinterpret_cast<HGDIOBJ>(h);
}

inline HPEN SelectObject(HDC dc, HPEN h) {
    return reinterpret_cast<HPEN>(SelectObject(dc, AsGdiObject(h)));
}
inline HBRUSH SelectObject(HDC dc, HBRUSH h) {
    return reinterpret_cast<HBRUSH>(SelectObject(dc, AsGdiObject(h)));
}
inline HFONT SelectObject(HDC dc, HFONT h) {
    return reinterpret_cast<HFONT>(SelectObject(dc, AsGdiObject(h)));
}
inline HBITMAP SelectObject(HDC dc, HBITMAP h) {
    return reinterpret_cast<HBITMAP>(SelectObject(dc, AsGdiObject(h)));
}
inline BOOL DeleteObject(HPEN h) {
    return DeleteObject(AsGdiObject(h));
}
inline BOOL DeleteObject(HBRUSH h) {
    return DeleteObject(AsGdiObject(h));
}
inline BOOL DeleteObject(HFONT h) {
    return DeleteObject(AsGdiObject(h));
}
inline BOOL DeleteObject(HBITMAP h) {
    return DeleteObject(AsGdiObject(h));
}
inline BOOL DeleteObject(HPALETTE h) {
    return DeleteObject(AsGdiObject(h));
}
inline int GetObjectA(HPEN h, int size, void* buffer) {
    return GetObjectA(AsGdiObject(h), size, buffer);
}
inline int GetObjectA(HBRUSH h, int size, void* buffer) {
    return GetObjectA(AsGdiObject(h), size, buffer);
}
inline int GetObjectA(HFONT h, int size, void* buffer) {
    return GetObjectA(AsGdiObject(h), size, buffer);
}
inline int GetObjectA(HBITMAP h, int size, void* buffer) {
    return GetObjectA(AsGdiObject(h), size, buffer);
}
inline int GetObjectA(HPALETTE h, int size, void* buffer) {
    return GetObjectA(AsGdiObject(h), size, buffer);
}
#define GetObject GetObjectA

// Forgets every object and device context and recreates the stock objects: the GDI part of
// the layer's one reset entry point for tests.
void GdiReset();
