/*
 * Puts text pixels on a DC's surface. DrawGlyph walks a glyph's 8-bit coverage map over the part
 * of its box inside bounds and each clip piece. Full coverage writes the colour, partial coverage
 * blends it, and on monochrome DCs coverage is thresholded at 128. FillBounded cuts a solid
 * rectangle to bounds before a plain copy fill.
 */
#include "platform/gdi/text_render.h"

#include "platform/gdi/dc.h"
#include "platform/gdi/raster.h"

namespace {

// Mixes each of the three low bytes of under and over by coverage/255. The top byte of the result
// is always zero.
std::uint32_t Blend(std::uint32_t under, std::uint32_t over, unsigned coverage) {
    unsigned keep = 255 - coverage;
    std::uint32_t result = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        unsigned a = (under >> shift) & 0xFF;
        unsigned b = (over >> shift) & 0xFF;
        // Rounded division by 255, exact for full and no coverage.
        unsigned mixed = a * keep + b * coverage + 128;
        // For a = 0, b = 255 and coverage 128: mixed = 32640 + 128 = 32768, then (32768 + 128) >>
        // 8 = 128.
        mixed = (mixed + (mixed >> 8)) >> 8;
        result |= static_cast<std::uint32_t>(mixed) << shift;
    }
    return result;
}

}  // namespace

void DrawGlyph(DeviceContext& dc, const FontFace& face, unsigned char c, LONG x, LONG baseline,
               std::uint32_t colour, const RECT& bounds) {
    const FontFace::Glyph& glyph = face.GlyphFor(c);
    // A glyph with no pixels draws nothing. The caller still moves the pen by its advance.
    if (glyph.width == 0 || glyph.height == 0) {
        return;
    }
    LONG left = x + glyph.left;
    // glyph.left is an offset right of the pen and glyph.top counts up from the baseline, so the
    // box's top is baseline minus glyph.top.
    LONG top = baseline - glyph.top;
    RECT box = RectIntersection(RECT{left, top, left + glyph.width, top + glyph.height}, bounds);
    const std::uint8_t* coverage = face.Coverage(glyph);
    ForEachClipped(dc, box, [&](const RECT& piece) {
        for (LONG y = piece.top; y < piece.bottom; ++y) {
            // Coverage rows are glyph.width bytes with no padding and are indexed from the
            // unclipped top-left. Clipping narrows only the loop, not the source offsets.
            const std::uint8_t* in = coverage + static_cast<size_t>(y - top) * glyph.width;
            std::uint32_t* out = dc.surface->Row(y);
            for (LONG px = piece.left; px < piece.right; ++px) {
                unsigned a = in[px - left];
                if (a == 0) {
                    continue;
                }
                if (dc.monochrome) {
                    // Monochrome surfaces get no blending: pixels at half coverage or more take
                    // the colour, the rest stay as they were.
                    if (a >= 128) {
                        out[px] = colour;
                    }
                    continue;
                }
                // Full coverage writes the colour directly and skips the blend.
                out[px] = a == 255 ? colour : Blend(out[px], colour, a);
            }
        }
    });
}

void FillBounded(DeviceContext& dc, const RECT& rect, std::uint32_t colour, const RECT& bounds) {
    RECT inside = RectIntersection(rect, bounds);
    if (!RectIsEmpty(inside)) {
        FillDeviceRect(dc, inside, colour, R2_COPYPEN);
    }
}
