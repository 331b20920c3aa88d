// Making, saving, restoring and ending device contexts.
#include <algorithm>
#include <memory>

#include "platform/gdi/bitmap_object.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/gdi/palette_object.h"
#include "platform/gdi/raster.h"
#include "platform/gdi/rect_math.h"
#include "platform/gdi/surface_dc.h"

namespace {

// Every new DC starts with stock objects selected. The bitmap stays null here; only memory DCs get
// one.
DcState DefaultState() {
    DcState state;
    state.pen = GetStockObject(BLACK_PEN);
    state.brush = GetStockObject(WHITE_BRUSH);
    state.font = GetStockObject(SYSTEM_FONT);
    state.palette = GetStockObject(DEFAULT_PALETTE);
    return state;
}

HDC AddDc(std::unique_ptr<DeviceContext> dc) {
    // Each handle in a state holds a reference while it is selected. ReleaseStateObjects in the
    // destructor balances this one.
    RetainStateObjects(dc->state);
    return HandleCast<HDC>(AddGdiObject(std::move(dc)));
}

}  // namespace

// A non-stock bitmap selected here is marked free before its references drop. The references of
// every state SaveDC still holds are dropped as well.
DeviceContext::~DeviceContext() {
    if (auto* bitmap = FindGdiObjectAs<BitmapObject>(state.bitmap);
        bitmap != nullptr && !bitmap->stock) {
        bitmap->selectedInto = nullptr;
    }
    ReleaseStateObjects(state);
    for (const DcState& s : saved) {
        ReleaseStateObjects(s);
    }
}

std::uint32_t DeviceContext::PixelOf(COLORREF color) const {
    // PALETTEINDEX names an entry of the selected palette; PALETTERGB draws as the plain colour
    // it carries, the surface being true colour.
    std::uint32_t pixel = PixelFromColorRef(color & 0x00FFFFFF);
    // A top byte of 0x01 marks a palette index in the low 16 bits. An index past the palette's
    // entries, or a missing palette, draws as pixel 0.
    if ((color >> 24) == 0x01) {
        const auto* palette = FindGdiObjectAs<PaletteObject>(state.palette);
        size_t index = color & 0xFFFF;
        pixel = 0;
        if (palette != nullptr && index < palette->entries.size()) {
            const PALETTEENTRY& e = palette->entries[index];
            pixel = PixelFromColorRef(RGB(e.peRed, e.peGreen, e.peBlue));
        }
    }
    // For a DC drawing into a 1-bit bitmap, the reduction to black or white comes last, after any
    // palette lookup.
    return monochrome ? NearestMonochrome(pixel) : pixel;
}

DeviceContext* FindDc(HDC dc) {
    return FindGdiObjectAs<DeviceContext>(ToGdiObject(dc));
}

void RetainStateObjects(const DcState& state) {
    for (HGDIOBJ h : {state.pen, state.brush, state.font, state.bitmap, state.palette}) {
        RetainGdiObject(h);
    }
}

void ReleaseStateObjects(const DcState& state) {
    for (HGDIOBJ h : {state.pen, state.brush, state.font, state.bitmap, state.palette}) {
        ReleaseGdiObject(h);
    }
}

HDC CreateSurfaceDC(Surface* surface, POINT origin, const std::vector<RECT>& visible) {
    if (surface == nullptr) {
        return nullptr;
    }
    auto dc = std::make_unique<DeviceContext>();
    dc->surface = surface;
    dc->origin = origin;
    // The visible rectangles are made disjoint and cut to the surface, so drawing never reaches
    // outside its pixels. The clip starts as exactly this area.
    dc->visible =
        IntersectRects(DisjointRects(visible), RECT{0, 0, surface->width, surface->height});
    dc->state = DefaultState();
    dc->state.clip = dc->visible;
    return AddDc(std::move(dc));
}

void DeleteSurfaceDC(HDC dc) {
    if (FindDc(dc) != nullptr) {
        RemoveGdiObject(ToGdiObject(dc));
    }
}

HDC CreateCompatibleDC(HDC reference) {
    // A null reference is accepted; only a non-null handle that names no DC fails.
    if (reference != nullptr && FindDc(reference) == nullptr) {
        return nullptr;
    }
    auto dc = std::make_unique<DeviceContext>();
    dc->memory = true;
    dc->state = DefaultState();
    dc->state.bitmap = DefaultMemoryDcBitmap();
    // The reference stays valid after the move, because moving the unique_ptr does not move the
    // object. AttachSelectedBitmap needs the handle, so it can run only after AddDc.
    DeviceContext& context = *dc;
    HDC handle = AddDc(std::move(dc));
    AttachSelectedBitmap(context, handle);
    // This is set after AttachSelectedBitmap because that call fills visible from the bitmap's
    // size.
    context.state.clip = context.visible;
    return handle;
}

BOOL DeleteDC(HDC dc) {
    if (FindDc(dc) == nullptr) {
        return FALSE;
    }
    RemoveGdiObject(ToGdiObject(dc));
    return TRUE;
}

int SaveDC(HDC dc) {
    DeviceContext* context = FindDc(dc);
    if (context == nullptr) {
        return 0;
    }
    context->saved.push_back(context->state);
    // The pushed copy and the live state each hold their own references, so each one is released
    // separately later.
    RetainStateObjects(context->state);
    // Returns the new depth: 1 after the first save, 2 after the next. RestoreDC takes these
    // numbers, or negative ones counting back from the newest.
    return static_cast<int>(context->saved.size());
}

BOOL RestoreDC(HDC dc, int level) {
    DeviceContext* context = FindDc(dc);
    if (context == nullptr) {
        return FALSE;
    }
    auto depth = static_cast<int>(context->saved.size());
    // Example with three saves: level 2 gives index 1, and level -1 gives index 2, the newest.
    // Level 0 and levels beyond the stack fail.
    int index = level > 0 ? level - 1 : depth + level;
    if (level == 0 || index < 0 || index >= depth) {
        return FALSE;
    }
    // The bitmap leaving the current state is marked free before the restored state can select
    // another.
    HGDIOBJ oldBitmap = context->state.bitmap;
    if (auto* bitmap = FindGdiObjectAs<BitmapObject>(oldBitmap);
        bitmap != nullptr && !bitmap->stock) {
        bitmap->selectedInto = nullptr;
    }
    // The restored state's own references move into the current state; the states above it
    // are dropped with theirs.
    ReleaseStateObjects(context->state);
    context->state = std::move(context->saved[static_cast<size_t>(index)]);
    for (size_t i = static_cast<size_t>(index) + 1; i < context->saved.size(); ++i) {
        ReleaseStateObjects(context->saved[i]);
    }
    // The restored entry and every entry above it leave the stack, so with three saves
    // RestoreDC(dc, 2) leaves a depth of 1.
    context->saved.resize(static_cast<size_t>(index));
    if (context->memory) {
        // A memory DC points its surface at the restored state's bitmap again.
        AttachSelectedBitmap(*context, dc);
    }
    return TRUE;
}
