#include "platform/user/draw_edge.h"

#include "platform/gdi/gdi.h"

namespace {

struct RingColors {
    int topLeft;
    int bottomRight;
};

void Fill(HDC dc, const RECT& r, int color) {
    if (r.right > r.left && r.bottom > r.top) {
        FillRect(dc, &r, GetSysColorBrush(color));
    }
}

void Ring(HDC dc, const RECT& r, RingColors c, UINT sides) {
    if (sides & BF_TOP) {
        Fill(dc, RECT{r.left, r.top, r.right - 1, r.top + 1}, c.topLeft);
    }
    if (sides & BF_LEFT) {
        Fill(dc, RECT{r.left, r.top, r.left + 1, r.bottom - 1}, c.topLeft);
    }
    if (sides & BF_BOTTOM) {
        Fill(dc, RECT{r.left, r.bottom - 1, r.right, r.bottom}, c.bottomRight);
    }
    if (sides & BF_RIGHT) {
        Fill(dc, RECT{r.right - 1, r.top, r.right, r.bottom - 1}, c.bottomRight);
    }
}

// The classic scheme: light from the top left. A raised ring is bright above and dark below;
// a sunken one the other way round. The outer ring takes the stronger colours, unless soft
// asks for white outside (push buttons) instead of the light grey that window borders use.
RingColors OuterColors(UINT edge, UINT flags) {
    if (flags & BF_MONO) {
        return {COLOR_WINDOWFRAME, COLOR_WINDOWFRAME};
    }
    if (flags & BF_FLAT) {
        return {COLOR_3DSHADOW, COLOR_3DSHADOW};
    }
    bool soft = (flags & BF_SOFT) != 0;
    if (edge & BDR_RAISEDOUTER) {
        return {soft ? COLOR_3DHILIGHT : COLOR_3DLIGHT, COLOR_3DDKSHADOW};
    }
    return {soft ? COLOR_3DDKSHADOW : COLOR_3DSHADOW, COLOR_3DHILIGHT};
}

RingColors InnerColors(UINT edge, UINT flags) {
    if (flags & BF_MONO) {
        return {COLOR_WINDOW, COLOR_WINDOW};
    }
    if (flags & BF_FLAT) {
        return {COLOR_3DFACE, COLOR_3DFACE};
    }
    bool soft = (flags & BF_SOFT) != 0;
    if (edge & BDR_RAISEDINNER) {
        return {soft ? COLOR_3DLIGHT : COLOR_3DHILIGHT, COLOR_3DSHADOW};
    }
    return {soft ? COLOR_3DSHADOW : COLOR_3DDKSHADOW, COLOR_3DLIGHT};
}

void Shrink(RECT& r, UINT sides) {
    r.left += (sides & BF_LEFT) ? 1 : 0;
    r.top += (sides & BF_TOP) ? 1 : 0;
    r.right -= (sides & BF_RIGHT) ? 1 : 0;
    r.bottom -= (sides & BF_BOTTOM) ? 1 : 0;
}

}  // namespace

BOOL DrawEdge(HDC dc, RECT* rect, UINT edge, UINT flags) {
    if (!dc || !rect) {
        return FALSE;
    }
    RECT r = *rect;
    UINT sides = flags & BF_RECT;
    if (edge & BDR_OUTER) {
        Ring(dc, r, OuterColors(edge, flags), sides);
        Shrink(r, sides);
    }
    if (edge & BDR_INNER) {
        Ring(dc, r, InnerColors(edge, flags), sides);
        Shrink(r, sides);
    }
    if (flags & BF_MIDDLE) {
        Fill(dc, r, (flags & BF_MONO) ? COLOR_WINDOW : COLOR_3DFACE);
    }
    if (flags & BF_ADJUST) {
        *rect = r;
    }
    return TRUE;
}
