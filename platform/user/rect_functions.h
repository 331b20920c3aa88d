// Rectangle and point helpers. Right and bottom edges are exclusive, as everywhere here.
#pragma once

#include "platform/win_types.h"

BOOL SetRect(RECT* rect, int left, int top, int right, int bottom);
BOOL SetRectEmpty(RECT* rect);
BOOL CopyRect(RECT* destination, const RECT* source);
BOOL IsRectEmpty(const RECT* rect);
BOOL EqualRect(const RECT* a, const RECT* b);
BOOL PtInRect(const RECT* rect, POINT point);
BOOL OffsetRect(RECT* rect, int dx, int dy);
BOOL InflateRect(RECT* rect, int dx, int dy);
// Both return FALSE, with an empty destination, when the result is empty.
BOOL IntersectRect(RECT* destination, const RECT* a, const RECT* b);
BOOL UnionRect(RECT* destination, const RECT* a, const RECT* b);
// a less b, where b takes away a whole side of a; otherwise a itself.
BOOL SubtractRect(RECT* destination, const RECT* a, const RECT* b);
