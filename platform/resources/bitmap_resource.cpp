/*
 * Parses in-memory DIBs into DibView, which points into the DIB's own bytes. ParseDib reads the
 * fixed 40-byte header fields and rejects unsupported depths, compressions and sizes. It then
 * locates the masks or colour table and the pixel rows, and checks that every row fits.
 * PaletteColor and RowFromTop read from a view that passed those checks. FindBitmapResource passes
 * a registered bitmap's bytes to ParseDib.
 */
#include "platform/resources/bitmap_resource.h"

#include <cstdlib>

#include "platform/resources/little_endian.h"
#include "platform/resources/resource_registry.h"

namespace {

constexpr DWORD kInfoHeaderSize = 40;
constexpr DWORD kMaxSide = 32768;  // far beyond any picture the program carries

bool SupportedDepth(WORD bitCount) {
    switch (bitCount) {
        case 1:
        case 4:
        case 8:
        case 16:
        case 24:
        case 32:
            return true;
        default:
            return false;
    }
}

}  // namespace

std::uint32_t DibView::PaletteColor(DWORD index) const {
    // An index at or past the table's end gives 0 instead of reading beyond the table.
    if (index >= colorTableEntries) {
        return 0;
    }
    const BYTE* quad = colorTable + 4 * static_cast<size_t>(index);
    // Entries are stored blue, green, red, so bytes 2, 1 and 0 become the high, middle and low
    // bytes.
    return (static_cast<std::uint32_t>(quad[2]) << 16) |
           (static_cast<std::uint32_t>(quad[1]) << 8) | quad[0];
}

const BYTE* DibView::RowFromTop(LONG y) const {
    LONG rows = std::abs(height);
    // A positive height means rows are stored bottom-up, so in a 10-row picture y 0 is stored row
    // 9. Callers must keep y in [0, |height|).
    LONG stored = height > 0 ? rows - 1 - y : y;
    return bits + static_cast<size_t>(stored) * stride;
}

std::optional<DibView> ParseDib(std::span<const BYTE> bytes) {
    // The length is checked first so that the fixed fields at offsets 0 to 39 all lie inside
    // bytes.
    if (bytes.size() < kInfoHeaderSize) {
        return std::nullopt;
    }
    DibView v;
    v.dib = bytes.data();
    v.size = static_cast<DWORD>(bytes.size());
    v.headerSize = ReadLe32(bytes, 0);
    v.width = static_cast<LONG>(ReadLe32(bytes, 4));
    v.height = static_cast<LONG>(ReadLe32(bytes, 8));
    v.planes = ReadLe16(bytes, 12);
    v.bitCount = ReadLe16(bytes, 14);
    v.compression = ReadLe32(bytes, 16);
    v.sizeImage = ReadLe32(bytes, 20);
    v.xPelsPerMeter = static_cast<LONG>(ReadLe32(bytes, 24));
    v.yPelsPerMeter = static_cast<LONG>(ReadLe32(bytes, 28));
    v.colorsUsed = ReadLe32(bytes, 32);
    v.colorsImportant = ReadLe32(bytes, 36);

    // Width must be positive and height non-zero, each at most kMaxSide in size. This bound keeps
    // width * bitCount well inside a DWORD.
    if (v.headerSize < kInfoHeaderSize || v.headerSize > bytes.size() || v.planes != 1 ||
        !SupportedDepth(v.bitCount) || v.width <= 0 || static_cast<DWORD>(v.width) > kMaxSide ||
        v.height == 0 || v.height < -static_cast<LONG>(kMaxSide) ||
        v.height > static_cast<LONG>(kMaxSide)) {
        return std::nullopt;
    }
    size_t offset = v.headerSize;
    if (v.compression == kDibBitFields) {
        // Three masks follow a plain info header; longer headers carry them inside.
        if (v.bitCount != 16 && v.bitCount != 32) {
            return std::nullopt;
        }
        // With a 40-byte header the three masks take the 12 bytes after it. With longer headers
        // the offset stays at headerSize.
        if (v.headerSize == kInfoHeaderSize) {
            offset += 12;
        }
    } else if (v.compression != kDibRgb) {
        return std::nullopt;
    }
    if (v.bitCount <= 8) {
        // 8 bits gives full = 256 and 4 bits gives 16. colorsUsed 0 means the full table.
        DWORD full = 1u << v.bitCount;
        if (v.colorsUsed > full) {
            return std::nullopt;
        }
        v.colorTableEntries = v.colorsUsed != 0 ? v.colorsUsed : full;
    }
    // Above 8 bits colorTableEntries stays 0, so the table takes no bytes and PaletteColor returns
    // 0 for any index.
    v.colorTable = v.dib + offset;
    offset += 4 * static_cast<size_t>(v.colorTableEntries);
    // Rows are padded to 32 bits. Width 3 at 24 bits is 72 bits, rounded up to 96, giving stride
    // 12.
    v.stride = ((static_cast<DWORD>(v.width) * v.bitCount + 31) / 32) * 4;
    size_t rows = static_cast<size_t>(std::abs(v.height));
    // offset is checked first so that bytes.size() - offset cannot wrap. The row check compares
    // against that remainder instead of adding to offset.
    if (offset > bytes.size() || rows * v.stride > bytes.size() - offset) {
        return std::nullopt;
    }
    v.bits = v.dib + offset;
    return v;
}

std::optional<DibView> FindBitmapResource(HINSTANCE, LPCSTR name) {
    const Resource* resource = LookupResource(RT_BITMAP, name);
    // BitmapResource registers a null pointer for a file no longer than its file header, and that
    // case ends here.
    if (resource == nullptr || resource->data == nullptr) {
        return std::nullopt;
    }
    return ParseDib({static_cast<const BYTE*>(resource->data), resource->size});
}
