// The basic types of the Windows-style interface the program is written against.
#pragma once

#include <cstdint>

using BOOL = int;
using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = unsigned int;
using LONG = std::int32_t;
using SHORT = std::int16_t;
using USHORT = std::uint16_t;
using LPSTR = char*;
using LPCSTR = const char*;
using LPVOID = void*;
using ATOM = WORD;

// Integers as wide as a pointer, for values that may carry one (window procedures, user data).
using INT_PTR = std::intptr_t;
using UINT_PTR = std::uintptr_t;
using LONG_PTR = std::intptr_t;
using ULONG_PTR = std::uintptr_t;

constexpr BOOL FALSE = 0;
constexpr BOOL TRUE = 1;

constexpr WORD MAKEWORD(BYTE low, BYTE high) {
    return static_cast<WORD>(low | (high << 8));
}
constexpr BYTE LOBYTE(WORD w) {
    return static_cast<BYTE>(w & 0xFF);
}
constexpr BYTE HIBYTE(WORD w) {
    return static_cast<BYTE>(w >> 8);
}

using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using COLORREF = DWORD;  // 0x00BBGGRR

constexpr WORD LOWORD(std::uintptr_t v) { return static_cast<WORD>(v & 0xFFFF); }
constexpr WORD HIWORD(std::uintptr_t v) { return static_cast<WORD>((v >> 16) & 0xFFFF); }
constexpr LONG MAKELONG(WORD low, WORD high) {
    return static_cast<LONG>(static_cast<DWORD>(low) | (static_cast<DWORD>(high) << 16));
}
constexpr LPARAM MAKELPARAM(WORD low, WORD high) { return MAKELONG(low, high); }
constexpr WPARAM MAKEWPARAM(WORD low, WORD high) {
    return static_cast<WPARAM>(static_cast<DWORD>(MAKELONG(low, high)));
}

constexpr COLORREF RGB(BYTE r, BYTE g, BYTE b) {
    return static_cast<COLORREF>(r | (g << 8) | (b << 16));
}
constexpr BYTE GetRValue(COLORREF c) { return static_cast<BYTE>(c & 0xFF); }
constexpr BYTE GetGValue(COLORREF c) { return static_cast<BYTE>((c >> 8) & 0xFF); }
constexpr BYTE GetBValue(COLORREF c) { return static_cast<BYTE>((c >> 16) & 0xFF); }

struct POINT {
    LONG x;
    LONG y;
};

struct SIZE {
    LONG cx;
    LONG cy;
};

struct RECT {
    LONG left;
    LONG top;
    LONG right;
    LONG bottom;
};

// Handles are small integers behind distinct pointer types, so that a window handle cannot be
// passed where a brush is expected. The low 16 bits of a live window handle are unique.
#define BOXPEEK_DECLARE_HANDLE(name) \
    struct name##__;                 \
    using name = name##__*

BOXPEEK_DECLARE_HANDLE(HINSTANCE);
BOXPEEK_DECLARE_HANDLE(HWND);
BOXPEEK_DECLARE_HANDLE(HDC);
BOXPEEK_DECLARE_HANDLE(HGDIOBJ);
BOXPEEK_DECLARE_HANDLE(HPEN);
BOXPEEK_DECLARE_HANDLE(HBRUSH);
BOXPEEK_DECLARE_HANDLE(HFONT);
BOXPEEK_DECLARE_HANDLE(HBITMAP);
BOXPEEK_DECLARE_HANDLE(HPALETTE);
BOXPEEK_DECLARE_HANDLE(HRGN);
BOXPEEK_DECLARE_HANDLE(HMENU);
BOXPEEK_DECLARE_HANDLE(HICON);
BOXPEEK_DECLARE_HANDLE(HACCEL);
BOXPEEK_DECLARE_HANDLE(HRSRC);
BOXPEEK_DECLARE_HANDLE(HGLOBAL);
using HCURSOR = HICON;

// Module handles name an executable image; this program has one, the null handle.
using HMODULE = HINSTANCE;

// A resource named by a number below 0x10000 travels in the pointer of a name.
inline LPCSTR MAKEINTRESOURCEA(WORD id) {
    return reinterpret_cast<LPCSTR>(static_cast<ULONG_PTR>(id));
}
inline bool IS_INTRESOURCE(LPCSTR name) {
    return (reinterpret_cast<ULONG_PTR>(name) >> 16) == 0;
}
