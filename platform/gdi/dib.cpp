/*
 * Turns DIBs into pixels for bitmaps and for DCs; each path checks the header through
 * ReadDibLayout and then decodes rows with DecodeDibRows. CreateDIBitmap makes an empty bitmap of
 * the header's size and fills it through SetDIBits. SetDIBits decodes straight into the bitmap's
 * own surface, reduces 1-bit bitmaps to black and white, and marks the bitmap changed.
 * SetDIBitsToDevice instead decodes into a scratch surface and copies that onto the DC through its
 * clipping, converting each pixel as the DC would draw it.
 */
#include "platform/gdi/dib.h"

#include "platform/gdi/bitmap_object.h"
#include "platform/gdi/bitmaps.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/dib_decode.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/gdi/raster.h"

namespace {

// A monochrome bitmap keeps only black and white.
void ToMonochrome(Surface& surface) {
    for (std::uint32_t& p : surface.pixels) {
        p = NearestMonochrome(p);
    }
}

}  // namespace

HBITMAP CreateDIBitmap(HDC dc, const BITMAPINFOHEADER* header, DWORD init, const void* bits,
                       const BITMAPINFO* info, UINT usage) {
    if (header == nullptr) {
        return nullptr;
    }
    const DeviceContext* context = FindDc(dc);
    if (dc != nullptr && context == nullptr) {
        return nullptr;
    }
    LONG height = header->biHeight < 0 ? -header->biHeight : header->biHeight;
    // A null dc gives a 1-bit bitmap, and so does a DC that draws into a monochrome bitmap;
    // anything else gets 32 bits.
    bool monochrome = context == nullptr || context->monochrome;
    HBITMAP bitmap = CreateBitmap(header->biWidth, height, 1, monochrome ? 1 : 32, nullptr);
    if (bitmap == nullptr) {
        return nullptr;
    }
    // The same dc is passed on so that DIB_PAL_COLORS tables use its palette. A result of 0 rows,
    // for example when bits is null, counts as failure, and the new bitmap is deleted.
    if ((init & CBM_INIT) != 0 &&
        SetDIBits(dc, bitmap, 0, static_cast<UINT>(height), bits, info, usage) == 0) {
        DeleteObject(ToGdiObject(bitmap));
        return nullptr;
    }
    return bitmap;
}

int SetDIBits(HDC dc, HBITMAP bitmap, UINT start, UINT lines, const void* bits,
              const BITMAPINFO* info, UINT usage) {
    auto* target = FindGdiObjectAs<BitmapObject>(ToGdiObject(bitmap));
    DibLayout layout;
    if (target == nullptr || !ReadDibLayout(info, usage, FindDc(dc), &layout)) {
        return 0;
    }
    int rows = DecodeDibRows(layout, bits, start, lines, target->surface, 0, 0);
    // This reduces the whole surface, not only the rows just written.
    if (target->bitsPixel == 1) {
        ToMonochrome(target->surface);
    }
    target->surface.MarkDirty(RECT{0, 0, target->surface.width, target->surface.height});
    return rows;
}

int SetDIBitsToDevice(HDC dc, int x, int y, DWORD width, DWORD height, int sourceX, int sourceY,
                      UINT start, UINT lines, const void* bits, const BITMAPINFO* info,
                      UINT usage) {
    DeviceContext* context = FindDc(dc);
    DibLayout layout;
    if (context == nullptr || !ReadDibLayout(info, usage, context, &layout)) {
        return 0;
    }
    // Decode the picture once, then copy the asked part through the DC's clipping.
    Surface picture;
    picture.Resize(layout.width, layout.height);
    int rows = DecodeDibRows(layout, bits, start, lines, picture, 0, 0);
    LONG dx = context->DeviceX(x);
    LONG dy = context->DeviceY(y);
    RECT dest{dx, dy, dx + static_cast<LONG>(width), dy + static_cast<LONG>(height)};
    ForEachClipped(*context, dest, [&](const RECT& piece) {
        for (LONG py = piece.top; py < piece.bottom; ++py) {
            // Destination offsets map one to one onto the picture from (sourceX, sourceY): the
            // pixel 3 rows below dy reads picture row sourceY + 3. Positions outside the picture
            // leave the DC's pixels as they were.
            LONG sy = sourceY + (py - dy);
            if (sy < 0 || sy >= picture.height) {
                continue;
            }
            for (LONG px = piece.left; px < piece.right; ++px) {
                LONG sx = sourceX + (px - dx);
                if (sx >= 0 && sx < picture.width) {
                    // Passing the pixel through a COLORREF lets PixelOf apply the DC's monochrome
                    // reduction.
                    context->surface->Row(py)[px] =
                        context->PixelOf(ColorRefFromPixel(picture.Row(sy)[sx]));
                }
            }
        }
    });
    // Reports the rows decoded, not how many reached the device after clipping.
    return rows;
}
