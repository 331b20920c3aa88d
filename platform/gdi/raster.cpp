#include "platform/gdi/raster.h"

#include <algorithm>

#include "platform/gdi/dc.h"

namespace {

constexpr std::uint32_t kColourBits = 0x00FFFFFF;

}  // namespace

std::uint32_t MixRop2(int rop2, std::uint32_t pen, std::uint32_t dst) {
    // Mode n is the truth table n - 1 over (pen, destination) bit pairs:
    // bit 3 for (1, 1), bit 2 for (1, 0), bit 1 for (0, 1), bit 0 for (0, 0).
    auto table = static_cast<unsigned>(rop2 - 1);
    std::uint32_t result = 0;
    if (table & 1u)
        result |= ~pen & ~dst;
    if (table & 2u)
        result |= ~pen & dst;
    if (table & 4u)
        result |= pen & ~dst;
    if (table & 8u)
        result |= pen & dst;
    return result & kColourBits;
}

std::uint32_t MixRop3(DWORD rop, std::uint32_t pattern, std::uint32_t source, std::uint32_t dst) {
    // The index byte is a truth table: bit (4p + 2s + d) holds the result for those inputs.
    auto table = static_cast<unsigned>((rop >> 16) & 0xFF);
    std::uint32_t result = 0;
    for (unsigned i = 0; i < 8; ++i) {
        if ((table >> i) & 1u) {
            std::uint32_t p = (i & 4u) ? pattern : ~pattern;
            std::uint32_t s = (i & 2u) ? source : ~source;
            std::uint32_t d = (i & 1u) ? dst : ~dst;
            result |= p & s & d;
        }
    }
    return result & kColourBits;
}

bool Rop3UsesSource(DWORD rop) {
    auto table = (rop >> 16) & 0xFF;
    // The result ignores the source when swapping s leaves the table the same.
    return ((table >> 2) & 0x33) != (table & 0x33);
}

bool Rop3UsesPattern(DWORD rop) {
    auto table = (rop >> 16) & 0xFF;
    return ((table >> 4) & 0x0F) != (table & 0x0F);
}

std::uint32_t NearestMonochrome(std::uint32_t pixel) {
    unsigned luma =
        (((pixel >> 16) & 0xFF) * 30 + ((pixel >> 8) & 0xFF) * 59 + (pixel & 0xFF) * 11) / 100;
    return luma >= 128 ? 0xFFFFFF : 0;
}

void FillDeviceRect(DeviceContext& dc, const RECT& device, std::uint32_t pixel, int rop2) {
    if (rop2 == R2_NOP) {
        return;
    }
    ForEachClipped(dc, device, [&](const RECT& piece) {
        for (LONG y = piece.top; y < piece.bottom; ++y) {
            std::uint32_t* row = dc.surface->Row(y);
            if (rop2 == R2_COPYPEN) {  // the common case: a plain fill
                std::fill(row + piece.left, row + piece.right, pixel);
                continue;
            }
            for (LONG x = piece.left; x < piece.right; ++x) {
                row[x] = MixRop2(rop2, pixel, row[x]);
            }
        }
    });
}

void PutDevicePixel(DeviceContext& dc, LONG x, LONG y, std::uint32_t pixel, int rop2) {
    if (dc.surface == nullptr || x < 0 || y < 0 || x >= dc.surface->width ||
        y >= dc.surface->height) {
        return;
    }
    for (const RECT& clip : dc.state.clip) {
        if (x >= clip.left && x < clip.right && y >= clip.top && y < clip.bottom) {
            std::uint32_t& dst = dc.surface->Row(y)[x];
            dst = MixRop2(rop2, pixel, dst);
            dc.surface->MarkDirty(RECT{x, y, x + 1, y + 1});
            return;
        }
    }
}
