/*
 * Draws thin, wide and dashed pen lines by Bresenham stepping and builds MoveToEx, LineTo,
 * Polyline and Rectangle on that. Each step leaves out the end point. PenPlotter turns each step
 * into device pixels: a square for wide pens, or a patterned pixel for styled thin pens. The
 * position in the dash pattern lives in dc.dashPhase, so it carries across joined lines. MoveToEx
 * restarts the pattern, while Polyline starts it at zero and restores the earlier phase
 * afterwards. Rectangle fills the inside with the brush, then outlines it through Polyline.
 */
#include "platform/gdi/lines.h"

#include <cstdlib>
#include <span>

#include "platform/gdi/dc.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/pen_brush_objects.h"
#include "platform/gdi/raster.h"

namespace {

// On and off runs of the styled pens, in pixels, starting with a run that is drawn.
std::span<const int> DashRuns(UINT style) {
    // Each pattern repeats every 24 pixels, except the dot pattern, which repeats every 2.
    static constexpr int kDash[] = {18, 6};
    static constexpr int kDot[] = {1, 1};
    static constexpr int kDashDot[] = {9, 6, 3, 6};
    static constexpr int kDashDotDot[] = {9, 3, 3, 3, 3, 3};
    switch (style) {
        case PS_DASH:
            return kDash;
        case PS_DOT:
            return kDot;
        case PS_DASHDOT:
            return kDashDot;
        case PS_DASHDOTDOT:
            return kDashDotDot;
        default:
            return {};
    }
}

// Whether the pattern position falls on a drawn run.
bool DashOn(std::span<const int> runs, int phase) {
    // Plot calls this only with a non-empty pattern, so the period is at least 2. For example,
    // kDashDot at phase 16: at = 16, which passes the 9 and the 6 to leave 1 < 3 at index 2, so
    // the pixel is drawn. At phase 13, 4 < 6 at index 1, so it is a gap.
    int period = 0;
    for (int run : runs) {
        period += run;
    }
    int at = phase % period;
    for (size_t i = 0; i < runs.size(); ++i) {
        if (at < runs[i]) {
            return i % 2 == 0;
        }
        at -= runs[i];
    }
    return true;
}

// Draws one pixel of the pen: a square for wide pens, the pattern for styled ones.
class PenPlotter {
public:
    // Dash styles apply only to pens of width 1 or less; wider pens draw solid. Widths of 1 or
    // less plot single pixels. Both colours are converted once here, not per pixel.
    PenPlotter(DeviceContext& dc, const LOGPEN& pen)
        : dc_(dc),
          runs_(pen.lopnWidth.x <= 1 ? DashRuns(pen.lopnStyle) : std::span<const int>{}),
          pixel_(dc.PixelOf(pen.lopnColor)),
          gap_(dc.PixelOf(dc.state.bkColor)),
          width_(pen.lopnWidth.x > 1 ? pen.lopnWidth.x : 1) {}

    void Plot(LONG x, LONG y) {
        if (runs_.empty()) {
            Put(x, y, pixel_);
            return;
        }
        // The pattern runs on across joined lines; gaps show the background when it is opaque.
        bool on = DashOn(runs_, dc_.dashPhase++);
        if (on) {
            Put(x, y, pixel_);
        } else if (dc_.state.bkMode == OPAQUE) {
            Put(x, y, gap_);
        }
    }

private:
    void Put(LONG x, LONG y, std::uint32_t pixel) {
        if (width_ == 1) {
            PutDevicePixel(dc_, x, y, pixel, dc_.state.rop2);
            return;
        }
        // The square is centred on the point. Width 4 at (10, 10) fills {8, 8, 12, 12}; width 3
        // fills {9, 9, 12, 12}.
        LONG half = width_ / 2;
        FillDeviceRect(dc_, RECT{x - half, y - half, x - half + width_, y - half + width_}, pixel,
                       dc_.state.rop2);
    }

    DeviceContext& dc_;
    std::span<const int> runs_;
    std::uint32_t pixel_;
    std::uint32_t gap_;
    LONG width_;
};

// Bresenham's line from (x0, y0) towards (x1, y1), leaving out the end point.
void DrawDeviceLine(DeviceContext& dc, const LOGPEN& pen, LONG x0, LONG y0, LONG x1, LONG y1) {
    // A null pen or R2_NOP draws nothing and leaves the dash phase untouched.
    if (pen.lopnStyle == PS_NULL || dc.state.rop2 == R2_NOP) {
        return;
    }
    PenPlotter plotter(dc, pen);
    // dy is kept negative, so one error term serves both axes. For (0, 0) to (3, 1): error starts
    // at 2, and the pixels drawn are (0, 0), (1, 0), (2, 1), with (3, 1) left out. Equal end
    // points draw nothing.
    LONG dx = std::abs(x1 - x0);
    LONG dy = -std::abs(y1 - y0);
    LONG sx = x0 < x1 ? 1 : -1;
    LONG sy = y0 < y1 ? 1 : -1;
    LONG error = dx + dy;
    LONG x = x0;
    LONG y = y0;
    while (x != x1 || y != y1) {
        plotter.Plot(x, y);
        LONG twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += sx;
        }
        if (twice <= dx) {
            error += dx;
            y += sy;
        }
    }
}

const LOGPEN* SelectedPen(const DeviceContext& dc) {
    // Null when the DC's pen slot does not hold a pen.
    const PenObject* pen = FindGdiObjectAs<PenObject>(dc.state.pen);
    return pen != nullptr ? &pen->log : nullptr;
}

}  // namespace

BOOL MoveToEx(HDC dc, int x, int y, POINT* previous) {
    DeviceContext* context = FindDc(dc);
    if (context == nullptr) {
        return FALSE;
    }
    if (previous != nullptr) {
        *previous = context->state.position;
    }
    context->state.position = POINT{x, y};
    // Polyline and Rectangle do not call this, so only MoveToEx restarts the pattern for a chain
    // of LineTo calls.
    context->dashPhase = 0;  // a new figure starts its pattern afresh
    return TRUE;
}

BOOL LineTo(HDC dc, int x, int y) {
    DeviceContext* context = FindDc(dc);
    if (context == nullptr) {
        return FALSE;
    }
    POINT from = context->state.position;
    // With no pen, nothing is drawn, but the position still moves and the call succeeds.
    if (const LOGPEN* pen = SelectedPen(*context)) {
        // Both ends go through the DC's mapping to device pixels before stepping.
        DrawDeviceLine(*context, *pen, context->DeviceX(from.x), context->DeviceY(from.y),
                       context->DeviceX(x), context->DeviceY(y));
    }
    context->state.position = POINT{x, y};
    return TRUE;
}

BOOL Polyline(HDC dc, const POINT* points, int count) {
    DeviceContext* context = FindDc(dc);
    if (context == nullptr || points == nullptr || count < 2) {
        return FALSE;
    }
    // Unlike LineTo, a missing pen makes Polyline fail.
    const LOGPEN* pen = SelectedPen(*context);
    if (pen == nullptr) {
        return FALSE;
    }
    // The polyline's pattern starts at zero. The earlier phase comes back afterwards, so a LineTo
    // chain in progress continues where it left off.
    int phase = context->dashPhase;
    context->dashPhase = 0;
    for (int i = 1; i < count; ++i) {
        const POINT& a = points[i - 1];
        const POINT& b = points[i];
        DrawDeviceLine(*context, *pen, context->DeviceX(a.x), context->DeviceY(a.y),
                       context->DeviceX(b.x), context->DeviceY(b.y));
    }
    context->dashPhase = phase;
    return TRUE;
}

BOOL Rectangle(HDC dc, int left, int top, int right, int bottom) {
    DeviceContext* context = FindDc(dc);
    if (context == nullptr) {
        return FALSE;
    }
    const LOGPEN* pen = SelectedPen(*context);
    bool outlined = pen != nullptr && pen->lopnStyle != PS_NULL;
    // Without an outline the platform's rectangle is one pixel smaller each way.
    RECT inside = outlined ? RECT{left + 1, top + 1, right - 1, bottom - 1}
                           : RECT{left, top, right - 1, bottom - 1};
    const BrushObject* brush = FindGdiObjectAs<BrushObject>(context->state.brush);
    // Solid brushes fill in one call. Any other non-null brush is mixed pixel by pixel inside the
    // clip pieces. A null or missing brush leaves the inside untouched.
    if (brush != nullptr && brush->log.lbStyle == BS_SOLID) {
        FillDeviceRect(*context, context->ToDevice(inside), context->PixelOf(brush->log.lbColor),
                       context->state.rop2);
    } else if (brush != nullptr && brush->log.lbStyle != BS_NULL) {
        RECT device = context->ToDevice(inside);
        ForEachClipped(*context, device, [&](const RECT& piece) {
            for (LONG y = piece.top; y < piece.bottom; ++y) {
                std::uint32_t* row = context->surface->Row(y);
                for (LONG x = piece.left; x < piece.right; ++x) {
                    std::uint32_t pixel = 0;
                    if (BrushPixelAt(*brush, *context, x, y, &pixel)) {
                        row[x] = MixRop2(context->state.rop2, pixel, row[x]);
                    }
                }
            }
        });
    }
    if (outlined && right - left > 0 && bottom - top > 0) {
        // The fifth point closes the figure. Its end is not drawn, and the first segment already
        // drew that corner, so an XOR outline marks each corner once.
        const POINT corners[] = {{left, top},
                                 {right - 1, top},
                                 {right - 1, bottom - 1},
                                 {left, bottom - 1},
                                 {left, top}};
        Polyline(dc, corners, 5);
    }
    return TRUE;
}
