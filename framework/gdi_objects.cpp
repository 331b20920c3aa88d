// The drawing objects: each made once by the platform, deleted once by its destructor.
#include "framework/gdi_objects.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "classlib/xmsg.h"
#include "framework/dib.h"
#include "platform/resources/load_bitmap.h"
#include "platform/user/paint.h"

// Each derived constructor passes its creation call's result straight here, so a failed creation
// throws before the object exists, and the destructor never runs on a null handle.
TGdiObject::TGdiObject(HGDIOBJ handle, const char* what) : handle_(handle) {
    if (!handle_) {
        throw xmsg(std::string("Could not make the ") + what);
    }
}

TGdiObject::~TGdiObject() {
    DeleteObject(handle_);
}

TFont::TFont(const LOGFONTA& font) : TGdiObject(AsGdiObject(CreateFontIndirectA(&font)), "font") {}

TFont::TFont(const char* face, int height, int weight, bool italic)
    : TGdiObject(AsGdiObject(CreateFontA(height, 0, 0, 0, weight, italic ? 1 : 0, 0, 0, 1, 0, 0, 0,
                                         0, face)),
                 "font") {}

LOGFONTA TFont::GetObject() const {
    LOGFONTA font{};
    ::GetObjectA(static_cast<HFONT>(*this), sizeof font, &font);
    return font;
}

TPen::TPen(COLORREF color, int width, int style)
    : TGdiObject(AsGdiObject(CreatePen(style, width, color)), "pen") {}

TBrush::TBrush(COLORREF color) : TGdiObject(AsGdiObject(CreateSolidBrush(color)), "brush") {}

namespace {

HPALETTE PaletteOf(const TDib& dib) {
    const DibView& view = dib.View();
    // A picture without a colour table still gets one palette entry, which is black.
    DWORD count = std::max<DWORD>(view.colorTableEntries, 1);
    // LOGPALETTE ends in a one-entry array; the rest of the entries follow it.
    std::vector<BYTE> storage(sizeof(LOGPALETTE) + count * sizeof(PALETTEENTRY));
    // The vector provides the extra room for the entries that follow the LOGPALETTE header.
    auto* palette = reinterpret_cast<LOGPALETTE*>(storage.data());
    // The version number that a LOGPALETTE must carry.
    palette->palVersion = 0x300;
    palette->palNumEntries = static_cast<WORD>(count);
    PALETTEENTRY* entries = palette->palPalEntry;
    for (DWORD i = 0; i < count; ++i) {
        std::uint32_t rgb = view.colorTableEntries ? view.PaletteColor(i) : 0;
        // The shifts read red from bits 16 to 23, green from 8 to 15 and blue from 0 to 7, so
        // 0x00FF8000 gives 255, 128 and 0.
        entries[i] = PALETTEENTRY{static_cast<BYTE>(rgb >> 16), static_cast<BYTE>(rgb >> 8),
                                  static_cast<BYTE>(rgb), 0};
    }
    return CreatePalette(palette);
}

HBITMAP BitmapOf(const TDib& dib) {
    // The bitmap is made to match the screen, whose DC is held only for this call.
    HDC screen = GetDC(nullptr);
    const DibView& view = dib.View();
    HBITMAP bitmap =
        CreateDIBitmap(screen, reinterpret_cast<const BITMAPINFOHEADER*>(view.dib), CBM_INIT,
                       view.bits, reinterpret_cast<const BITMAPINFO*>(view.dib), DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    return bitmap;
}

BITMAP InfoOf(HBITMAP bitmap) {
    BITMAP info{};
    GetObjectA(bitmap, sizeof info, &info);
    return info;
}

}  // namespace

TPalette::TPalette(const TDib& dib) : TGdiObject(AsGdiObject(PaletteOf(dib)), "palette") {}

UINT TPalette::GetNumEntries() const {
    // Asked with a zero count and no buffer, GetPaletteEntries returns how many entries the
    // palette has.
    return GetPaletteEntries(*this, 0, 0, nullptr);
}

TBitmap::TBitmap(HBITMAP bitmap) : TGdiObject(AsGdiObject(bitmap), "bitmap") {}

TBitmap::TBitmap(HINSTANCE module, int resourceId)
    : TGdiObject(AsGdiObject(LoadBitmapA(module, MAKEINTRESOURCEA(static_cast<WORD>(resourceId)))),
                 "bitmap from its resource") {}

TBitmap::TBitmap(const TDib& dib) : TGdiObject(AsGdiObject(BitmapOf(dib)), "bitmap") {}

int TBitmap::Width() const {
    return InfoOf(*this).bmWidth;
}

int TBitmap::Height() const {
    return InfoOf(*this).bmHeight;
}
