/*
 * Keeps the stock objects in a table built on first use and indexed by the stock constants, and
 * runs selection, deletion and description read-back over the handle table. Selecting a pen, brush
 * or font into a DC goes through SwapSelected, which moves the selection count from the old object
 * to the new one. Selecting a bitmap also rebinds the DC's drawing surface, visible area and clip
 * through AttachSelectedBitmap. DeleteObject respects those counts and the stock flag. GdiReset
 * empties the table and rebuilds the stock set; at other times EnsureStockObjects builds it once,
 * judging by whether the WHITE_BRUSH entry is still null.
 */
#include "platform/gdi/gdi_objects.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

#include "platform/gdi/bitmap_object.h"
#include "platform/gdi/bitmaps.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/font_object.h"
#include "platform/gdi/palette_object.h"
#include "platform/gdi/pen_brush_objects.h"
#include "platform/gdi/rect_math.h"
#include "platform/gdi/sys_colors_internal.h"

namespace {

// 18 entries; index 9 is never filled, so GetStockObject(9) returns null.
constexpr int kStockCount = DEFAULT_GUI_FONT + 1;

std::array<HGDIOBJ, kStockCount>& StockTable() {
    static std::array<HGDIOBJ, kStockCount> stock{};
    return stock;
}

// The stock bitmap every fresh memory DC starts with; it lives outside the indexed table, so
// GetStockObject cannot return it.
HGDIOBJ& DefaultBitmapHandle() {
    static HGDIOBJ bitmap = nullptr;
    return bitmap;
}

// The stock flag makes DeleteObject answer TRUE without removing the object, and lets SelectBitmap
// put the bitmap into several DCs at once.
HGDIOBJ MakeStock(std::unique_ptr<GdiObject> object) {
    object->stock = true;
    return AddGdiObject(std::move(object));
}

std::unique_ptr<GdiObject> StockBrush(UINT style, COLORREF color) {
    return std::make_unique<BrushObject>(LOGBRUSH{style, color, 0});
}

std::unique_ptr<GdiObject> StockPen(int style, COLORREF color) {
    // POINT{1, 0} gives a one-pixel pen; PenPlotter reads only lopnWidth.x.
    return std::make_unique<PenObject>(LOGPEN{static_cast<UINT>(style), POINT{1, 0}, color});
}

std::unique_ptr<GdiObject> StockFont(LONG height, LONG weight, BYTE pitchAndFamily,
                                     const char* face) {
    // Zero-initialised, so the last face-name byte stays 0 and the name is terminated even though
    // strncpy copies at most 31 characters.
    LOGFONTA font{};
    font.lfHeight = height;
    font.lfWeight = weight;
    font.lfCharSet = ANSI_CHARSET;
    font.lfPitchAndFamily = pitchAndFamily;
    // Bounded by the face-name field; the stock names are short.
    std::strncpy(font.lfFaceName, face, LF_FACESIZE - 1);
    return std::make_unique<FontObject>(font);
}

// Assumes an empty handle table: it is called on first use or right after GdiReset clears the
// table. Stale entries are nulled first, so the unused index 9 stays null.
void CreateStockObjects() {
    auto& stock = StockTable();
    stock.fill(nullptr);
    stock[WHITE_BRUSH] = MakeStock(StockBrush(BS_SOLID, RGB(255, 255, 255)));
    stock[LTGRAY_BRUSH] = MakeStock(StockBrush(BS_SOLID, RGB(192, 192, 192)));
    stock[GRAY_BRUSH] = MakeStock(StockBrush(BS_SOLID, RGB(128, 128, 128)));
    stock[DKGRAY_BRUSH] = MakeStock(StockBrush(BS_SOLID, RGB(64, 64, 64)));
    stock[BLACK_BRUSH] = MakeStock(StockBrush(BS_SOLID, RGB(0, 0, 0)));
    stock[NULL_BRUSH] = MakeStock(StockBrush(BS_NULL, 0));
    stock[WHITE_PEN] = MakeStock(StockPen(PS_SOLID, RGB(255, 255, 255)));
    stock[BLACK_PEN] = MakeStock(StockPen(PS_SOLID, RGB(0, 0, 0)));
    stock[NULL_PEN] = MakeStock(StockPen(PS_NULL, 0));
    stock[OEM_FIXED_FONT] =
        MakeStock(StockFont(12, FW_NORMAL, FIXED_PITCH | FF_MODERN, "Terminal"));
    stock[ANSI_FIXED_FONT] =
        MakeStock(StockFont(12, FW_NORMAL, FIXED_PITCH | FF_MODERN, "Courier"));
    stock[ANSI_VAR_FONT] =
        MakeStock(StockFont(12, FW_NORMAL, VARIABLE_PITCH | FF_SWISS, "MS Sans Serif"));
    stock[SYSTEM_FONT] = MakeStock(StockFont(16, FW_BOLD, VARIABLE_PITCH | FF_SWISS, "System"));
    stock[DEVICE_DEFAULT_FONT] =
        MakeStock(StockFont(16, FW_BOLD, VARIABLE_PITCH | FF_SWISS, "System"));
    stock[DEFAULT_PALETTE] = MakeStock(std::make_unique<PaletteObject>(DefaultPaletteEntries()));
    stock[SYSTEM_FIXED_FONT] =
        MakeStock(StockFont(16, FW_NORMAL, FIXED_PITCH | FF_MODERN, "Fixedsys"));
    stock[DEFAULT_GUI_FONT] =
        MakeStock(StockFont(-11, FW_NORMAL, VARIABLE_PITCH | FF_SWISS, "MS Shell Dlg"));
    DefaultBitmapHandle() = MakeStock(std::make_unique<BitmapObject>(1, 1, 1));
}

void EnsureStockObjects() {
    // WHITE_BRUSH is the first entry created, so a null here means the set was never built.
    if (StockTable()[WHITE_BRUSH] == nullptr) {
        CreateStockObjects();
    }
}

HGDIOBJ SelectBitmap(DeviceContext& dc, HDC dcHandle, HGDIOBJ handle, BitmapObject& bitmap) {
    // Fails for a DC that is not a memory DC, or for a non-stock bitmap that already sits in
    // another DC. Reselecting into the same DC is allowed.
    if (!dc.memory) {
        return nullptr;  // only memory DCs draw into bitmaps
    }
    // The shared default bitmap sits in every fresh memory DC; any other goes into one at a time.
    if (!bitmap.stock && bitmap.selectedInto != nullptr && bitmap.selectedInto != dcHandle) {
        return nullptr;
    }
    HGDIOBJ previous = dc.state.bitmap;
    // The outgoing bitmap is unmarked before AttachSelectedBitmap marks the new one, so
    // reselecting the same bitmap leaves it marked.
    if (auto* old = FindGdiObjectAs<BitmapObject>(previous); old != nullptr && !old->stock) {
        old->selectedInto = nullptr;
    }
    RetainGdiObject(handle);
    ReleaseGdiObject(previous);
    dc.state.bitmap = handle;
    AttachSelectedBitmap(dc, dcHandle);
    // The visible area now matches the new bitmap's size, so any older clip is replaced by the
    // whole bitmap.
    dc.state.clip = dc.visible;
    return previous;
}

HGDIOBJ SwapSelected(HGDIOBJ& slot, HGDIOBJ handle) {
    HGDIOBJ previous = slot;
    // Retain comes before release, so reselecting the handle already in the slot leaves its count
    // unchanged.
    RetainGdiObject(handle);
    ReleaseGdiObject(previous);
    slot = handle;
    return previous;
}

int CopyOut(const void* source, int sourceSize, int size, void* buffer) {
    // A null buffer asks for the size. Otherwise at most sourceSize bytes are copied, and a
    // negative size copies nothing. For example, size 4 for a LOGPEN copies its first 4 bytes and
    // returns 4.
    if (buffer == nullptr) {
        return sourceSize;
    }
    int copied = std::clamp(size, 0, sourceSize);
    std::memcpy(buffer, source, static_cast<size_t>(copied));
    return copied;
}

}  // namespace

HGDIOBJ DefaultMemoryDcBitmap() {
    EnsureStockObjects();
    return DefaultBitmapHandle();
}

void AttachSelectedBitmap(DeviceContext& dc, HDC dcHandle) {
    // A slot holding no bitmap leaves the DC as it was.
    auto* bitmap = FindGdiObjectAs<BitmapObject>(dc.state.bitmap);
    if (bitmap == nullptr) {
        return;
    }
    // Stock bitmaps are never tied to a DC, so any number of memory DCs can share them.
    if (!bitmap->stock) {
        bitmap->selectedInto = dcHandle;
    }
    dc.surface = &bitmap->surface;
    dc.monochrome = bitmap->bitsPixel == 1;
    dc.visible = {RECT{0, 0, bitmap->surface.width, bitmap->surface.height}};
}

HGDIOBJ GetStockObject(int index) {
    EnsureStockObjects();
    if (index < 0 || index >= kStockCount) {
        return nullptr;
    }
    return StockTable()[static_cast<size_t>(index)];
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
    // Unknown DC or object handles give null. Palettes and DCs fall to the default case.
    DeviceContext* context = FindDc(dc);
    GdiObject* target = FindGdiObject(object);
    if (context == nullptr || target == nullptr) {
        return nullptr;
    }
    switch (target->kind) {
        case GdiKind::Pen:
            return SwapSelected(context->state.pen, object);
        case GdiKind::Brush:
            return SwapSelected(context->state.brush, object);
        case GdiKind::Font:
            return SwapSelected(context->state.font, object);
        case GdiKind::Bitmap:
            return SelectBitmap(*context, dc, object, *static_cast<BitmapObject*>(target));
        default:
            return nullptr;  // palettes go through SelectPalette; DCs are not selected
    }
}

// DC handles are refused here. Stock objects report success but stay in the table. An object still
// counted as selected is refused.
BOOL DeleteObject(HGDIOBJ object) {
    GdiObject* target = FindGdiObject(object);
    if (target == nullptr || target->kind == GdiKind::Dc) {
        return FALSE;
    }
    if (target->stock) {
        return TRUE;
    }
    if (target->selections > 0) {
        return FALSE;
    }
    RemoveGdiObject(object);
    return TRUE;
}

int GetObjectA(HGDIOBJ object, int size, void* buffer) {
    GdiObject* target = FindGdiObject(object);
    if (target == nullptr) {
        return 0;
    }
    switch (target->kind) {
        case GdiKind::Pen: {
            const LOGPEN& pen = static_cast<PenObject*>(target)->log;
            return CopyOut(&pen, sizeof pen, size, buffer);
        }
        case GdiKind::Brush: {
            const LOGBRUSH& brush = static_cast<BrushObject*>(target)->log;
            return CopyOut(&brush, sizeof brush, size, buffer);
        }
        case GdiKind::Font: {
            const LOGFONTA& font = static_cast<FontObject*>(target)->log;
            return CopyOut(&font, sizeof font, size, buffer);
        }
        case GdiKind::Bitmap: {
            const auto* bitmap = static_cast<BitmapObject*>(target);
            BITMAP info{};
            info.bmWidth = bitmap->surface.width;
            info.bmHeight = bitmap->surface.height;
            info.bmPlanes = 1;
            info.bmBitsPixel = static_cast<WORD>(bitmap->bitsPixel);
            LONG rowBits = info.bmWidth * bitmap->bitsPixel;
            // Rows are rounded up to whole 16-bit words. A 3-pixel 24-bit row is 72 bits: (72 +
            // 15) / 16 * 2 = 10 bytes.
            info.bmWidthBytes = (rowBits + 15) / 16 * 2;
            return CopyOut(&info, sizeof info, size, buffer);
        }
        case GdiKind::Palette: {
            // For a palette, only the entry count is returned, as a WORD.
            auto count = static_cast<WORD>(static_cast<PaletteObject*>(target)->entries.size());
            return CopyOut(&count, sizeof count, size, buffer);
        }
        default:
            return 0;
    }
}

DWORD GetObjectType(HGDIOBJ object) {
    GdiObject* target = FindGdiObject(object);
    if (target == nullptr) {
        return 0;
    }
    switch (target->kind) {
        case GdiKind::Pen:
            return OBJ_PEN;
        case GdiKind::Brush:
            return OBJ_BRUSH;
        case GdiKind::Font:
            return OBJ_FONT;
        case GdiKind::Bitmap:
            return OBJ_BITMAP;
        case GdiKind::Palette:
            return OBJ_PAL;
        case GdiKind::Dc:
            // Memory DCs and screen DCs report different types.
            return static_cast<DeviceContext*>(target)->memory ? OBJ_MEMDC : OBJ_DC;
    }
    return 0;
}

// The table is cleared first. The system-colour brushes are then forgotten, since their handles
// now name nothing. Only then are the stock objects rebuilt into the empty table.
void GdiReset() {
    ClearGdiObjectTable();
    ForgetSysColorBrushes();
    CreateStockObjects();
}
