// The simple attributes of a device context: colours, modes, origins, the current position.
#include "platform/gdi/dc.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/gdi_objects.h"

namespace {

// Sets one field and returns its old value, or failed when the DC is unknown.
template <typename T>
T Exchange(HDC dc, T DcState::*field, T value, T failed) {
    // Through a pointer to a DcState member, one helper serves every field. failed is the caller's
    // error value, such as CLR_INVALID for the colours.
    DeviceContext* context = FindDc(dc);
    if (context == nullptr) {
        return failed;
    }
    T previous = context->state.*field;
    context->state.*field = value;
    return previous;
}

template <typename T>
T Read(HDC dc, T DcState::*field, T failed) {
    DeviceContext* context = FindDc(dc);
    return context != nullptr ? context->state.*field : failed;
}

// previous may be null; only the DC has to be known.
BOOL ExchangePoint(HDC dc, POINT DcState::*field, POINT value, POINT* previous) {
    DeviceContext* context = FindDc(dc);
    if (context == nullptr) {
        return FALSE;
    }
    if (previous != nullptr) {
        *previous = context->state.*field;
    }
    context->state.*field = value;
    return TRUE;
}

// A null out gives FALSE, and nothing is read.
BOOL ReadPoint(HDC dc, POINT DcState::*field, POINT* out) {
    DeviceContext* context = FindDc(dc);
    if (context == nullptr || out == nullptr) {
        return FALSE;
    }
    *out = context->state.*field;
    return TRUE;
}

}  // namespace

COLORREF SetTextColor(HDC dc, COLORREF color) {
    return Exchange(dc, &DcState::textColor, color, CLR_INVALID);
}
COLORREF GetTextColor(HDC dc) {
    return Read(dc, &DcState::textColor, CLR_INVALID);
}
COLORREF SetBkColor(HDC dc, COLORREF color) {
    return Exchange(dc, &DcState::bkColor, color, CLR_INVALID);
}
COLORREF GetBkColor(HDC dc) {
    return Read(dc, &DcState::bkColor, CLR_INVALID);
}

int SetBkMode(HDC dc, int mode) {
    // The mode is checked before the DC is looked up, so an invalid mode returns 0 and changes
    // nothing even on a valid DC.
    if (mode != TRANSPARENT && mode != OPAQUE) {
        return 0;
    }
    return Exchange(dc, &DcState::bkMode, mode, 0);
}
int GetBkMode(HDC dc) {
    return Read(dc, &DcState::bkMode, 0);
}

UINT SetTextAlign(HDC dc, UINT align) {
    // align is stored without any check of its bits.
    constexpr UINT kFailed = 0xFFFFFFFF;  // GDI_ERROR
    return Exchange(dc, &DcState::textAlign, align, kFailed);
}
UINT GetTextAlign(HDC dc) {
    return Read(dc, &DcState::textAlign, 0xFFFFFFFFu);
}

int SetROP2(HDC dc, int mode) {
    // Only 1..16 (R2_BLACK..R2_WHITE) are stored; any other value returns 0.
    if (mode < R2_BLACK || mode > R2_WHITE) {
        return 0;
    }
    return Exchange(dc, &DcState::rop2, mode, 0);
}
int GetROP2(HDC dc) {
    return Read(dc, &DcState::rop2, 0);
}

BOOL SetViewportOrgEx(HDC dc, int x, int y, POINT* previous) {
    return ExchangePoint(dc, &DcState::viewportOrg, POINT{x, y}, previous);
}
BOOL GetViewportOrgEx(HDC dc, POINT* origin) {
    return ReadPoint(dc, &DcState::viewportOrg, origin);
}
BOOL OffsetViewportOrgEx(HDC dc, int dx, int dy, POINT* previous) {
    DeviceContext* context = FindDc(dc);
    if (context == nullptr) {
        return FALSE;
    }
    POINT now = context->state.viewportOrg;
    // Goes through SetViewportOrgEx, so previous receives the origin from before the offset.
    return SetViewportOrgEx(dc, now.x + dx, now.y + dy, previous);
}
BOOL SetWindowOrgEx(HDC dc, int x, int y, POINT* previous) {
    return ExchangePoint(dc, &DcState::windowOrg, POINT{x, y}, previous);
}
BOOL GetWindowOrgEx(HDC dc, POINT* origin) {
    return ReadPoint(dc, &DcState::windowOrg, origin);
}
BOOL GetCurrentPositionEx(HDC dc, POINT* position) {
    return ReadPoint(dc, &DcState::position, position);
}

// Returns the handle held in the DC's state as it is; an unknown DC or an unlisted kind gives
// null.
HGDIOBJ GetCurrentObject(HDC dc, UINT kind) {
    DeviceContext* context = FindDc(dc);
    if (context == nullptr) {
        return nullptr;
    }
    switch (kind) {
        case OBJ_PEN:
            return context->state.pen;
        case OBJ_BRUSH:
            return context->state.brush;
        case OBJ_FONT:
            return context->state.font;
        case OBJ_BITMAP:
            return context->state.bitmap;
        case OBJ_PAL:
            return context->state.palette;
        default:
            return nullptr;
    }
}
