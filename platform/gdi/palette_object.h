// What a palette holds inside GDI. Internal.
#pragma once

#include <vector>

#include "platform/gdi/object_table.h"
#include "platform/gdi/palettes.h"

struct PaletteObject : GdiObject {
    static constexpr GdiKind kKind = GdiKind::Palette;
    explicit PaletteObject(std::vector<PALETTEENTRY> e) : GdiObject(kKind), entries(std::move(e)) {}
    std::vector<PALETTEENTRY> entries;
};

// The twenty colours of the default palette, for DEFAULT_PALETTE.
std::vector<PALETTEENTRY> DefaultPaletteEntries();
