// Making device-dependent bitmaps.
#include <memory>

#include "platform/gdi/bitmap_object.h"
#include "platform/gdi/bitmaps.h"
#include "platform/gdi/device_context.h"

namespace {

// Big enough for any window or splash picture, small enough that a bad size cannot exhaust
// memory.
constexpr int kMaxSide = 16384;

// Registers the new bitmap in the GDI table; its surface is sized when the BitmapObject is built.
HBITMAP AddBitmap(int width, int height, int bits) {
    return HandleCast<HBITMAP>(AddGdiObject(std::make_unique<BitmapObject>(width, height, bits)));
}

void LoadMonochromeBits(Surface& surface, const BYTE* bits) {
    // Rows are padded to a WORD.
    size_t stride = static_cast<size_t>((surface.width + 15) / 16 * 2);
    for (int y = 0; y < surface.height; ++y) {
        const BYTE* row = bits + stride * static_cast<size_t>(y);
        std::uint32_t* out = surface.Row(y);
        for (int x = 0; x < surface.width; ++x) {
            bool set = (row[x / 8] >> (7 - x % 8)) & 1;
            out[x] = set ? 0xFFFFFF : 0;
        }
    }
}

void LoadColourBits(Surface& surface, const BYTE* bits) {
    for (int y = 0; y < surface.height; ++y) {
        // Colour rows are width*4 bytes with no padding. Bytes B, G, R, X become 0x00RRGGBB, and
        // the fourth byte is dropped.
        const BYTE* row = bits + static_cast<size_t>(y) * static_cast<size_t>(surface.width) * 4;
        std::uint32_t* out = surface.Row(y);
        for (int x = 0; x < surface.width; ++x) {
            const BYTE* p = row + static_cast<size_t>(x) * 4;
            out[x] = (static_cast<std::uint32_t>(p[2]) << 16) |
                     (static_cast<std::uint32_t>(p[1]) << 8) | p[0];
        }
    }
}

}  // namespace

HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height) {
    const DeviceContext* context = FindDc(dc);
    // Zero sizes are accepted; negative sizes and sizes over kMaxSide fail with null.
    if (context == nullptr || width < 0 || height < 0 || width > kMaxSide || height > kMaxSide) {
        return nullptr;
    }
    // A monochrome DC gets a 1-bit bitmap, and every other DC a 32-bit one.
    return AddBitmap(width, height, context->monochrome ? 1 : 32);
}

HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits) {
    // Only one plane, at 1 or 32 bits per pixel, is accepted.
    if (width < 0 || height < 0 || width > kMaxSide || height > kMaxSide || planes != 1 ||
        (bitsPerPixel != 1 && bitsPerPixel != 32)) {
        return nullptr;
    }
    HBITMAP handle = AddBitmap(width, height, static_cast<int>(bitsPerPixel));
    auto* bitmap = FindGdiObjectAs<BitmapObject>(ToGdiObject(handle));
    // With null bits, the bitmap is returned without any pixels loaded.
    if (bitmap != nullptr && bits != nullptr) {
        if (bitsPerPixel == 1) {
            LoadMonochromeBits(bitmap->surface, static_cast<const BYTE*>(bits));
        } else {
            LoadColourBits(bitmap->surface, static_cast<const BYTE*>(bits));
        }
    }
    return handle;
}
