/*
 * Implements the RECT helpers on raw pointers. Every function except IsRectEmpty returns FALSE
 * when given a null pointer, and IsRectEmpty treats null as empty. IntersectRect and UnionRect
 * delegate to RectIntersection and RectUnion and report whether the result has any area.
 * SubtractRect builds on IntersectRect and IsRectEmpty.
 */
#include "platform/user/rect_functions.h"

#include "platform/gdi/rect_math.h"

BOOL SetRect(RECT* rect, int left, int top, int right, int bottom) {
    if (!rect) {
        return FALSE;
    }
    *rect = RECT{left, top, right, bottom};
    return TRUE;
}

BOOL SetRectEmpty(RECT* rect) {
    return SetRect(rect, 0, 0, 0, 0);
}

BOOL CopyRect(RECT* destination, const RECT* source) {
    if (!destination || !source) {
        return FALSE;
    }
    *destination = *source;
    return TRUE;
}

BOOL IsRectEmpty(const RECT* rect) {
    return !rect || RectIsEmpty(*rect);
}

BOOL EqualRect(const RECT* a, const RECT* b) {
    return a && b && a->left == b->left && a->top == b->top && a->right == b->right &&
           a->bottom == b->bottom;
}

BOOL PtInRect(const RECT* rect, POINT point) {
    // Left and top are inclusive, right and bottom exclusive. For {0,0,10,10}, (9,9) is inside,
    // while (10,5) and (5,10) are not.
    return rect && point.x >= rect->left && point.x < rect->right && point.y >= rect->top &&
           point.y < rect->bottom;
}

BOOL OffsetRect(RECT* rect, int dx, int dy) {
    if (!rect) {
        return FALSE;
    }
    rect->left += dx;
    rect->right += dx;
    rect->top += dy;
    rect->bottom += dy;
    return TRUE;
}

BOOL InflateRect(RECT* rect, int dx, int dy) {
    if (!rect) {
        return FALSE;
    }
    // Each side moves out by the amount, so width grows by 2*dx and negative values shrink the
    // rectangle. For example, {10,10,20,20} with dx=2 becomes {8,..,22,..}, 14 wide.
    rect->left -= dx;
    rect->right += dx;
    rect->top -= dy;
    rect->bottom += dy;
    return TRUE;
}

BOOL IntersectRect(RECT* destination, const RECT* a, const RECT* b) {
    if (!destination || !a || !b) {
        return FALSE;
    }
    *destination = RectIntersection(*a, *b);
    // The destination is written even when the result is empty; only the return value tells the
    // caller.
    return !RectIsEmpty(*destination);
}

BOOL UnionRect(RECT* destination, const RECT* a, const RECT* b) {
    if (!destination || !a || !b) {
        return FALSE;
    }
    *destination = RectUnion(*a, *b);
    // FALSE here means the union itself has no area, not that the pointers were bad.
    return !RectIsEmpty(*destination);
}

BOOL SubtractRect(RECT* destination, const RECT* a, const RECT* b) {
    if (!destination || !a || !b) {
        return FALSE;
    }
    RECT r = *a;
    RECT overlap;
    // The overlap removes a side only when it spans a's full width or height and touches that
    // edge. For a={0,0,10,10} and b={0,0,10,4}, top becomes 4, giving {0,4,10,10}. For
    // b={2,2,5,5}, no branch matches and a comes back unchanged.
    if (IntersectRect(&overlap, a, b)) {
        bool fullWidth = overlap.left == a->left && overlap.right == a->right;
        bool fullHeight = overlap.top == a->top && overlap.bottom == a->bottom;
        if (fullWidth && overlap.top == a->top) {
            r.top = overlap.bottom;
        } else if (fullWidth && overlap.bottom == a->bottom) {
            r.bottom = overlap.top;
        } else if (fullHeight && overlap.left == a->left) {
            r.left = overlap.right;
        } else if (fullHeight && overlap.right == a->right) {
            r.right = overlap.left;
        }
    }
    // When b covers a entirely, the first branch sets top to bottom, which lands here. The
    // destination is zeroed and the result is FALSE.
    if (IsRectEmpty(&r)) {
        *destination = RECT{0, 0, 0, 0};
        return FALSE;
    }
    *destination = r;
    return TRUE;
}
