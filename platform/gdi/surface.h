// A 32-bit pixel buffer that GDI draws into: one per top-level window, one per bitmap.
//
// Pixels are 0x00RRGGBB (what an X11 TrueColor visual and PNG writers take), row after row.
// The surface remembers the bounds of what changed since the display last presented it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/win_types.h"

struct Surface {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // width * height, row-major
    RECT dirty{0, 0, 0, 0};             // empty when left >= right

    void Resize(int newWidth, int newHeight);  // contents are undefined afterwards; all dirty
    void MarkDirty(const RECT& r);             // clipped to the surface
    RECT TakeDirty();                          // the dirty bounds, then clears them

    std::uint32_t* Row(int y) {
        return pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
    }
    const std::uint32_t* Row(int y) const {
        return pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
    }
};

constexpr std::uint32_t PixelFromColorRef(COLORREF c) {
    return (static_cast<std::uint32_t>(GetRValue(c)) << 16) |
           (static_cast<std::uint32_t>(GetGValue(c)) << 8) | GetBValue(c);
}
constexpr COLORREF ColorRefFromPixel(std::uint32_t p) {
    return RGB(static_cast<BYTE>(p >> 16), static_cast<BYTE>(p >> 8), static_cast<BYTE>(p));
}
