// Three-dimensional edges in the classic look: the raised and sunken rings that buttons, edit
// boxes, frames and dividers are drawn with.
#pragma once

#include "platform/win_types.h"

// Which rings: each edge has an outer and an inner ring, raised or sunken.
constexpr UINT BDR_RAISEDOUTER = 0x0001;
constexpr UINT BDR_SUNKENOUTER = 0x0002;
constexpr UINT BDR_RAISEDINNER = 0x0004;
constexpr UINT BDR_SUNKENINNER = 0x0008;
constexpr UINT BDR_OUTER = BDR_RAISEDOUTER | BDR_SUNKENOUTER;
constexpr UINT BDR_INNER = BDR_RAISEDINNER | BDR_SUNKENINNER;
constexpr UINT EDGE_RAISED = BDR_RAISEDOUTER | BDR_RAISEDINNER;
constexpr UINT EDGE_SUNKEN = BDR_SUNKENOUTER | BDR_SUNKENINNER;
constexpr UINT EDGE_ETCHED = BDR_SUNKENOUTER | BDR_RAISEDINNER;
constexpr UINT EDGE_BUMP = BDR_RAISEDOUTER | BDR_SUNKENINNER;

// Which sides, and how.
constexpr UINT BF_LEFT = 0x0001;
constexpr UINT BF_TOP = 0x0002;
constexpr UINT BF_RIGHT = 0x0004;
constexpr UINT BF_BOTTOM = 0x0008;
constexpr UINT BF_TOPLEFT = BF_TOP | BF_LEFT;
constexpr UINT BF_BOTTOMRIGHT = BF_BOTTOM | BF_RIGHT;
constexpr UINT BF_RECT = BF_LEFT | BF_TOP | BF_RIGHT | BF_BOTTOM;
constexpr UINT BF_MIDDLE = 0x0800;  // fill the inside with the face colour
constexpr UINT BF_SOFT = 0x1000;    // the brighter colours outside, as push buttons are drawn
constexpr UINT BF_ADJUST = 0x2000;  // shrink the rectangle by what was drawn
constexpr UINT BF_FLAT = 0x4000;    // a flat shadow-coloured ring
constexpr UINT BF_MONO = 0x8000;    // a one-colour ring in the frame colour

// Draws the rings on the chosen sides of rect (right and bottom exclusive). The bottom and
// right rings own the corners they share with the top and left ones.
BOOL DrawEdge(HDC dc, RECT* rect, UINT edge, UINT flags);
