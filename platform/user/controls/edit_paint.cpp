/*
 * Draws an edit control's client area and its classic sunken border. PaintEdit gets the background
 * brush from ControlColors, fills the client, then builds an EditView on the same DC so that line
 * breaks, alignment and scrolling match what the other edit code measures. Each visible line is
 * drawn clipped to the format rectangle's left and right, split into runs so that the selected
 * part gets the highlight. The caret is drawn after the clip is undone, by inverting pixels.
 * HasSunkenBorder, ShrinkForBorder and PaintSunkenBorder handle the two-pixel edge outside the
 * client area.
 */
#include "platform/user/controls/edit_paint.h"

#include <algorithm>

#include "platform/gdi/gdi.h"
#include "platform/user/controls/control_support.h"
#include "platform/user/controls/edit_styles.h"
#include "platform/user/controls/edit_view.h"
#include "platform/user/draw_edge.h"
#include "platform/user/input.h"
#include "platform/user/paint.h"
#include "platform/user/rect_functions.h"
#include "platform/user/system_metrics.h"
#include "platform/user/virtual_keys.h"
#include "platform/user/window.h"
#include "platform/user/window_messages.h"
#include "platform/user/window_position.h"

namespace {

// A run [from, to) of one line's characters, drawn with or without the highlight.
struct Segment {
    size_t from;
    size_t to;
    bool selected;
};

void DrawLine(HDC dc, const EditView& view, size_t line, int y, const EditState& s,
              bool showSelection, COLORREF textColor) {
    const EditLine& l = view.Lines()[line];
    // Clamping the selection into the line gives the part of it on this line; with no selection
    // shown both ends are l.end, so the first run is the whole line and the others are empty.
    // Example: line [10,20) and selection 15..30 give [10,15), [15,20) selected, and [20,20),
    // which is skipped.
    size_t selStart = showSelection ? std::clamp(s.SelectionStart(), l.start, l.end) : l.end;
    size_t selEnd = showSelection ? std::clamp(s.SelectionEnd(), l.start, l.end) : l.end;
    const Segment segments[] = {
        {l.start, selStart, false}, {selStart, selEnd, true}, {selEnd, l.end, false}};
    int left = view.LineLeft(line);
    for (const Segment& piece : segments) {
        if (piece.to <= piece.from) {
            continue;
        }
        // Runs are measured from the line's start, so each lands where it would if the whole line
        // were drawn at once.
        int x0 = left + view.XInLine(line, piece.from);
        int x1 = left + view.XInLine(line, piece.to);
        if (piece.selected) {
            RECT band{x0, y, x1, y + view.LineHeight()};
            FillRect(dc, &band, GetSysColorBrush(COLOR_HIGHLIGHT));
            SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
        } else {
            SetTextColor(dc, textColor);
        }
        // Draws from Shown(), so a masked edit draws its mask characters; the transparent
        // background mode keeps the highlight band under the text.
        TextOutA(dc, x0, y, view.Shown().data() + piece.from,
                 static_cast<int>(piece.to - piece.from));
    }
}

// A thin line before the character; in overtype mode a block over the character it would
// replace.
void DrawCaret(HDC dc, const EditView& view, const EditState& s) {
    POINT p = view.PointOf(s.caret);
    int width = 1;
    // The low bit of GetKeyState is the key's toggle state; when set, the caret is as wide as the
    // character it stands on.
    if (GetKeyState(VK_INSERT) & 1) {
        size_t line = view.LineOf(s.caret);
        width = view.XInLine(line, s.caret + 1) - view.XInLine(line, s.caret);
        // At the end of a line XInLine clamps both positions to l.end, giving 0, so the average
        // character width is used instead.
        if (width <= 0) {
            TEXTMETRICA metrics{};
            GetTextMetricsA(dc, &metrics);
            width = std::max<int>(1, metrics.tmAveCharWidth);
        }
    }
    // DSTINVERT inverts, so painting the same block twice erases it.
    PatBlt(dc, p.x, p.y, width, view.LineHeight(), DSTINVERT);
}

}  // namespace

void PaintEdit(HWND window, HDC dc, const EditState& s) {
    DWORD style = StyleOf(window);
    bool enabled = IsWindowEnabled(window) != FALSE;
    // Text that cannot be changed sits on the face colour, as labels do.
    UINT ask = (!enabled || (style & ES_READONLY)) ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT;
    HBRUSH background = ControlColors(window, dc, ask);
    RECT client;
    GetClientRect(window, &client);
    FillRect(dc, &client, background);
    // When enabled, the text colour is whatever the DC holds after ControlColors ran.
    COLORREF textColor = enabled ? GetTextColor(dc) : GetSysColor(COLOR_GRAYTEXT);

    HFONT oldFont = SelectObject(dc, ControlFont(s.font));
    SetBkMode(dc, TRANSPARENT);
    // Built after the font is selected, since the view measures with the DC's current font.
    EditView view(window, s, dc);
    const RECT& format = view.Format();
    // SaveDC and RestoreDC(dc, -1) bracket the clip, so it is gone before the caret is drawn.
    SaveDC(dc);
    IntersectClipRect(dc, format.left, client.top, format.right, client.bottom);
    // Without the focus, the selection is shown only under ES_NOHIDESEL.
    bool showSelection = s.HasSelection() && (s.focused || (style & ES_NOHIDESEL));
    int last =
        std::min<int>(static_cast<int>(view.Lines().size()), s.firstLine + view.VisibleLines() + 1);
    for (int line = std::max(0, s.firstLine); line < last; ++line) {
        int y = format.top + (line - s.firstLine) * view.LineHeight();
        DrawLine(dc, view, static_cast<size_t>(line), y, s, showSelection, textColor);
    }
    RestoreDC(dc, -1);
    // The caret may stand just past the text's right edge, in the margin.
    if (s.focused && !s.HasSelection()) {
        DrawCaret(dc, view, s);
    }
    SelectObject(dc, oldFont);
}

bool HasSunkenBorder(HWND window) {
    return (StyleOf(window) & WS_BORDER) &&
           !(GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
}

void ShrinkForBorder(RECT& client) {
    // The layer's frame took the one-pixel border off already.
    int dx = GetSystemMetrics(SM_CXEDGE) - GetSystemMetrics(SM_CXBORDER);
    int dy = GetSystemMetrics(SM_CYEDGE) - GetSystemMetrics(SM_CYBORDER);
    InflateRect(&client, -dx, -dy);
    // Keeps a very small client rectangle from turning inside out.
    client.right = std::max(client.left, client.right);
    client.bottom = std::max(client.top, client.bottom);
}

void PaintSunkenBorder(HWND window) {
    HDC dc = GetWindowDC(window);
    RECT r;
    GetWindowRect(window, &r);
    // A window DC's origin is the window's top-left corner, so the screen rectangle is moved to
    // 0,0.
    OffsetRect(&r, -r.left, -r.top);
    DrawEdge(dc, &r, EDGE_SUNKEN, BF_RECT);
    ReleaseDC(window, dc);
}
