/*
 * Draws a window's frame through a DC clipped to the frame. PaintFrame takes the current
 * FrameLayout and paints in order: the border rings, then the caption with its icon, text and
 * boxes. Next come the menu-bar and scroll-bar places, whose contents go to optional extension
 * hooks, and last the client edge. PaintCaptionBox redraws a single caption box, pushed or raised,
 * while the mouse is tracked. Colors come from the system color table, and glyphs are fixed pixel
 * pictures centered in their boxes.
 */
#include "platform/user/internal/frame_paint.h"

#include <cstring>

#include "platform/gdi/gdi.h"
#include "platform/user/icon.h"
#include "platform/user/internal/frame_layout.h"
#include "platform/user/internal/pixel_picture.h"
#include "platform/user/internal/user_state.h"
#include "platform/user/internal/window_dc.h"
#include "platform/user/internal/window_frame.h"
#include "platform/user/internal/window_geometry.h"
#include "platform/user/nonclient_extensions.h"
#include "platform/user/paint.h"
#include "platform/user/rect_functions.h"
#include "platform/user/window_messages.h"
#include "platform/user/window_styles.h"

namespace {

void Fill(HDC dc, const RECT& r, int color) {
    FillRect(dc, &r, GetSysColorBrush(color));
}

// One ring of a 3D edge: light on the top and left, dark on the bottom and right (which own
// the corners between them).
void Ring(HDC dc, const RECT& r, int topLeft, int bottomRight) {
    Fill(dc, RECT{r.left, r.top, r.right - 1, r.top + 1}, topLeft);
    Fill(dc, RECT{r.left, r.top, r.left + 1, r.bottom - 1}, topLeft);
    Fill(dc, RECT{r.left, r.bottom - 1, r.right, r.bottom}, bottomRight);
    Fill(dc, RECT{r.right - 1, r.top, r.right, r.bottom - 1}, bottomRight);
}

void PaintBorder(HDC dc, RECT r, const FrameLayout& f, bool active) {
    // A frame width of 1 is a single ring; widths 0 and 2 draw nothing here.
    if (f.frame == 1) {
        Ring(dc, r, COLOR_WINDOWFRAME, COLOR_WINDOWFRAME);
        return;
    }
    if (f.frame < 3) {
        return;
    }
    // Thicker frames get two raised rings, then fill rings for the rest of the width. A frame of 4
    // adds two rings in the active or inactive border color; a frame of 3 adds one ring of face
    // color.
    Ring(dc, r, COLOR_3DLIGHT, COLOR_3DDKSHADOW);
    InflateRect(&r, -1, -1);
    Ring(dc, r, COLOR_3DHILIGHT, COLOR_3DSHADOW);
    int fill = f.frame == 4 ? (active ? COLOR_ACTIVEBORDER : COLOR_INACTIVEBORDER) : COLOR_3DFACE;
    for (int i = 2; i < f.frame; ++i) {
        InflateRect(&r, -1, -1);
        Ring(dc, r, fill, fill);
    }
}

void PaintClientEdge(HDC dc, RECT r, int edge) {
    // An edge of 2 or more gets a sunken pair of rings. An edge of 1 or 3 gets one more sunken
    // ring inside, so 2 gives the pair alone and 3 the pair plus a thin ring.
    if (edge >= 2) {
        Ring(dc, r, COLOR_3DSHADOW, COLOR_3DHILIGHT);
        InflateRect(&r, -1, -1);
        Ring(dc, r, COLOR_3DDKSHADOW, COLOR_3DLIGHT);
        InflateRect(&r, -1, -1);
    }
    if (edge == 1 || edge == 3) {
        Ring(dc, r, COLOR_3DSHADOW, COLOR_3DHILIGHT);
    }
}

constexpr PixelPicture kCloseGlyph{
    {"##....##", ".##..##.", "..####..", "...##...", "..####..", ".##..##.", "##....##"}};
// The minimize bar sits at the bottom of its box.
constexpr PixelPicture kMinimizeGlyph{
    {"......", "......", "......", "......", "......", "......", "......", "######", "######"}};
constexpr PixelPicture kMaximizeGlyph{{"#########", "#########", "#.......#", "#.......#",
                                       "#.......#", "#.......#", "#.......#", "#.......#",
                                       "#########"}};
constexpr PixelPicture kRestoreGlyph{{"..######", "..######", "..#....#", "######.#", "######.#",
                                      "#....###", "#....#..", "######.."}};

void PaintBox(HDC dc, const RECT& box, const PixelPicture& glyph, bool enabled, bool pushed) {
    Fill(dc, box, COLOR_3DFACE);
    RECT r = box;
    // A raised box has light top-left and dark bottom-right rings; pushed swaps the colors so it
    // looks sunken.
    Ring(dc, r, pushed ? COLOR_3DDKSHADOW : COLOR_3DHILIGHT,
         pushed ? COLOR_3DHILIGHT : COLOR_3DDKSHADOW);
    InflateRect(&r, -1, -1);
    Ring(dc, r, pushed ? COLOR_3DSHADOW : COLOR_3DLIGHT, pushed ? COLOR_3DLIGHT : COLOR_3DSHADOW);
    // The glyph is centered, rounding down, and moves one pixel right and down when pushed. A
    // 7-row glyph in a 14-high box starts 3 rows down, or 4 when pushed.
    int x = box.left + (box.right - box.left - glyph.Width()) / 2 + (pushed ? 1 : 0);
    int y = box.top + (box.bottom - box.top - glyph.Height()) / 2 + (pushed ? 1 : 0);
    if (enabled) {
        DrawPixelPicture(dc, glyph, x, y, GetSysColor(COLOR_BTNTEXT));
    } else {
        // A disabled box shows its glyph etched instead of in text color.
        DrawEtchedPixelPicture(dc, glyph, x, y);
    }
}

// The system-menu icon when the program gives none: a small window with a caption.
constexpr PixelPicture kWindowIconFrame{{"##############", "##############", "##############",
                                         "#............#", "#............#", "#............#",
                                         "#............#", "#............#", "#............#",
                                         "#............#", "#............#", "##############"}};

// The window's own small icon, else its class's; null for none.
HICON CaptionIcon(const Window* w) {
    // Tried in order: the window's small icon, its big icon, the class's small icon, then the
    // class's icon.
    for (HICON icon : {w->smallIcon, w->bigIcon, w->windowClass->smallIcon, w->windowClass->icon}) {
        if (icon) {
            return icon;
        }
    }
    return nullptr;
}

void PaintSystemIcon(HDC dc, const Window* w, const RECT& box) {
    // The drawn window picture is used both when there is no icon and when DrawIconEx fails.
    if (HICON icon = CaptionIcon(w);
        icon && DrawIconEx(dc, box.left, box.top, icon, box.right - box.left, box.bottom - box.top,
                           0, nullptr, DI_NORMAL)) {
        return;
    }
    int x = box.left + 1;
    int y = box.top + 2;
    // The white interior covers the picture's rows 3 to 10 inside its outline. The caption fill
    // afterwards paints rows 1 and 2 over the solid top, leaving row 0 as outline.
    RECT inside{x + 1, y + 3, x + 13, y + 11};
    Fill(dc, inside, COLOR_WINDOW);
    DrawPixelPicture(dc, kWindowIconFrame, x, y, GetSysColor(COLOR_WINDOWFRAME));
    RECT title{x + 1, y + 1, x + 13, y + 3};
    Fill(dc, title, COLOR_ACTIVECAPTION);
}

HFONT CaptionFont() {
    LOGFONTA font{};
    font.lfHeight = -11;  // 8 points at 96 dots per inch
    font.lfWeight = FW_BOLD;
    std::strcpy(font.lfFaceName, "MS Sans Serif");
    return CreateFontIndirectA(&font);
}

void PaintCaptionText(HDC dc, const Window* w, const FrameLayout& f, bool active) {
    RECT text = f.caption;
    // Text starts 3 pixels past the icon, or 2 in from the caption's left without one. It ends 2
    // pixels before the leftmost box present.
    text.left = IsRectEmpty(&f.systemMenuBox) ? text.left + 2 : f.systemMenuBox.right + 3;
    if (!IsRectEmpty(&f.minimizeBox)) {
        text.right = f.minimizeBox.left - 2;
    } else if (!IsRectEmpty(&f.closeBox)) {
        text.right = f.closeBox.left - 2;
    }
    // The font is created on every paint and the previous font is put back before it is deleted,
    // since a font still selected into a DC should not be deleted.
    HFONT font = CaptionFont();
    HFONT old = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
    // DT_NOPREFIX shows ampersands as they are instead of as underlines.
    DrawTextA(dc, w->text.c_str(), -1, &text, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX);
    SelectObject(dc, old);
    DeleteObject(font);
}

void PaintCaption(HDC dc, const Window* w, const FrameLayout& f, bool active) {
    Fill(dc, f.caption, active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION);
    // The line between the caption and what lies below it.
    Fill(dc, RECT{f.caption.left, f.caption.bottom, f.caption.right, f.caption.bottom + 1},
         COLOR_3DFACE);
    if (!IsRectEmpty(&f.systemMenuBox)) {
        PaintSystemIcon(dc, w, f.systemMenuBox);
    }
    PaintCaptionText(dc, w, f, active);
    if (!IsRectEmpty(&f.closeBox)) {
        // The close box is greyed when the class has CS_NOCLOSE.
        PaintBox(dc, f.closeBox, kCloseGlyph, !(w->windowClass->style & CS_NOCLOSE), false);
    }
    if (!IsRectEmpty(&f.minimizeBox)) {
        // A minimized window shows the restore glyph in its minimize box, and a maximized one in
        // its maximize box.
        bool minimized = (w->style & WS_MINIMIZE) != 0;
        bool maximized = (w->style & WS_MAXIMIZE) != 0;
        PaintBox(dc, f.minimizeBox, minimized ? kRestoreGlyph : kMinimizeGlyph, f.minimizeEnabled,
                 false);
        PaintBox(dc, f.maximizeBox, maximized ? kRestoreGlyph : kMaximizeGlyph, f.maximizeEnabled,
                 false);
    }
}

void PaintBars(HWND window, HDC dc, const FrameLayout& f) {
    const NonClientExtensions& extensions = GetNonClientExtensions();
    if (!IsRectEmpty(&f.menuBar)) {
        // The background is filled even when no hook draws the menu items.
        Fill(dc, f.menuBar, COLOR_MENU);
        if (extensions.paintMenuBar) {
            extensions.paintMenuBar(window, dc, f.menuBar);
        }
    }
    if (IsRectEmpty(&f.verticalScroll) && IsRectEmpty(&f.horizontalScroll)) {
        return;
    }
    // Filling an empty rectangle draws nothing, so an absent bar adds nothing here.
    Fill(dc, f.verticalScroll, COLOR_SCROLLBAR);
    Fill(dc, f.horizontalScroll, COLOR_SCROLLBAR);
    if (!IsRectEmpty(&f.verticalScroll) && !IsRectEmpty(&f.horizontalScroll)) {
        Fill(dc,
             RECT{f.verticalScroll.left, f.horizontalScroll.top, f.verticalScroll.right,
                  f.horizontalScroll.bottom},
             COLOR_3DFACE);
    }
    if (extensions.paintScrollBars) {
        extensions.paintScrollBars(window, dc, f.verticalScroll, f.horizontalScroll);
    }
}

// A DC on the window's frame only, so the client area is never touched.
HDC FrameDC(Window* w, const FrameLayout& f) {
    // The region starts as the whole window and the client rectangle is removed. A window that is
    // all client gets no DC, and nothing is painted.
    RectList frame(RECT{0, 0, WindowWidth(w), WindowHeight(w)});
    frame.Subtract(f.client);
    return frame.Empty() ? nullptr : MakeWindowDC(w, true, &frame);
}

}  // namespace

void PaintFrame(HWND window) {
    Window* w = FindWindowObject(window);
    // The desktop has no frame to draw.
    if (!w || w->IsDesktop()) {
        return;
    }
    FrameLayout f = CurrentFrameLayout(w);
    HDC dc = FrameDC(w, f);
    if (!dc) {
        return;
    }
    RECT r{0, 0, WindowWidth(w), WindowHeight(w)};
    bool active = w->active;
    PaintBorder(dc, r, f, active);
    if (!IsRectEmpty(&f.caption)) {
        PaintCaption(dc, w, f, active);
    }
    PaintBars(window, dc, f);
    if (f.edge > 0) {
        // The client edge surrounds the scroll bars too. Its rectangle is widened to them, then
        // grown by f.edge to the outer bounds of the rings.
        RECT edge = f.client;
        if (!IsRectEmpty(&f.verticalScroll)) {
            edge.right = f.verticalScroll.right;
        }
        if (!IsRectEmpty(&f.horizontalScroll)) {
            edge.bottom = f.horizontalScroll.bottom;
        }
        InflateRect(&edge, f.edge, f.edge);
        PaintClientEdge(dc, edge, f.edge);
    }
    ReleaseDC(window, dc);
}

void PaintCaptionBox(HWND window, LRESULT box, bool pushed) {
    Window* w = FindWindowObject(window);
    if (!w) {
        return;
    }
    FrameLayout f = CurrentFrameLayout(w);
    HDC dc = FrameDC(w, f);
    if (!dc) {
        return;
    }
    bool maximized = (w->style & WS_MAXIMIZE) != 0;
    // Box codes other than these three draw nothing.
    if (box == HTCLOSE) {
        PaintBox(dc, f.closeBox, kCloseGlyph, true, pushed);
    } else if (box == HTMINBUTTON) {
        PaintBox(dc, f.minimizeBox, kMinimizeGlyph, f.minimizeEnabled, pushed);
    } else if (box == HTMAXBUTTON) {
        PaintBox(dc, f.maximizeBox, maximized ? kRestoreGlyph : kMaximizeGlyph, f.maximizeEnabled,
                 pushed);
    }
    ReleaseDC(window, dc);
}
