// How the window layer gets device contexts onto a window's part of a top-level surface.
//
// The window layer knows where each window lies on its top-level's surface and which parts of
// it are visible (children clipped out, the update region for painting); GDI knows how to draw.
// This is the one contract between them.
#pragma once

#include <vector>

#include "platform/gdi/surface.h"

// A device context drawing into surface, with logical (0, 0) at origin (surface
// coordinates), clipped to the union of visible (surface coordinates). The DC starts with the
// default state (stock objects selected, black text on a white opaque background, R2_COPYPEN).
HDC CreateSurfaceDC(Surface* surface, POINT origin, const std::vector<RECT>& visible);

// Ends a DC made by CreateSurfaceDC; the objects selected into it stay with their owners.
void DeleteSurfaceDC(HDC dc);
