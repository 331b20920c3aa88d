/*
 * Turns the bytes of .ico and .cur files into 0xAARRGGBB pixels. PickEntry reads the file's
 * directory, picks the entry whose width is nearest the wanted size and checks that its bytes lie
 * inside the file. DecodeIconFile copies that image and halves the height in its header so that
 * ParseDib sees only the colour rows. It then finds the AND mask after those rows and merges
 * colour and transparency row by row through ColorAt. LoadIconImage fetches the registered file
 * bytes by type and name and hands them to DecodeIconFile.
 */
#include "platform/resources/icon_resource.h"

#include <cstdlib>
#include <cstring>

#include "platform/resources/bitmap_resource.h"
#include "platform/resources/little_endian.h"
#include "platform/resources/resource_registry.h"

namespace {

constexpr size_t kDirectoryHeadSize = 6;
constexpr size_t kDirectoryEntrySize = 16;
constexpr WORD kTypeIcon = 1;
constexpr WORD kTypeCursor = 2;

struct DirectoryEntry {
    int width = 0;
    POINT hotSpot{0, 0};
    DWORD size = 0;
    DWORD offset = 0;
};

// The file starts with a word that must be 0, then the type and the entry count; each 16-byte
// entry follows. The comparison is strict, so ties keep the earlier entry: with widths 16, 32 and
// 48 and a wanted size of 24, the 16 wins.
std::optional<DirectoryEntry> PickEntry(std::span<const BYTE> file, int preferredSize) {
    if (file.size() < kDirectoryHeadSize || ReadLe16(file, 0) != 0) {
        return std::nullopt;
    }
    WORD type = ReadLe16(file, 2);
    WORD count = ReadLe16(file, 4);
    if ((type != kTypeIcon && type != kTypeCursor) || count == 0 ||
        file.size() < kDirectoryHeadSize + count * kDirectoryEntrySize) {
        return std::nullopt;
    }
    std::optional<DirectoryEntry> best;
    for (WORD i = 0; i < count; ++i) {
        size_t at = kDirectoryHeadSize + i * kDirectoryEntrySize;
        DirectoryEntry entry;
        entry.width = file[at] == 0 ? 256 : file[at];  // a 0 byte stands for 256
        if (type == kTypeCursor) {
            // Only cursor entries carry a hot spot, in the words at bytes 4 and 6.
            entry.hotSpot = {ReadLe16(file, at + 4), ReadLe16(file, at + 6)};
        }
        entry.size = ReadLe32(file, at + 8);
        entry.offset = ReadLe32(file, at + 12);
        if (!best ||
            std::abs(entry.width - preferredSize) < std::abs(best->width - preferredSize)) {
            best = entry;
        }
    }
    // offset is checked first so that the subtraction cannot wrap, and comparing size against the
    // remainder avoids adding two DWORDs.
    if (best->offset > file.size() || best->size > file.size() - best->offset) {
        return std::nullopt;
    }
    return best;
}

// The colour (without alpha) of pixel x of a row, for the depths icons use.
std::uint32_t ColorAt(const DibView& dib, const BYTE* row, int x) {
    switch (dib.bitCount) {
        case 1:
            // The leftmost pixel is the high bit: x = 10 reads byte 1, shifted right by 5.
            return dib.PaletteColor((row[x / 8] >> (7 - x % 8)) & 1u);
        case 4:
            // An even x takes the high nibble of its byte.
            return dib.PaletteColor((row[x / 2] >> (x % 2 == 0 ? 4 : 0)) & 0xFu);
        case 8:
            return dib.PaletteColor(row[x]);
        case 24: {
            // Pixels are stored blue, green, red.
            const BYTE* p = row + 3 * x;
            return (static_cast<std::uint32_t>(p[2]) << 16) | (p[1] << 8) | p[0];
        }
        default: {  // 32
            const BYTE* p = row + 4 * x;
            return (static_cast<std::uint32_t>(p[3]) << 24) |
                   (static_cast<std::uint32_t>(p[2]) << 16) | (p[1] << 8) | p[0];
        }
    }
}

}  // namespace

std::optional<IconImage> DecodeIconFile(std::span<const BYTE> file, int preferredSize) {
    std::optional<DirectoryEntry> entry = PickEntry(file, preferredSize);
    if (!entry) {
        return std::nullopt;
    }
    // The image's header gives twice the height: the colour rows, then the AND mask. Parse the
    // colour part with its real height, then find the mask after it.
    std::vector<BYTE> image(file.begin() + entry->offset,
                            file.begin() + entry->offset + entry->size);
    // 40 bytes covers the info header, whose height at offset 8 is rewritten below.
    if (image.size() < 40) {
        return std::nullopt;
    }
    // A header height of 64 gives 32 colour rows and 32 mask rows.
    auto doubled = static_cast<LONG>(ReadLe32(image, 8));
    LONG height = doubled / 2;
    std::memcpy(image.data() + 8, &height, sizeof height);  // little-endian host
    std::optional<DibView> dib = ParseDib(image);
    if (!dib || dib->height <= 0 || dib->bitCount == 16 || dib->compression != kDibRgb) {
        return std::nullopt;
    }
    int width = dib->width;
    // The mask rows start right after the colour rows.
    const BYTE* mask = dib->bits + static_cast<size_t>(height) * dib->stride;
    // The mask has 1 bit per pixel, with rows padded to 4 bytes: a width of 20 gives (20 + 31) /
    // 32 * 4 = 4 bytes.
    size_t maskStride = ((static_cast<size_t>(width) + 31) / 32) * 4;
    const BYTE* end = image.data() + image.size();
    if (static_cast<size_t>(end - mask) < maskStride * static_cast<size_t>(height)) {
        return std::nullopt;
    }
    bool ownAlpha = false;  // a 32-bit image with any alpha uses it instead of the mask
    if (dib->bitCount == 32) {
        for (LONG y = 0; y < height && !ownAlpha; ++y) {
            for (int x = 0; x < width; ++x) {
                if ((ColorAt(*dib, dib->RowFromTop(y), x) >> 24) != 0) {
                    ownAlpha = true;
                    break;
                }
            }
        }
    }
    IconImage out;
    out.width = width;
    out.height = static_cast<int>(height);
    out.hotSpot = entry->hotSpot;
    out.pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (LONG y = 0; y < height; ++y) {
        const BYTE* row = dib->RowFromTop(y);
        // Mask rows are stored bottom-up, so row y from the top is mask row height - 1 - y.
        const BYTE* maskRow = mask + static_cast<size_t>(height - 1 - y) * maskStride;
        for (int x = 0; x < width; ++x) {
            std::uint32_t color = ColorAt(*dib, row, x);
            bool transparent = ((maskRow[x / 8] >> (7 - x % 8)) & 1u) != 0;
            // A set mask bit means transparent. An image with its own alpha ignores the mask
            // entirely.
            std::uint32_t alpha = ownAlpha ? color >> 24 : (transparent ? 0u : 0xFFu);
            out.pixels[static_cast<size_t>(y) * width + x] = (alpha << 24) | (color & 0xFFFFFF);
        }
    }
    return out;
}

std::optional<IconImage> LoadIconImage(WORD type, LPCSTR name, int preferredSize) {
    // The registry keeps whole .ico and .cur files under the group types, so only those are
    // accepted.
    if (type != RT_GROUP_ICON && type != RT_GROUP_CURSOR) {
        return std::nullopt;
    }
    const Resource* resource = LookupResource(type, name);
    if (resource == nullptr || resource->data == nullptr) {
        return std::nullopt;
    }
    return DecodeIconFile({static_cast<const BYTE*>(resource->data), resource->size},
                          preferredSize);
}
