/*
 * Stores palettes as vectors of entries in the handle table. CreatePalette copies the caller's
 * entries in. Selecting a palette into a DC moves the selection count as other objects do.
 * RealizePalette does nothing beyond checking the DC. Reading entries back copies a range, and the
 * nearest-colour search picks the entry with the least squared RGB distance.
 */
#include "platform/gdi/palettes.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "platform/gdi/device_context.h"
#include "platform/gdi/palette_object.h"

// Twenty entries, each with flags 0.
std::vector<PALETTEENTRY> DefaultPaletteEntries() {
    // The classic static colours: the first ten and last ten of a 256-colour system palette.
    static constexpr BYTE kColours[20][3] = {
        {0, 0, 0},       {128, 0, 0},     {0, 128, 0},     {128, 128, 0},   {0, 0, 128},
        {128, 0, 128},   {0, 128, 128},   {192, 192, 192}, {192, 220, 192}, {166, 202, 240},
        {255, 251, 240}, {160, 160, 164}, {128, 128, 128}, {255, 0, 0},     {0, 255, 0},
        {255, 255, 0},   {0, 0, 255},     {255, 0, 255},   {0, 255, 255},   {255, 255, 255},
    };
    std::vector<PALETTEENTRY> entries;
    for (const auto& c : kColours) {
        entries.push_back(PALETTEENTRY{c[0], c[1], c[2], 0});
    }
    return entries;
}

HPALETTE CreatePalette(const LOGPALETTE* palette) {
    // A palette must have at least one entry.
    if (palette == nullptr || palette->palNumEntries == 0) {
        return nullptr;
    }
    // The entries run on past the declared one-element array, as the structure is meant.
    const PALETTEENTRY* first = palette->palPalEntry;
    std::vector<PALETTEENTRY> entries(first, first + palette->palNumEntries);
    return HandleCast<HPALETTE>(AddGdiObject(std::make_unique<PaletteObject>(std::move(entries))));
}

// forceBackground is ignored. The new palette is retained before the old one is released, so
// reselecting the same palette keeps its count.
HPALETTE SelectPalette(HDC dc, HPALETTE palette, BOOL /*forceBackground*/) {
    DeviceContext* context = FindDc(dc);
    HGDIOBJ object = ToGdiObject(palette);
    if (context == nullptr || FindGdiObjectAs<PaletteObject>(object) == nullptr) {
        return nullptr;
    }
    HGDIOBJ previous = context->state.palette;
    RetainGdiObject(object);
    ReleaseGdiObject(previous);
    context->state.palette = object;
    return HandleCast<HPALETTE>(previous);
}

UINT RealizePalette(HDC dc) {
    // Reports no entries changed for a known DC, and UINT max for an unknown one.
    return FindDc(dc) != nullptr ? 0 : std::numeric_limits<UINT>::max();
}

UINT GetPaletteEntries(HPALETTE palette, UINT start, UINT count, PALETTEENTRY* entries) {
    const PaletteObject* object = FindGdiObjectAs<PaletteObject>(ToGdiObject(palette));
    if (object == nullptr) {
        return 0;
    }
    auto size = static_cast<UINT>(object->entries.size());
    // A null buffer asks for the total entry count. A start past the end copies nothing, and count
    // is cut at the end: with 20 entries, start 16 and count 10 copy 4.
    if (entries == nullptr) {
        return size;
    }
    if (start >= size) {
        return 0;
    }
    UINT copied = std::min(count, size - start);
    std::copy_n(object->entries.begin() + start, copied, entries);
    return copied;
}

// Unknown or empty palettes give UINT max. Ties keep the lower index because the comparison is
// strict. For RGB(130, 0, 0) in the default palette, entry 1 (128, 0, 0) wins at distance 4.
UINT GetNearestPaletteIndex(HPALETTE palette, COLORREF color) {
    const PaletteObject* object = FindGdiObjectAs<PaletteObject>(ToGdiObject(palette));
    if (object == nullptr || object->entries.empty()) {
        return std::numeric_limits<UINT>::max();
    }
    UINT best = 0;
    int bestDistance = std::numeric_limits<int>::max();
    for (UINT i = 0; i < object->entries.size(); ++i) {
        const PALETTEENTRY& e = object->entries[i];
        int dr = e.peRed - GetRValue(color);
        int dg = e.peGreen - GetGValue(color);
        int db = e.peBlue - GetBValue(color);
        int distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}
