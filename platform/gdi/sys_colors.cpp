/*
 * Serves a fixed classic colour scheme, and makes one solid brush per system colour the first time
 * it is asked for, caching the handle in a function-local array. These brushes are flagged stock.
 * ForgetSysColorBrushes clears the cache so that the next request makes a new brush, and
 * ResolveBrushHandle maps the small values "index plus one" onto these brushes.
 */
#include "platform/gdi/sys_colors.h"

#include <array>
#include <cstdint>
#include <memory>

#include "platform/gdi/pen_brush_objects.h"
#include "platform/gdi/sys_colors_internal.h"

namespace {

// The scheme table and every range check below use this count; valid indices are 0 through
// COLOR_GRADIENTINACTIVECAPTION.
constexpr int kColourCount = COLOR_GRADIENTINACTIVECAPTION + 1;

// The classic grey desktop: grey faces, navy captions and selection, white windows.
constexpr std::array<COLORREF, kColourCount> kClassicScheme = {
    RGB(192, 192, 192),  // COLOR_SCROLLBAR
    RGB(0, 128, 128),    // COLOR_BACKGROUND
    RGB(0, 0, 128),      // COLOR_ACTIVECAPTION
    RGB(128, 128, 128),  // COLOR_INACTIVECAPTION
    RGB(192, 192, 192),  // COLOR_MENU
    RGB(255, 255, 255),  // COLOR_WINDOW
    RGB(0, 0, 0),        // COLOR_WINDOWFRAME
    RGB(0, 0, 0),        // COLOR_MENUTEXT
    RGB(0, 0, 0),        // COLOR_WINDOWTEXT
    RGB(255, 255, 255),  // COLOR_CAPTIONTEXT
    RGB(192, 192, 192),  // COLOR_ACTIVEBORDER
    RGB(192, 192, 192),  // COLOR_INACTIVEBORDER
    RGB(128, 128, 128),  // COLOR_APPWORKSPACE
    RGB(0, 0, 128),      // COLOR_HIGHLIGHT
    RGB(255, 255, 255),  // COLOR_HIGHLIGHTTEXT
    RGB(192, 192, 192),  // COLOR_BTNFACE
    RGB(128, 128, 128),  // COLOR_BTNSHADOW
    RGB(128, 128, 128),  // COLOR_GRAYTEXT
    RGB(0, 0, 0),        // COLOR_BTNTEXT
    RGB(192, 192, 192),  // COLOR_INACTIVECAPTIONTEXT
    RGB(255, 255, 255),  // COLOR_BTNHIGHLIGHT
    RGB(0, 0, 0),        // COLOR_3DDKSHADOW
    RGB(192, 192, 192),  // COLOR_3DLIGHT
    RGB(0, 0, 0),        // COLOR_INFOTEXT
    RGB(255, 255, 225),  // COLOR_INFOBK
    RGB(192, 192, 192),  // 25: no element
    RGB(0, 0, 128),      // COLOR_HOTLIGHT
    RGB(16, 132, 208),   // COLOR_GRADIENTACTIVECAPTION
    RGB(181, 181, 181),  // COLOR_GRADIENTINACTIVECAPTION
};

std::array<HBRUSH, kColourCount>& Brushes() {
    // The cache starts all null, and each entry is filled on demand by GetSysColorBrush.
    static std::array<HBRUSH, kColourCount> brushes{};
    return brushes;
}

}  // namespace

DWORD GetSysColor(int index) {
    if (index < 0 || index >= kColourCount) {
        // An out-of-range index returns 0, which is the same value as black.
        return 0;
    }
    return kClassicScheme[static_cast<size_t>(index)];
}

HBRUSH GetSysColorBrush(int index) {
    if (index < 0 || index >= kColourCount) {
        return nullptr;
    }
    HBRUSH& brush = Brushes()[static_cast<size_t>(index)];
    if (brush == nullptr) {
        auto object = std::make_unique<BrushObject>(LOGBRUSH{BS_SOLID, GetSysColor(index), 0});
        // The stock flag is set on the object before it goes into the table.
        object->stock = true;
        brush = HandleCast<HBRUSH>(AddGdiObject(std::move(object)));
    }
    return brush;
}

void ForgetSysColorBrushes() {
    Brushes().fill(nullptr);
}

HBRUSH ResolveBrushHandle(HBRUSH brush) {
    auto value = reinterpret_cast<std::uintptr_t>(brush);
    // Value 0 stays null and so is passed through. Example: COLOR_WINDOW (5) plus one is 6, which
    // becomes GetSysColorBrush(5). Values above the count are treated as real handles.
    if (value >= 1 && value <= static_cast<std::uintptr_t>(kColourCount)) {
        return GetSysColorBrush(static_cast<int>(value - 1));
    }
    return brush;
}
