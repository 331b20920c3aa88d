// What a bitmap holds inside GDI: its own surface. Internal.
#pragma once

#include "platform/gdi/object_table.h"
#include "platform/gdi/surface.h"

struct BitmapObject : GdiObject {
    static constexpr GdiKind kKind = GdiKind::Bitmap;
    BitmapObject(int width, int height, int bits) : GdiObject(kKind), bitsPixel(bits) {
        surface.Resize(width, height);
    }
    Surface surface;
    // 1 for monochrome bitmaps (pixels kept as black or white), 32 otherwise.
    int bitsPixel;
    // The memory DC it is selected into: a bitmap goes into one DC at a time.
    HDC selectedInto = nullptr;
};
