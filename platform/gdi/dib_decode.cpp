/*
 * Checks a DIB header into a DibLayout and converts its packed rows into 0x00RRGGBB pixels on a
 * surface. ReadDibLayout must run first: it fixes the row stride and turns the colour table, or
 * the bit-field masks, into the palette or masks that PixelAt reads for every pixel. DecodeDibRows
 * walks the requested lines, maps bottom-up line numbers to surface rows, and hands each pixel to
 * PixelAt, which unpacks it according to the depth.
 */
#include "platform/gdi/dib_decode.h"

#include <bit>
#include <cstring>

#include "platform/gdi/device_context.h"
#include "platform/gdi/palette_object.h"

namespace {

// Larger than any picture this program holds, small enough that the sizes cannot overflow.
constexpr LONG kMaxSide = 16384;

// RGBQUAD holds blue first; this repacks it as 0x00RRGGBB and drops the reserved byte.
std::uint32_t FromQuad(const RGBQUAD& q) {
    return (static_cast<std::uint32_t>(q.rgbRed) << 16) |
           (static_cast<std::uint32_t>(q.rgbGreen) << 8) | q.rgbBlue;
}

// Scales a masked field to 8 bits, whatever the mask's width.
std::uint32_t Channel(std::uint32_t value, std::uint32_t mask) {
    if (mask == 0) {
        return 0;
    }
    int shift = std::countr_zero(mask);
    int bits = std::popcount(mask);
    std::uint32_t field = (value & mask) >> shift;
    if (bits >= 8) {
        // Wider fields keep only their top 8 bits: a 10-bit field holding 1023 gives 255.
        return field >> (bits - 8);
    }
    // Repeat the high bits into the low ones, so full scale stays full scale.
    std::uint32_t scaled = field << (8 - bits);
    // Example with the 5-bit mask 0x7C00 and a field of 31: 31 << 3 is 248, and 248 | (248 >> 5)
    // is 255.
    for (int filled = bits; filled < 8; filled += bits) {
        scaled |= scaled >> bits;
    }
    return scaled & 0xFF;
}

std::uint32_t Masked(std::uint32_t value, const std::uint32_t (&masks)[3]) {
    return (Channel(value, masks[0]) << 16) | (Channel(value, masks[1]) << 8) |
           Channel(value, masks[2]);
}

std::uint32_t PixelAt(const DibLayout& layout, const BYTE* row, LONG x) {
    auto paletted = [&](unsigned index) {
        // An index past the colour table draws as black instead of reading beyond the table.
        return index < layout.palette.size() ? layout.palette[index] : 0u;
    };
    switch (layout.bitCount) {
        case 1:
            // Bits are read from the most significant end: x = 0 is bit 7 of byte 0, and x = 9 is
            // bit 6 of byte 1.
            return paletted((row[x / 8] >> (7 - x % 8)) & 1u);
        case 4:
            // Each byte holds two pixels, with the even one in the high nibble.
            return paletted(x % 2 == 0 ? row[x / 2] >> 4 : row[x / 2] & 0x0Fu);
        case 8:
            return paletted(row[x]);
        case 16: {
            // The value is little-endian and is split by the masks, which are 5-5-5 unless
            // BI_BITFIELDS supplied others.
            std::uint32_t v = row[x * 2] | (static_cast<std::uint32_t>(row[x * 2 + 1]) << 8);
            return Masked(v, layout.masks);
        }
        case 24: {
            const BYTE* p = row + x * 3;
            // The bytes are stored in the order blue, green, red.
            return (static_cast<std::uint32_t>(p[2]) << 16) |
                   (static_cast<std::uint32_t>(p[1]) << 8) | p[0];
        }
        // Any depth reaching here is 32, since ReadDibLayout accepts no others. The default masks
        // read the low three bytes as blue, green and red.
        default: {  // 32
            const BYTE* p = row + x * 4;
            std::uint32_t v = p[0] | (static_cast<std::uint32_t>(p[1]) << 8) |
                              (static_cast<std::uint32_t>(p[2]) << 16) |
                              (static_cast<std::uint32_t>(p[3]) << 24);
            return Masked(v, layout.masks);
        }
    }
}

}  // namespace

bool ReadDibLayout(const BITMAPINFO* info, UINT usage, const DeviceContext* dc, DibLayout* out) {
    if (info == nullptr || out == nullptr) {
        return false;
    }
    const BITMAPINFOHEADER& h = info->bmiHeader;
    int bits = h.biBitCount;
    bool knownDepth = bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
    // Only uncompressed data, or bit fields at 16 or 32 bits, is read; RLE pictures are refused.
    bool knownCompression = h.biCompression == BI_RGB ||
                            (h.biCompression == BI_BITFIELDS && (bits == 16 || bits == 32));
    // The header is refused if it is shorter than BITMAPINFOHEADER, has a width that is not
    // positive, has a zero height, or has a side beyond kMaxSide. A negative height only marks
    // top-down row order.
    if (h.biSize < sizeof(BITMAPINFOHEADER) || !knownDepth || !knownCompression || h.biWidth <= 0 ||
        h.biWidth > kMaxSide || h.biHeight == 0 || h.biHeight > kMaxSide ||
        h.biHeight < -kMaxSide) {
        return false;
    }
    // The layout is built locally and written to out only after every check has passed, so a
    // refused DIB leaves out untouched.
    DibLayout layout;
    layout.width = h.biWidth;
    layout.topDown = h.biHeight < 0;
    layout.height = layout.topDown ? -h.biHeight : h.biHeight;
    layout.bitCount = bits;
    // Rows are padded to 4 bytes: 3 pixels at 24 bits are 72 bits, and (72 + 31) / 32 * 4 = 12
    // bytes. 10 pixels at 1 bit take 4 bytes.
    layout.stride = (static_cast<size_t>(layout.width) * static_cast<size_t>(bits) + 31) / 32 * 4;
    // The colour table (or the masks) follows the header, wherever a longer header ends.
    const BYTE* table = reinterpret_cast<const BYTE*>(info) + h.biSize;
    if (bits <= 8) {
        // A biClrUsed of 0 means a full table of 2^bits entries, for example 16 at 4 bits.
        DWORD entries = h.biClrUsed != 0 ? h.biClrUsed : (1u << bits);
        if (entries > (1u << bits)) {
            entries = 1u << bits;  // more than the pixels can index: the rest is never read
        }
        // Without a DC, or without a palette in it, every DIB_PAL_COLORS entry becomes black.
        const PaletteObject* palette =
            dc != nullptr ? FindGdiObjectAs<PaletteObject>(dc->state.palette) : nullptr;
        for (DWORD i = 0; i < entries; ++i) {
            if (usage == DIB_PAL_COLORS) {
                WORD index = 0;
                // memcpy reads entries that may not be aligned. They are 2-byte palette indexes in
                // DIB_PAL_COLORS mode and 4-byte RGBQUADs otherwise.
                std::memcpy(&index, table + i * sizeof(WORD), sizeof index);
                std::uint32_t colour = 0;
                if (palette != nullptr && index < palette->entries.size()) {
                    const PALETTEENTRY& e = palette->entries[index];
                    colour = (static_cast<std::uint32_t>(e.peRed) << 16) |
                             (static_cast<std::uint32_t>(e.peGreen) << 8) | e.peBlue;
                }
                layout.palette.push_back(colour);
            } else {
                RGBQUAD quad{};
                std::memcpy(&quad, table + i * sizeof(RGBQUAD), sizeof quad);
                layout.palette.push_back(FromQuad(quad));
            }
        }
    } else if (h.biCompression == BI_BITFIELDS) {
        // Three 32-bit masks, for red, green and blue, stand where the colour table would be.
        std::memcpy(layout.masks, table, sizeof layout.masks);
    } else if (bits == 16) {
        layout.masks[0] = 0x7C00;  // 5-5-5
        layout.masks[1] = 0x03E0;
        layout.masks[2] = 0x001F;
    } else if (bits == 32) {
        layout.masks[0] = 0x00FF0000;
        layout.masks[1] = 0x0000FF00;
        layout.masks[2] = 0x000000FF;
    }
    *out = std::move(layout);
    return true;
}

int DecodeDibRows(const DibLayout& layout, const void* bits, UINT start, UINT lines,
                  Surface& target, LONG left, LONG top) {
    // No data, or a first line at or past the picture's height, writes nothing and reports 0.
    if (bits == nullptr || start >= static_cast<UINT>(layout.height)) {
        return 0;
    }
    UINT count = std::min<UINT>(lines, static_cast<UINT>(layout.height) - start);
    const auto* data = static_cast<const BYTE*>(bits);
    for (UINT i = 0; i < count; ++i) {
        UINT line = start + i;
        // Bottom-up pictures count lines from their last row.
        auto y =
            static_cast<LONG>(layout.topDown ? line : static_cast<UINT>(layout.height) - 1 - line);
        LONG ty = top + y;
        if (ty < 0 || ty >= target.height) {
            continue;
        }
        // bits begins at line start, so the i-th row of data is line start + i.
        const BYTE* row = data + layout.stride * i;
        std::uint32_t* out = target.Row(ty);
        for (LONG x = 0; x < layout.width; ++x) {
            LONG tx = left + x;
            if (tx >= 0 && tx < target.width) {
                out[tx] = PixelAt(layout, row, x);
            }
        }
    }
    // Counts every row taken from bits, including rows that fell outside target.
    return static_cast<int>(count);
}
