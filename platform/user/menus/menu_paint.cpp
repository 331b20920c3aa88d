/*
 * Paints menu bar items and whole popups into a given DC in the classic look. Both entry points
 * look the menu up by handle, hold a MenuText guard so the menu font and transparent text stay in
 * place for the whole pass, and walk the item rects in step with the menu's items, stopping at the
 * shorter list. Each item gets an Ink from its inactive state and its highlight, and WithInk turns
 * that ink into one or two draws of the label, the shortcut and the marks, so every part of a
 * grayed item is etched the same way.
 */
#include "platform/user/menus/menu_paint.h"

#include "platform/gdi/gdi.h"
#include "platform/resources/menu_template.h"
#include "platform/user/draw_edge.h"
#include "platform/user/internal/pixel_picture.h"
#include "platform/user/menus/menu_object.h"
#include "platform/user/rect_functions.h"

namespace {

// Uses the shared system brush for the colour index, so nothing is created or freed here.
void Fill(HDC dc, const RECT& r, int color) {
    FillRect(dc, &r, GetSysColorBrush(color));
}

constexpr PixelPicture kCheckMark{
    {"......#", ".....##", "#...###", "##.###.", "#####..", ".###...", "..#...."}};
constexpr PixelPicture kSubmenuArrow{{"#...", "##..", "###.", "####", "###.", "##..", "#..."}};

// Centred in the box.
void DrawPicture(HDC dc, const PixelPicture& p, const RECT& box, COLORREF color) {
    // Integer halves of the spare room: a 7-pixel picture in a 20-pixel box starts 6 pixels in,
    // since (20 - 7) / 2 is 6; a picture larger than the box gets a negative offset and starts
    // before it.
    DrawPixelPicture(dc, p, box.left + (box.right - box.left - p.Width()) / 2,
                     box.top + (box.bottom - box.top - p.Height()) / 2, color);
}

// How an item's text and marks are coloured.
enum class Ink { Normal, Highlighted, Etched, GrayedHighlighted };

// Inactive is checked first, so a grayed item under the highlight gets GrayedHighlighted rather
// than Highlighted.
Ink InkFor(const MenuItem& item, bool highlighted) {
    if (item.Inactive()) {
        return highlighted ? Ink::GrayedHighlighted : Ink::Etched;
    }
    return highlighted ? Ink::Highlighted : Ink::Normal;
}

// Only Highlighted and GrayedHighlighted differ from the menu text colour; WithInk draws Etched
// without this lookup.
int TextColor(Ink ink) {
    switch (ink) {
        case Ink::Highlighted:
            return COLOR_HIGHLIGHTTEXT;
        case Ink::GrayedHighlighted:
            return COLOR_GRAYTEXT;
        default:
            return COLOR_MENUTEXT;
    }
}

// Draws whatever draw() draws in the ink's colours: an etched item twice, white one pixel down
// and right under grey, as the classic look shows what cannot be chosen.
template <typename Draw>
void WithInk(Ink ink, Draw draw) {
    // The white copy goes first, so the grey one drawn last at the item's own place lies over it
    // and only a lower-right fringe of white shows.
    if (ink == Ink::Etched) {
        draw(GetSysColor(COLOR_3DHILIGHT), 1);
        draw(GetSysColor(COLOR_3DSHADOW), 0);
        return;
    }
    draw(GetSysColor(TextColor(ink)), 0);
}

void DrawLabel(HDC dc, std::string_view label, RECT box, UINT format, Ink ink) {
    // Each pass shifts its own copy of box, so the one-pixel offset of the white pass does not
    // carry into the grey one.
    WithInk(ink, [&](COLORREF color, int offset) {
        RECT r = box;
        OffsetRect(&r, offset, offset);
        SetTextColor(dc, color);
        DrawTextA(dc, label.data(), static_cast<int>(label.size()), &r, format);
    });
}

void PaintSeparator(HDC dc, const RECT& r) {
    // The line pair straddles the middle: with top 0 and bottom 8, middle is 3, so the shadow row
    // is y=3 and the highlight row y=4, each inset one pixel from the sides.
    int middle = r.top + (r.bottom - r.top) / 2 - 1;
    Fill(dc, RECT{r.left + 1, middle, r.right - 1, middle + 1}, COLOR_3DSHADOW);
    Fill(dc, RECT{r.left + 1, middle + 1, r.right - 1, middle + 2}, COLOR_3DHILIGHT);
}

void PaintPopupItem(HDC dc, const MenuItem& item, const RECT& r, bool highlighted) {
    // A separator gets no highlight background or ink, even when highlight points at it.
    if (item.IsSeparator()) {
        PaintSeparator(dc, r);
        return;
    }
    if (highlighted) {
        Fill(dc, r, COLOR_HIGHLIGHT);
    }
    Ink ink = InkFor(item, highlighted);
    MenuItemText parts = SplitMenuItemText(item.text.c_str());
    // Label and shortcut share one box between the check column and the arrow column; the label is
    // left-aligned and the shortcut right-aligned inside it.
    RECT text{r.left + MenuMetrics::kCheckColumn, r.top, r.right - MenuMetrics::kArrowColumn,
              r.bottom};
    DrawLabel(dc, parts.label, text, DT_SINGLELINE | DT_VCENTER | DT_LEFT, ink);
    // The shortcut is drawn with DT_NOPREFIX, so an ampersand in it prints as itself, while an
    // ampersand in the label underlines the next letter.
    if (!parts.shortcut.empty()) {
        DrawLabel(dc, parts.shortcut, text, DT_SINGLELINE | DT_VCENTER | DT_RIGHT | DT_NOPREFIX,
                  ink);
    }
    // Marks go through the same ink as the text, so a grayed checked item shows an etched check.
    auto mark = [&](const PixelPicture& picture, RECT box) {
        WithInk(ink, [&](COLORREF color, int offset) {
            RECT b = box;
            OffsetRect(&b, offset, offset);
            DrawPicture(dc, picture, b, color);
        });
    };
    // The check fills the left column and the arrow the right one, the same widths the text box
    // leaves free.
    if (item.flags & MF_CHECKED) {
        mark(kCheckMark, RECT{r.left, r.top, r.left + MenuMetrics::kCheckColumn, r.bottom});
    }
    if (item.OpensPopup()) {
        mark(kSubmenuArrow, RECT{r.right - MenuMetrics::kArrowColumn, r.top, r.right, r.bottom});
    }
}

// The text of the items goes over what is under it.
class MenuText {
public:
    // The font is swapped in the member initialiser and the old one kept; the destructor puts text
    // colour, background mode and font back in the reverse order of the changes.
    explicit MenuText(HDC dc) : dc_(dc), font_(SelectObject(dc, MenuFont())) {
        mode_ = SetBkMode(dc, TRANSPARENT);
        color_ = GetTextColor(dc);
    }
    ~MenuText() {
        SetTextColor(dc_, color_);
        SetBkMode(dc_, mode_);
        SelectObject(dc_, font_);
    }
    // Copying is off, so the saved state is restored exactly once.
    MenuText(const MenuText&) = delete;
    MenuText& operator=(const MenuText&) = delete;

private:
    HDC dc_;
    HFONT font_;
    int mode_;
    COLORREF color_;
};

}  // namespace

// Items are matched to rects by index; an empty rect or a separator is skipped and its area left
// as it was.
void PaintMenuBarItems(HDC dc, HMENU menu, const std::vector<RECT>& items, int highlight,
                       BarItemLook look) {
    MenuObject* m = FindMenu(menu);
    if (!m) {
        return;
    }
    MenuText text(dc);
    for (size_t i = 0; i < items.size() && i < m->items.size(); ++i) {
        const MenuItem& item = m->items[i];
        RECT r = items[i];
        if (IsRectEmpty(&r) || item.IsSeparator()) {
            continue;
        }
        // With the Flat look no item stands out, even when highlight matches its index.
        bool picked = static_cast<int>(i) == highlight && look != BarItemLook::Flat;
        // The face is refilled before the edge, so a raised or sunken edge from an earlier paint
        // does not linger when the item goes flat.
        Fill(dc, r, COLOR_MENU);
        if (picked) {
            RECT edge = r;
            DrawEdge(dc, &edge, look == BarItemLook::Pushed ? BDR_SUNKENOUTER : BDR_RAISEDINNER,
                     BF_RECT);
        }
        if (picked && look == BarItemLook::Pushed) {
            OffsetRect(&r, 1, 1);  // the text sinks with the item
        }
        // Bar labels always use the unhighlighted inks; a picked item shows only through its edge
        // and, when pushed, the one-pixel shift.
        DrawLabel(dc, SplitMenuItemText(item.text.c_str()).label, r,
                  DT_SINGLELINE | DT_VCENTER | DT_CENTER, InkFor(item, false));
    }
}

// The frame and face are painted even when the handle is unknown, so the whole window is always
// covered, which is why PopupProc skips erasing; the items are then skipped.
void PaintPopupMenu(HDC dc, HMENU menu, const PopupLayout& layout, int highlight) {
    MenuObject* m = FindMenu(menu);
    RECT all{0, 0, layout.size.cx, layout.size.cy};
    Fill(dc, all, COLOR_MENU);
    DrawEdge(dc, &all, EDGE_RAISED, BF_RECT);
    if (!m) {
        return;
    }
    MenuText text(dc);
    // The layout's rects are in the window's coordinates, the same as the DC from BeginPaint.
    for (size_t i = 0; i < layout.items.size() && i < m->items.size(); ++i) {
        PaintPopupItem(dc, m->items[i], layout.items[i], static_cast<int>(i) == highlight);
    }
}
