// What pens and brushes hold inside GDI. Internal.
#pragma once

#include <array>
#include <cstdint>

#include "platform/gdi/object_table.h"
#include "platform/gdi/pens_brushes.h"

struct DeviceContext;

struct PenObject : GdiObject {
    static constexpr GdiKind kKind = GdiKind::Pen;
    explicit PenObject(const LOGPEN& l) : GdiObject(kKind), log(l) {}
    LOGPEN log;
};

struct BrushObject : GdiObject {
    static constexpr GdiKind kKind = GdiKind::Brush;
    explicit BrushObject(const LOGBRUSH& l) : GdiObject(kKind), log(l) {}
    LOGBRUSH log;
    // An 8x8 tile for hatched and pattern brushes, aligned to the device's (0, 0).
    // Hatched: 1 where the hatch line is. Pattern: the colour of each pixel.
    std::array<COLORREF, 64> tile{};
};

// The surface pixel the brush puts at device (x, y), or false where it leaves the
// destination alone (null brush, the gaps of a hatch on a transparent background).
bool BrushPixelAt(const BrushObject& brush, const DeviceContext& dc, LONG x, LONG y,
                  std::uint32_t* pixel);
