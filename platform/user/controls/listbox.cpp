// The list box's window procedure: its life (creation with the owner asked for the line
// height, destruction with the owner told of every line), size, font, redrawing, focus, and
// the hand-over of everything else to the parts that hold the lines, the selection, the view
// and the input.
#include "platform/user/controls/listbox.h"

#include <algorithm>

#include "platform/gdi/gdi.h"
#include "platform/user/controls/control_state.h"
#include "platform/user/controls/control_support.h"
#include "platform/user/controls/listbox_input.h"
#include "platform/user/controls/listbox_items.h"
#include "platform/user/controls/listbox_paint.h"
#include "platform/user/controls/listbox_selection.h"
#include "platform/user/controls/listbox_state.h"
#include "platform/user/controls/listbox_view.h"
#include "platform/user/cursor.h"
#include "platform/user/message_loop.h"
#include "platform/user/owner_draw.h"
#include "platform/user/paint.h"
#include "platform/user/window.h"
#include "platform/user/window_messages.h"
#include "platform/user/window_position.h"

namespace {

// Measured on a memory DC, as the list may not be on any surface yet.
int FontHeight(const ListBoxState& box) {
    HDC dc = CreateCompatibleDC(nullptr);
    HFONT old = SelectObject(dc, ControlFont(box.font));
    TEXTMETRICA metrics{};
    GetTextMetricsA(dc, &metrics);
    SelectObject(dc, old);
    DeleteDC(dc);
    return std::max(1, static_cast<int>(metrics.tmHeight));
}

// A fixed owner-drawn list asks its owner once for the height of its lines.
int MeasuredHeight(const ListBoxState& box, int fallback) {
    HWND owner = GetParent(box.window);
    if (!OwnerDrawn(box) || !owner) {
        return fallback;
    }
    RECT client;
    GetClientRect(box.window, &client);
    auto id = static_cast<UINT>(GetDlgCtrlID(box.window));
    MEASUREITEMSTRUCT m{
        ODT_LISTBOX, id, 0, static_cast<UINT>(client.right), static_cast<UINT>(fallback), 0};
    SendMessageA(owner, WM_MEASUREITEM, id, reinterpret_cast<LPARAM>(&m));
    return m.itemHeight > 0 ? static_cast<int>(std::min<UINT>(m.itemHeight, 255)) : fallback;
}

LRESULT Create(ListBoxState& box) {
    DWORD style = ListStyle(box);
    box.wantsVertical = (style & WS_VSCROLL) != 0;
    box.redraw = !(style & LBS_NOREDRAW);
    box.itemHeight = MeasuredHeight(box, FontHeight(box));
    return 0;
}

// Without LBS_NOINTEGRALHEIGHT the list is cut to whole lines. Returns whether it was resized
// (the new size arrives as another WM_SIZE).
bool CutToWholeLines(ListBoxState& box) {
    int extra = ClientHeight(box) % std::max(1, box.itemHeight);
    if ((ListStyle(box) & LBS_NOINTEGRALHEIGHT) || extra == 0 ||
        ClientHeight(box) < box.itemHeight) {
        return false;
    }
    RECT r;
    GetWindowRect(box.window, &r);
    SetWindowPos(box.window, nullptr, 0, 0, r.right - r.left, r.bottom - r.top - extra,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return true;
}

LRESULT Size(ListBoxState& box) {
    if (box.placingBars || CutToWholeLines(box)) {
        return 0;
    }
    PlaceScrollBars(box);
    return 0;
}

LRESULT SetFont(ListBoxState& box, WPARAM font, LPARAM redraw) {
    box.font = reinterpret_cast<HFONT>(font);
    if (!OwnerDrawn(box)) {
        box.itemHeight = FontHeight(box);
        PlaceScrollBars(box);
    }
    if (LOWORD(static_cast<std::uintptr_t>(redraw))) {
        InvalidateRect(box.window, nullptr, TRUE);
    }
    return 0;
}

// Redrawing off: changes are made without drawing; on again, the list is drawn anew.
LRESULT SetRedraw(ListBoxState& box, WPARAM on) {
    box.redraw = on != 0;
    if (box.redraw) {
        PlaceScrollBars(box);
        InvalidateRect(box.window, nullptr, TRUE);
    }
    return 0;
}

std::optional<LRESULT> LifeMessage(ListBoxState& box, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE:
            return Create(box);
        case WM_SIZE:
            return Size(box);
        case WM_PAINT:
            PaintList(box);
            return 0;
        case WM_ERASEBKGND:
            return EraseList(box, reinterpret_cast<HDC>(wParam));
        case WM_SETFONT:
            return SetFont(box, wParam, lParam);
        case WM_GETFONT:
            return reinterpret_cast<LRESULT>(box.font);
        case WM_SETREDRAW:
            return SetRedraw(box, wParam);
        case WM_ENABLE:
            InvalidateRect(box.window, nullptr, TRUE);
            return 0;
        case WM_SETFOCUS:
            ListFocusChanged(box, true);
            return 0;
        case WM_KILLFOCUS:
            ListFocusChanged(box, false);
            return 0;
        case WM_GETDLGCODE:
            return DLGC_WANTARROWS | DLGC_WANTCHARS;
        case WM_DESTROY:
            DeleteAllLines(box);
            return 0;
        default:
            return std::nullopt;
    }
}

LRESULT ListBoxWindowMessage(HWND window, ListBoxState& box, UINT message, WPARAM wParam,
                             LPARAM lParam) {
    if (message == WM_NCCREATE) {
        box.window = window;
    }
    for (auto part :
         {LifeMessage, ListItemMessage, ListSelectionMessage, ListViewMessage, ListInputMessage}) {
        if (auto answer = part(box, message, wParam, lParam)) {
            return *answer;
        }
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

void RegisterListBoxClass() {
    RegisterControlClass(WC_LISTBOXA, ControlProc<ListBoxState, ListBoxWindowMessage>, IDC_ARROW);
}
