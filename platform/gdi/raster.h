// Putting pixels on a DC's surface: mix modes, raster operations, clipping and dirty marking
// in one place. Internal to GDI.
#pragma once

#include <cstdint>

#include "platform/gdi/device_context.h"
#include "platform/gdi/rect_math.h"

// The result of a binary mix mode (R2_*) of pen and destination pixels.
std::uint32_t MixRop2(int rop2, std::uint32_t pen, std::uint32_t dst);
// The result of a ternary raster operation (the high word's index byte of an SRCCOPY-style
// code) on pattern, source and destination pixels.
std::uint32_t MixRop3(DWORD rop, std::uint32_t pattern, std::uint32_t source, std::uint32_t dst);
// Whether a raster operation reads the source or the pattern at all.
bool Rop3UsesSource(DWORD rop);
bool Rop3UsesPattern(DWORD rop);

// Calls draw(piece) for each part of the device rectangle inside the DC's clip and the
// surface, then marks what was touched dirty. Returns whether anything was inside.
template <typename Draw>
bool ForEachClipped(DeviceContext& dc, const RECT& device, Draw&& draw) {
    if (dc.surface == nullptr) {
        return false;
    }
    RECT within = RectIntersection(device, RECT{0, 0, dc.surface->width, dc.surface->height});
    if (RectIsEmpty(within)) {
        return false;
    }
    bool any = false;
    for (const RECT& clip : dc.state.clip) {
        RECT piece = RectIntersection(within, clip);
        if (RectIsEmpty(piece)) {
            continue;
        }
        draw(piece);
        dc.surface->MarkDirty(piece);
        any = true;
    }
    return any;
}

// Black or white, whichever the pixel is nearer to by the usual luminance weights: what a
// colour becomes in a monochrome bitmap.
std::uint32_t NearestMonochrome(std::uint32_t pixel);

// One colour over a device rectangle with a mix mode, clipped.
void FillDeviceRect(DeviceContext& dc, const RECT& device, std::uint32_t pixel, int rop2);

// One pixel with a mix mode, if the clip allows it. Marks it dirty.
void PutDevicePixel(DeviceContext& dc, LONG x, LONG y, std::uint32_t pixel, int rop2);
