// What a device context is inside GDI: where it draws, what it is clipped to, and the state
// SaveDC keeps. Internal to GDI.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/gdi/object_table.h"
#include "platform/gdi/surface.h"

struct DcState {
    HGDIOBJ pen = nullptr;
    HGDIOBJ brush = nullptr;
    HGDIOBJ font = nullptr;
    HGDIOBJ bitmap = nullptr;  // memory DCs only
    HGDIOBJ palette = nullptr;
    COLORREF textColor = 0;
    COLORREF bkColor = 0xFFFFFF;
    int bkMode = 2;  // OPAQUE
    UINT textAlign = 0;
    int rop2 = 13;  // R2_COPYPEN
    POINT viewportOrg{0, 0};
    POINT windowOrg{0, 0};
    POINT position{0, 0};    // MoveToEx's current position, logical
    std::vector<RECT> clip;  // device (surface) coordinates, not overlapping
};

struct DeviceContext : GdiObject {
    static constexpr GdiKind kKind = GdiKind::Dc;
    DeviceContext() : GdiObject(kKind) {}
    ~DeviceContext() override;

    Surface* surface = nullptr;
    POINT origin{0, 0};         // surface position of the window's (0, 0)
    std::vector<RECT> visible;  // device coordinates, not overlapping
    bool memory = false;        // made by CreateCompatibleDC
    bool monochrome = false;    // draws into a 1-bit bitmap: colours become black or white
    DcState state;
    std::vector<DcState> saved;  // SaveDC's stack, oldest first
    int dashPhase = 0;           // where a dotted pen's pattern stands along a polyline

    // Logical to device coordinates (the mapping mode is always MM_TEXT).
    LONG DeviceX(LONG x) const { return x - state.windowOrg.x + state.viewportOrg.x + origin.x; }
    LONG DeviceY(LONG y) const { return y - state.windowOrg.y + state.viewportOrg.y + origin.y; }
    RECT ToDevice(const RECT& r) const {
        return RECT{DeviceX(r.left), DeviceY(r.top), DeviceX(r.right), DeviceY(r.bottom)};
    }
    LONG LogicalX(LONG x) const { return x + state.windowOrg.x - state.viewportOrg.x - origin.x; }
    LONG LogicalY(LONG y) const { return y + state.windowOrg.y - state.viewportOrg.y - origin.y; }

    // The surface pixel a colour becomes in this DC.
    std::uint32_t PixelOf(COLORREF color) const;
};

DeviceContext* FindDc(HDC dc);

// The 1x1 monochrome bitmap every memory DC starts with.
HGDIOBJ DefaultMemoryDcBitmap();
// Points a memory DC's surface at the bitmap its state selects (after SelectObject or
// RestoreDC), and makes the whole bitmap visible.
void AttachSelectedBitmap(DeviceContext& dc, HDC dcHandle);

// Selection bookkeeping for a whole state (SaveDC copies, RestoreDC and DeleteDC drop).
void RetainStateObjects(const DcState& state);
void ReleaseStateObjects(const DcState& state);
