/*
 * Draws a run of single-byte characters on a DC. ExtTextOutA finds the DC, fills the opaque
 * rectangle if asked, measures the run and places it by the text alignment flags. It then draws
 * the background cell, each glyph, and the underline and strikeout lines through FillBounded and
 * DrawGlyph, bounded by the clipping rectangle when one is given. With TA_UPDATECP the current
 * position replaces x and y and is moved on afterwards. TextOutA forwards to it with no options,
 * rectangle or advances.
 */
#include "platform/gdi/text_out.h"

#include "platform/gdi/dc.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/font_realize.h"
#include "platform/gdi/text_render.h"

namespace {

// Sums the run's advances: the dx entries when given, else each glyph's own advance, so dx {7, 8,
// 9} gives 24 whatever the font. The byte is read as unsigned char, so codes above 127 pick glyphs
// instead of going negative.
LONG RunWidth(const FontFace& face, LPCSTR text, UINT count, const int* dx) {
    LONG width = 0;
    for (UINT i = 0; i < count; ++i) {
        width += dx != nullptr ? dx[i] : face.GlyphFor(static_cast<unsigned char>(text[i])).advance;
    }
    return width;
}

// Maps a logical rectangle to device space and puts its edges in order, so the result has left <=
// right and top <= bottom even when the mapping reverses an axis.
RECT NormalizedDevice(const DeviceContext& dc, const RECT& r) {
    RECT d = dc.ToDevice(r);
    if (d.left > d.right) {
        std::swap(d.left, d.right);
    }
    if (d.top > d.bottom) {
        std::swap(d.top, d.bottom);
    }
    return d;
}

}  // namespace

BOOL ExtTextOutA(HDC dc, int x, int y, UINT options, const RECT* rect, LPCSTR text, UINT count,
                 const int* dx) {
    DeviceContext* context = FindDc(dc);
    // Null text is an error only when characters are asked for. With count 0, ETO_OPAQUE can still
    // fill a rectangle with no text.
    if (context == nullptr || (text == nullptr && count > 0)) {
        return FALSE;
    }
    const DcState& state = context->state;
    // This fill runs before the count check, so it also happens for an empty string. It uses
    // kUnbounded, so ETO_CLIPPED does not limit it.
    if ((options & ETO_OPAQUE) != 0 && rect != nullptr) {
        FillBounded(*context, NormalizedDevice(*context, *rect), context->PixelOf(state.bkColor),
                    kUnbounded);
    }
    if (count == 0) {
        return TRUE;
    }
    // Without ETO_CLIPPED, or without a rectangle, only the DC's own clipping limits the drawing.
    RECT bounds = (options & ETO_CLIPPED) != 0 && rect != nullptr
                      ? NormalizedDevice(*context, *rect)
                      : kUnbounded;
    const FontFace& face = SelectedFace(*context);
    const LOGFONTA& log = SelectedLogFont(*context);
    LONG width = RunWidth(face, text, count, dx);

    bool updateCp = (state.textAlign & TA_UPDATECP) != 0;
    POINT origin = updateCp ? state.position : POINT{x, y};
    LONG left = context->DeviceX(origin.x);
    LONG top = context->DeviceY(origin.y);
    // TA_CENTER's bits include TA_RIGHT's, so the masked value is compared with the full constant.
    // For width 40 at device x 100, the run starts at 80 when centred, 60 when right-aligned and
    // 100 otherwise.
    if ((state.textAlign & TA_CENTER) == TA_CENTER) {
        left -= width / 2;
    } else if ((state.textAlign & TA_CENTER) == TA_RIGHT) {
        left -= width;
    }
    // TA_BASELINE likewise masks the vertical flags. Baseline alignment lifts the cell by the
    // ascent, bottom alignment by the full height, and top alignment keeps y as the cell's top.
    if ((state.textAlign & TA_BASELINE) == TA_BASELINE) {
        top -= face.Ascent();
    } else if ((state.textAlign & TA_BASELINE) == TA_BOTTOM) {
        top -= face.Height();
    }

    if (state.bkMode == OPAQUE) {
        FillBounded(*context, RECT{left, top, left + width, top + face.Height()},
                    context->PixelOf(state.bkColor), bounds);
    }
    std::uint32_t colour = context->PixelOf(state.textColor);
    // Glyphs are placed from the baseline, one ascent below the cell's top.
    LONG baseline = top + face.Ascent();
    LONG pen = left;
    for (UINT i = 0; i < count; ++i) {
        auto c = static_cast<unsigned char>(text[i]);
        DrawGlyph(*context, face, c, pen, baseline, colour, bounds);
        // The pen moves exactly as RunWidth measured, so the last glyph's advance ends at left +
        // width.
        pen += dx != nullptr ? dx[i] : face.GlyphFor(c).advance;
    }
    // Both lines span the whole measured run and use the font's line thickness and the text
    // colour. The underline sits below the baseline and the strikeout above it.
    int thickness = face.LineThickness();
    if (log.lfUnderline != 0) {
        LONG lineTop = baseline + face.UnderlineOffset();
        FillBounded(*context, RECT{left, lineTop, left + width, lineTop + thickness}, colour,
                    bounds);
    }
    if (log.lfStrikeOut != 0) {
        LONG lineTop = baseline - face.StrikeoutOffset();
        FillBounded(*context, RECT{left, lineTop, left + width, lineTop + thickness}, colour,
                    bounds);
    }
    if (updateCp) {
        // The pen moves on from where the text ended, in the direction it was laid out.
        LONG advance = (state.textAlign & TA_CENTER) == TA_RIGHT ? -width : width;
        // Centred text leaves x where it was. Right-aligned text of width 40 moves x back by 40.
        context->state.position.x += (state.textAlign & TA_CENTER) == TA_CENTER ? 0 : advance;
    }
    return TRUE;
}

BOOL TextOutA(HDC dc, int x, int y, LPCSTR text, int count) {
    // A negative count is refused here, because the cast to UINT would turn it into a huge length.
    if (count < 0) {
        return FALSE;
    }
    return ExtTextOutA(dc, x, y, 0, nullptr, text, static_cast<UINT>(count), nullptr);
}
