/*
 * Fills, frames, inverts and dots rectangles on a DC's surface. Each public call looks up the DC
 * (and brush) by handle, returns FALSE when one is unknown, maps the logical rectangle to device
 * coordinates and hands it to PatternBlt, which fills a solid copy directly or mixes pattern and
 * destination pixel by pixel in each clipped piece.
 */
#include "platform/gdi/fill.h"

#include <utility>

#include "platform/gdi/dc.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/pen_brush_objects.h"
#include "platform/gdi/raster.h"
#include "platform/gdi/sys_colors_internal.h"

namespace {

// Swaps reversed edges so left <= right and top <= bottom; for example x 10 with width -4 becomes
// left 6, right 10.
RECT Normalized(RECT r) {
    if (r.left > r.right) {
        std::swap(r.left, r.right);
    }
    if (r.top > r.bottom) {
        std::swap(r.top, r.bottom);
    }
    return r;
}

// A raster operation without source over a device rectangle, with brush as the pattern.
void PatternBlt(DeviceContext& dc, const RECT& device, const BrushObject* brush, DWORD rop) {
    bool usesPattern = Rop3UsesPattern(rop);
    // A pattern-using operation with no brush or a hollow brush paints nothing, while operations
    // that ignore the pattern go on even with a null brush, as InvertRect's does.
    if (usesPattern && (brush == nullptr || brush->log.lbStyle == BS_NULL)) {
        return;  // nothing to paint with
    }
    // A solid brush copied as-is is a plain fill, so it skips the per-pixel loop.
    if (rop == PATCOPY && brush->log.lbStyle == BS_SOLID) {
        FillDeviceRect(dc, device, dc.PixelOf(brush->log.lbColor), R2_COPYPEN);
        return;
    }
    ForEachClipped(dc, device, [&](const RECT& piece) {
        for (LONG y = piece.top; y < piece.bottom; ++y) {
            std::uint32_t* row = dc.surface->Row(y);
            for (LONG x = piece.left; x < piece.right; ++x) {
                std::uint32_t pattern = 0;
                if (usesPattern && !BrushPixelAt(*brush, dc, x, y, &pattern)) {
                    continue;  // a hatch's gap on a transparent background
                }
                // The source operand is always 0, since these operations take none.
                row[x] = MixRop3(rop, pattern, 0, row[x]);
            }
        }
    });
}

// The handle is resolved first, so a system colour index plus one also finds its brush; null when
// no brush matches, which the callers turn into FALSE.
const BrushObject* FindBrush(HBRUSH brush) {
    return FindGdiObjectAs<BrushObject>(ToGdiObject(ResolveBrushHandle(brush)));
}

}  // namespace

int FillRect(HDC dc, const RECT* rect, HBRUSH brush) {
    DeviceContext* context = FindDc(dc);
    const BrushObject* object = FindBrush(brush);
    if (context == nullptr || rect == nullptr || object == nullptr) {
        return FALSE;
    }
    PatternBlt(*context, context->ToDevice(*rect), object, PATCOPY);
    return TRUE;
}

int FrameRect(HDC dc, const RECT* rect, HBRUSH brush) {
    DeviceContext* context = FindDc(dc);
    const BrushObject* object = FindBrush(brush);
    if (context == nullptr || rect == nullptr || object == nullptr) {
        return FALSE;
    }
    RECT r = context->ToDevice(*rect);
    if (RectIsEmpty(r)) {
        return TRUE;
    }
    // Top and bottom rows full width, the sides between them, so no pixel is painted twice.
    PatternBlt(*context, RECT{r.left, r.top, r.right, r.top + 1}, object, PATCOPY);
    // A one-pixel-high rectangle has only its top row, and its sides then span an empty range; for
    // {0,0,5,3} the rows are y 0 and 2, the sides x 0 and 4 at y 1.
    if (r.bottom - r.top > 1) {
        PatternBlt(*context, RECT{r.left, r.bottom - 1, r.right, r.bottom}, object, PATCOPY);
    }
    PatternBlt(*context, RECT{r.left, r.top + 1, r.left + 1, r.bottom - 1}, object, PATCOPY);
    if (r.right - r.left > 1) {
        PatternBlt(*context, RECT{r.right - 1, r.top + 1, r.right, r.bottom - 1}, object, PATCOPY);
    }
    return TRUE;
}

BOOL PatBlt(HDC dc, int x, int y, int width, int height, DWORD rop) {
    DeviceContext* context = FindDc(dc);
    if (context == nullptr) {
        return FALSE;
    }
    // With no brush selected, a pattern operation paints nothing yet still returns TRUE.
    RECT logical = Normalized(RECT{x, y, x + width, y + height});
    const BrushObject* brush = FindGdiObjectAs<BrushObject>(context->state.brush);
    PatternBlt(*context, context->ToDevice(logical), brush, rop);
    return TRUE;
}

BOOL InvertRect(HDC dc, const RECT* rect) {
    DeviceContext* context = FindDc(dc);
    if (context == nullptr || rect == nullptr) {
        return FALSE;
    }
    PatternBlt(*context, context->ToDevice(Normalized(*rect)), nullptr, DSTINVERT);
    return TRUE;
}

BOOL DrawFocusRect(HDC dc, const RECT* rect) {
    DeviceContext* context = FindDc(dc);
    if (context == nullptr || rect == nullptr) {
        return FALSE;
    }
    RECT r = context->ToDevice(*rect);
    if (RectIsEmpty(r)) {
        return TRUE;
    }
    // The dots sit on the device's checkerboard, so two frames that touch stay in step, and
    // every frame pixel is visited exactly once so a second call undoes the first.
    auto dot = [&](LONG px, LONG py) {
        // For {0,0,4,3} this flips (0,0), (2,0), (0,2), (2,2) and, on the middle row, only (3,1).
        if (((px + py) & 1) == 0) {
            PutDevicePixel(*context, px, py, 0xFFFFFF, R2_XORPEN);
        }
    };
    for (LONG px = r.left; px < r.right; ++px) {
        dot(px, r.top);
        if (r.bottom - 1 > r.top) {
            dot(px, r.bottom - 1);
        }
    }
    for (LONG py = r.top + 1; py < r.bottom - 1; ++py) {
        dot(r.left, py);
        if (r.right - 1 > r.left) {
            dot(r.right - 1, py);
        }
    }
    return TRUE;
}
