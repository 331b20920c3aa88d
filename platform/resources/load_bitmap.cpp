#include "platform/resources/load_bitmap.h"

#include <cstdlib>

#include "platform/gdi/bitmaps.h"
#include "platform/gdi/dib.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/resources/bitmap_resource.h"

HBITMAP LoadBitmapA(HINSTANCE instance, LPCSTR name) {
    std::optional<DibView> dib = FindBitmapResource(instance, name);
    if (!dib) {
        return nullptr;
    }
    // Always the screen's colour format: a null DC would make a monochrome bitmap.
    auto rows = static_cast<UINT>(std::abs(dib->height));
    HBITMAP bitmap = CreateBitmap(dib->width, static_cast<int>(rows), 1, 32, nullptr);
    if (bitmap == nullptr) {
        return nullptr;
    }
    // The registry keeps bitmap data 4-byte aligned, so the DIB can be read in place.
    const auto* info = reinterpret_cast<const BITMAPINFO*>(dib->dib);
    if (SetDIBits(nullptr, bitmap, 0, rows, dib->bits, info, DIB_RGB_COLORS) == 0) {
        DeleteObject(bitmap);
        return nullptr;
    }
    return bitmap;
}
