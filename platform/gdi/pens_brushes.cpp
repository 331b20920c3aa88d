/*
 * Turns pen and brush descriptions into GDI objects in the shared object table, and answers what a
 * brush paints at one device pixel. Hatch and pattern brushes build their 8x8 tile once, at
 * creation, so BrushPixelAt only has to index it with the low three bits of the device
 * coordinates. CreateBrushIndirect sends each style to its own creator, and CreatePen goes through
 * CreatePenIndirect.
 */
#include "platform/gdi/pens_brushes.h"

#include <memory>

#include "platform/gdi/bitmap_object.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/pen_brush_objects.h"

namespace {

// Whether a hatch of the given style covers (x, y) of its 8x8 tile.
bool HatchCovers(int hatch, int x, int y) {
    // Straight hatches use row or column 7 of the tile; for example HS_BDIAGONAL covers (7,0),
    // (6,1) … (0,7). An unknown style covers nothing.
    switch (hatch) {
        case HS_HORIZONTAL:
            return y == 7;
        case HS_VERTICAL:
            return x == 7;
        case HS_FDIAGONAL:
            return x == y;
        case HS_BDIAGONAL:
            return x == 7 - y;
        case HS_CROSS:
            return x == 7 || y == 7;
        case HS_DIAGCROSS:
            return x == y || x == 7 - y;
        default:
            return false;
    }
}

HBRUSH AddBrush(std::unique_ptr<BrushObject> brush) {
    return HandleCast<HBRUSH>(AddGdiObject(std::move(brush)));
}

}  // namespace

HPEN CreatePen(int style, int width, COLORREF color) {
    LOGPEN pen{static_cast<UINT>(style), POINT{width, 0}, color};
    return CreatePenIndirect(&pen);
}

HPEN CreatePenIndirect(const LOGPEN* pen) {
    // The compare is unsigned, so a negative style passed to CreatePen becomes a large value and
    // is rejected here as well.
    if (pen == nullptr || pen->lopnStyle > PS_INSIDEFRAME) {
        return nullptr;
    }
    LOGPEN copy = *pen;
    // Only x carries the width: y is zeroed and a negative x is clamped to 0, so a stored pen's
    // width is never negative.
    copy.lopnWidth.y = 0;
    if (copy.lopnWidth.x < 0) {
        copy.lopnWidth.x = 0;
    }
    return HandleCast<HPEN>(AddGdiObject(std::make_unique<PenObject>(copy)));
}

HBRUSH CreateSolidBrush(COLORREF color) {
    return AddBrush(std::make_unique<BrushObject>(LOGBRUSH{BS_SOLID, color, 0}));
}

HBRUSH CreateHatchBrush(int hatch, COLORREF color) {
    // A hatch outside HS_HORIZONTAL..HS_DIAGCROSS fails before anything is allocated.
    if (hatch < HS_HORIZONTAL || hatch > HS_DIAGCROSS) {
        return nullptr;
    }
    auto brush =
        std::make_unique<BrushObject>(LOGBRUSH{BS_HATCHED, color, static_cast<ULONG_PTR>(hatch)});
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            // For a hatch the tile holds 1/0 flags, not colours; BrushPixelAt reads a nonzero cell
            // as "on the line".
            brush->tile[static_cast<size_t>(y * 8 + x)] = HatchCovers(hatch, x, y) ? 1 : 0;
        }
    }
    return AddBrush(std::move(brush));
}

HBRUSH CreatePatternBrush(HBITMAP bitmap) {
    // The source must be a BitmapObject with a nonzero size. A bitmap smaller than 8x8 repeats by
    // modulo; for example, with a 3x2 bitmap, tile cell (5,3) comes from source pixel (2,1).
    const BitmapObject* source = FindGdiObjectAs<BitmapObject>(ToGdiObject(bitmap));
    if (source == nullptr || source->surface.width == 0 || source->surface.height == 0) {
        return nullptr;
    }
    auto brush =
        std::make_unique<BrushObject>(LOGBRUSH{BS_PATTERN, 0, reinterpret_cast<ULONG_PTR>(bitmap)});
    for (int y = 0; y < 8; ++y) {
        const std::uint32_t* row = source->surface.Row(y % source->surface.height);
        for (int x = 0; x < 8; ++x) {
            brush->tile[static_cast<size_t>(y * 8 + x)] =
                ColorRefFromPixel(row[x % source->surface.width]);
        }
    }
    return AddBrush(std::move(brush));
}

HBRUSH CreateBrushIndirect(const LOGBRUSH* brush) {
    if (brush == nullptr) {
        return nullptr;
    }
    switch (brush->lbStyle) {
        case BS_SOLID:
            return CreateSolidBrush(brush->lbColor);
        case BS_NULL:
            // BS_NULL (BS_HOLLOW has the same value) builds a brush with no tile, so BrushPixelAt
            // falls to its default case and leaves every pixel untouched.
            return AddBrush(std::make_unique<BrushObject>(LOGBRUSH{BS_NULL, 0, 0}));
        case BS_HATCHED:
            return CreateHatchBrush(static_cast<int>(brush->lbHatch), brush->lbColor);
        case BS_PATTERN:
            return CreatePatternBrush(reinterpret_cast<HBITMAP>(brush->lbHatch));
        default:
            return nullptr;
    }
}

bool BrushPixelAt(const BrushObject& brush, const DeviceContext& dc, LONG x, LONG y,
                  std::uint32_t* pixel) {
    // With two's complement, x & 7 also wraps negative coordinates (x = -1 gives 7), which keeps
    // the tile aligned across the device origin.
    size_t cell = static_cast<size_t>((y & 7) * 8 + (x & 7));
    switch (brush.log.lbStyle) {
        case BS_SOLID:
            *pixel = dc.PixelOf(brush.log.lbColor);
            return true;
        case BS_HATCHED:
            if (brush.tile[cell] != 0) {
                *pixel = dc.PixelOf(brush.log.lbColor);
                return true;
            }
            // Gaps between hatch lines get the DC's background colour only in OPAQUE mode; in any
            // other mode the destination is left alone.
            if (dc.state.bkMode == OPAQUE) {
                *pixel = dc.PixelOf(dc.state.bkColor);
                return true;
            }
            return false;
        case BS_PATTERN:
            *pixel = dc.PixelOf(brush.tile[cell]);
            return true;
        default:
            return false;
    }
}
