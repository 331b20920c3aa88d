// Measuring text with the DC's font.
#include <algorithm>
#include <cstring>

#include "platform/gdi/device_context.h"
#include "platform/gdi/font_realize.h"
#include "platform/gdi/fonts.h"

// Starts from the face's metrics, then takes the underline and strike-out flags from the logical
// font. The charset comes from the logical font unless it is DEFAULT_CHARSET, in which case the
// face's charset stays.
BOOL GetTextMetricsA(HDC dc, TEXTMETRICA* metrics) {
    DeviceContext* context = FindDc(dc);
    if (context == nullptr || metrics == nullptr) {
        return FALSE;
    }
    *metrics = SelectedFace(*context).Metrics();
    const LOGFONTA& log = SelectedLogFont(*context);
    metrics->tmUnderlined = log.lfUnderline != 0 ? 1 : 0;
    metrics->tmStruckOut = log.lfStrikeOut != 0 ? 1 : 0;
    if (log.lfCharSet != DEFAULT_CHARSET) {
        metrics->tmCharSet = log.lfCharSet;
    }
    return TRUE;
}

BOOL GetTextExtentPoint32A(HDC dc, LPCSTR text, int count, SIZE* size) {
    DeviceContext* context = FindDc(dc);
    // A null text is accepted only when count is 0, which gives a width of 0 and the font's
    // height.
    if (context == nullptr || size == nullptr || count < 0 || (text == nullptr && count > 0)) {
        return FALSE;
    }
    const FontFace& face = SelectedFace(*context);
    LONG width = 0;
    for (int i = 0; i < count; ++i) {
        // Advances are summed byte by byte, with no '&' prefix or tab handling.
        width += face.GlyphFor(static_cast<unsigned char>(text[i])).advance;
    }
    *size = SIZE{width, face.Height()};
    return TRUE;
}

BOOL GetTextExtentPointA(HDC dc, LPCSTR text, int count, SIZE* size) {
    return GetTextExtentPoint32A(dc, text, count, size);
}

BOOL GetTextExtentExPointA(HDC dc, LPCSTR text, int count, int maxExtent, int* fit, int* dx,
                           SIZE* size) {
    DeviceContext* context = FindDc(dc);
    if (context == nullptr || size == nullptr || count < 0 || (text == nullptr && count > 0)) {
        return FALSE;
    }
    const FontFace& face = SelectedFace(*context);
    LONG width = 0;
    int fitting = 0;
    // dx receives running widths. fitting only moves forward while every earlier character has
    // fit, so once one character passes maxExtent it stops for good. Example: advances 5, 5, 5
    // with maxExtent 12 give dx 5, 10, 15 and fit 2.
    for (int i = 0; i < count; ++i) {
        width += face.GlyphFor(static_cast<unsigned char>(text[i])).advance;
        if (dx != nullptr) {
            dx[i] = width;
        }
        if (width <= maxExtent && fitting == i) {
            fitting = i + 1;
        }
    }
    if (fit != nullptr) {
        *fit = fitting;
    }
    *size = SIZE{width, face.Height()};
    return TRUE;
}

BOOL GetCharWidthA(HDC dc, UINT first, UINT last, int* widths) {
    DeviceContext* context = FindDc(dc);
    // last is capped at 0xFF because glyphs are looked up by byte; widths must have room for last
    // - first + 1 ints.
    if (context == nullptr || widths == nullptr || first > last || last > 0xFF) {
        return FALSE;
    }
    const FontFace& face = SelectedFace(*context);
    for (UINT c = first; c <= last; ++c) {
        widths[c - first] = face.GlyphFor(static_cast<unsigned char>(c)).advance;
    }
    return TRUE;
}

BOOL GetCharWidth32A(HDC dc, UINT first, UINT last, int* widths) {
    return GetCharWidthA(dc, first, last, widths);
}

int GetTextFaceA(HDC dc, int size, LPSTR name) {
    DeviceContext* context = FindDc(dc);
    if (context == nullptr) {
        return 0;
    }
    const LOGFONTA& log = SelectedLogFont(*context);
    // strnlen stops at LF_FACESIZE, so a face name with no terminator is still bounded.
    auto length = static_cast<int>(strnlen(log.lfFaceName, LF_FACESIZE));
    if (name == nullptr) {
        // With no buffer, the result is the size needed, terminator included.
        return length + 1;
    }
    if (size <= 0) {
        return 0;
    }
    // Bounded by the caller's buffer, one byte kept for the terminator.
    int copied = std::min(length, size - 1);
    std::memcpy(name, log.lfFaceName, static_cast<size_t>(copied));
    name[copied] = '\0';
    // Returns the number of characters copied, without the terminator, which is one less than the
    // no-buffer result for a name that fits.
    return copied;
}
