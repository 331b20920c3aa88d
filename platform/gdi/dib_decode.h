// Reading DIB pixel rows into a surface. Internal to GDI.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/gdi/dib.h"
#include "platform/gdi/surface.h"

struct DeviceContext;

// What the header says, checked: sizes within bounds, a depth and compression we read.
struct DibLayout {
    LONG width = 0;
    LONG height = 0;  // always positive
    bool topDown = false;
    int bitCount = 0;
    size_t stride = 0;                   // bytes per row, padded to 4
    std::vector<std::uint32_t> palette;  // 0x00RRGGBB per colour-table entry
    std::uint32_t masks[3] = {0, 0, 0};  // red, green, blue for 16 and 32 bits
};

// Reads the header and colour table; false when the DIB is not one we can draw.
// DIB_PAL_COLORS tables are looked up in the palette selected into dc.
bool ReadDibLayout(const BITMAPINFO* info, UINT usage, const DeviceContext* dc, DibLayout* out);

// Writes rows [start, start + lines) of the picture (counted as SetDIBits counts them) into
// target, with the picture's top-left at (left, top) of target; rows and columns falling
// outside target are skipped. Returns the rows written.
int DecodeDibRows(const DibLayout& layout, const void* bits, UINT start, UINT lines,
                  Surface& target, LONG left, LONG top);
