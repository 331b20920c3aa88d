// Bitmap resources: device-independent bitmaps taken from BMP files embedded at build time.
//
// The registered bytes are the DIB as the platform keeps it: the BITMAPINFOHEADER (or a later,
// longer header), the colour masks or colour table, then the pixel rows, bottom-up unless the
// height is negative. BitmapResource takes the whole .bmp file and leaves out its 14-byte file
// header, so a file's bytes can be registered as they are embedded.
#pragma once

#include <cstddef>
#include <optional>
#include <span>

#include "platform/resources/resource_types.h"

// DIB compression values that the layer reads (uncompressed, and bit-field masks).
constexpr DWORD kDibRgb = 0;
constexpr DWORD kDibBitFields = 3;

constexpr DWORD kBmpFileHeaderSize = 14;

// The BMP file is expected to keep its pixel rows right after the colour table, as every
// writer of plain BMP files does; ParseDib checks the sizes, not this.
constexpr Resource BitmapResource(WORD id, std::span<const unsigned char> bmpFile) {
    return bmpFile.size() <= kBmpFileHeaderSize
               ? Resource{RT_BITMAP, ResourceName{id, nullptr}, nullptr, 0}
               : Resource{RT_BITMAP, ResourceName{id, nullptr}, bmpFile.data() + kBmpFileHeaderSize,
                          static_cast<DWORD>(bmpFile.size() - kBmpFileHeaderSize)};
}

// A checked view of a DIB's parts. Every pointer points into the DIB's own bytes.
struct DibView {
    const BYTE* dib = nullptr;  // starts with the info header
    DWORD size = 0;             // bytes of the whole DIB
    DWORD headerSize = 0;
    LONG width = 0;
    LONG height = 0;  // negative: rows run top-down
    WORD planes = 0;
    WORD bitCount = 0;
    DWORD compression = 0;
    DWORD sizeImage = 0;
    LONG xPelsPerMeter = 0;
    LONG yPelsPerMeter = 0;
    DWORD colorsUsed = 0;
    DWORD colorsImportant = 0;
    DWORD colorTableEntries = 0;       // RGBQUAD entries present (0 above 8 bits per pixel)
    const BYTE* colorTable = nullptr;  // blue, green, red, reserved per entry
    const BYTE* bits = nullptr;
    DWORD stride = 0;  // bytes per row, padded to 4

    // The colour of a palette entry as 0x00RRGGBB.
    std::uint32_t PaletteColor(DWORD index) const;
    // A pointer to row y counted from the top of the picture.
    const BYTE* RowFromTop(LONG y) const;
};

// Checks the header, the colour table and that every row lies within the bytes. Accepts 1, 4,
// 8, 16, 24 and 32 bits per pixel, uncompressed or with bit-field masks.
std::optional<DibView> ParseDib(std::span<const BYTE> dib);

// The registered bitmap of that name, parsed; nothing when it is missing or malformed.
std::optional<DibView> FindBitmapResource(HINSTANCE instance, LPCSTR name);
