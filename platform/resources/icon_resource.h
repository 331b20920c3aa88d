// Icon and cursor resources: the bytes of .ico and .cur files, embedded at build time, and
// their images decoded to 32-bit pixels with transparency (what a display shows as a cursor or
// a window icon).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/resources/resource_types.h"

constexpr Resource IconResource(WORD id, std::span<const unsigned char> icoFile) {
    return Resource{RT_GROUP_ICON, ResourceName{id, nullptr}, icoFile.data(),
                    static_cast<DWORD>(icoFile.size())};
}

constexpr Resource CursorResource(WORD id, std::span<const unsigned char> curFile) {
    return Resource{RT_GROUP_CURSOR, ResourceName{id, nullptr}, curFile.data(),
                    static_cast<DWORD>(curFile.size())};
}

struct IconImage {
    int width = 0;
    int height = 0;
    POINT hotSpot{0, 0};  // where a cursor points; 0,0 for icons
    // 0xAARRGGBB, rows from the top; alpha 0 is transparent, 255 opaque.
    std::vector<std::uint32_t> pixels;
};

// Decodes the image of an .ico or .cur file whose width is nearest preferredSize. Images of 1,
// 4, 8, 24 and 32 bits per pixel with their AND masks are read; PNG-compressed images and
// damaged files give nothing.
std::optional<IconImage> DecodeIconFile(std::span<const BYTE> file, int preferredSize);

// The registered icon (RT_GROUP_ICON) or cursor (RT_GROUP_CURSOR) of that name, decoded.
std::optional<IconImage> LoadIconImage(WORD type, LPCSTR name, int preferredSize);
