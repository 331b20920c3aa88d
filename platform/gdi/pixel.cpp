/*
 * Reads and writes single pixels through a DC. VisiblePixel maps logical coordinates to device
 * coordinates, checks them against the surface and then against the clip rectangles. GetPixel and
 * SetPixel both return CLR_INVALID when it yields null: no DC, no surface, or a clipped point.
 */
#include "platform/gdi/pixel.h"

#include "platform/gdi/dc.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/raster.h"

namespace {

// The device pixel (x, y) of the DC if the clip lets it be drawn or read.
std::uint32_t* VisiblePixel(DeviceContext& dc, int x, int y) {
    if (dc.surface == nullptr) {
        return nullptr;
    }
    LONG dx = dc.DeviceX(x);
    LONG dy = dc.DeviceY(y);
    // The surface bounds are checked before the clip, so Row is never indexed outside the buffer.
    if (dx < 0 || dy < 0 || dx >= dc.surface->width || dy >= dc.surface->height) {
        return nullptr;
    }
    // A pixel inside any one clip rectangle is visible; an empty clip list hides every pixel.
    for (const RECT& r : dc.state.clip) {
        if (dx >= r.left && dx < r.right && dy >= r.top && dy < r.bottom) {
            return &dc.surface->Row(dy)[dx];
        }
    }
    return nullptr;
}

}  // namespace

COLORREF GetPixel(HDC dc, int x, int y) {
    DeviceContext* context = FindDc(dc);
    const std::uint32_t* pixel = context != nullptr ? VisiblePixel(*context, x, y) : nullptr;
    return pixel != nullptr ? ColorRefFromPixel(*pixel) : CLR_INVALID;
}

COLORREF SetPixel(HDC dc, int x, int y, COLORREF color) {
    DeviceContext* context = FindDc(dc);
    std::uint32_t* pixel = context != nullptr ? VisiblePixel(*context, x, y) : nullptr;
    if (pixel == nullptr) {
        return CLR_INVALID;
    }
    *pixel = context->PixelOf(color);
    LONG dx = context->DeviceX(x);
    LONG dy = context->DeviceY(y);
    context->surface->MarkDirty(RECT{dx, dy, dx + 1, dy + 1});
    return ColorRefFromPixel(*pixel);
}

BOOL SetPixelV(HDC dc, int x, int y, COLORREF color) {
    return SetPixel(dc, x, y, color) != CLR_INVALID ? TRUE : FALSE;
}
