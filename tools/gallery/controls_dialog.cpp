/*
 * Builds a modeless "Standard Controls" dialog from an in-memory template that shows buttons,
 * edits, statics, a list box and a window with its own horizontal scroll bar.
 * RegisterControlsDialog registers the template and the scroller window class, and must run before
 * OpenControlsDialog creates the dialog under ControlsProc. ControlsProc fills the list and sets
 * starting checks on WM_INITDIALOG, toggles the plain check box itself, and destroys the window on
 * OK or Cancel. ScrollerProc keeps its own position in the range 0..100 and moves it in answer to
 * the scroll codes.
 */
#include "tools/gallery/controls_dialog.h"

#include <cstdio>

#include "platform/gdi/gdi.h"
#include "platform/resources/resource_registry.h"
#include "platform/user/controls/button_styles.h"
#include "platform/user/controls/edit_styles.h"
#include "platform/user/controls/listbox_styles.h"
#include "platform/user/controls/static_styles.h"
#include "platform/user/user.h"
#include "tools/gallery/gallery_layout.h"

namespace {

// Template id under which RegisterControlsDialog files kControls and OpenControlsDialog looks it
// up; the two must agree.
constexpr WORD kControlsDialogId = 4101;
// Shared by the RegisterClassA call and the template item that makes the scroll-bar window, so the
// class has to be registered before the dialog is created.
constexpr const char* kScrollerClass = "GalleryScroller";
// Ids that ControlsProc addresses: the plain check box it toggles itself, and the list box it
// fills.
constexpr int kCheckBox = 103;
constexpr int kList = 108;
constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
// Edits are bordered and reachable by Tab.
constexpr DWORD kEdit = kChild | WS_BORDER | WS_TABSTOP;

// Items in creation and tab order, with rects in dialog units. A WS_GROUP item starts a new group
// for arrow-key movement, so the first tab stop of each section carries it. Items given no id are
// decoration that ControlsProc never addresses.
constexpr DialogItemTemplate kItems[] = {
    {.className = "BUTTON",
     .text = "Buttons",
     .rect = {7, 4, 132, 64},
     .style = kChild | BS_GROUPBOX},
    {.className = "BUTTON",
     .id = 101,
     .text = "&Push",
     .rect = {15, 16, 54, 14},
     .style = kChild | WS_TABSTOP | WS_GROUP},
    {.className = "BUTTON",
     .id = 102,
     .text = "Disa&bled",
     .rect = {77, 16, 54, 14},
     .style = kChild | WS_TABSTOP | WS_DISABLED},
    {.className = "BUTTON",
     .id = kCheckBox,
     .text = "&Check box",
     .rect = {15, 36, 110, 10},
     .style = kChild | WS_TABSTOP | BS_CHECKBOX},
    {.className = "BUTTON",
     .id = 104,
     .text = "&Auto check box",
     .rect = {15, 51, 110, 10},
     .style = kChild | WS_TABSTOP | BS_AUTOCHECKBOX},
    {.className = "BUTTON",
     .text = "Edits",
     .rect = {7, 72, 132, 92},
     .style = kChild | BS_GROUPBOX},
    {.className = "EDIT",
     .id = 105,
     .text = "pop.example.org",
     .rect = {15, 84, 116, 12},
     .style = kEdit | WS_GROUP | ES_AUTOHSCROLL},
    {.className = "EDIT",
     .id = 106,
     .text = "secret",
     .rect = {15, 100, 116, 12},
     .style = kEdit | ES_AUTOHSCROLL | ES_PASSWORD},
    {.className = "EDIT",
     .id = 107,
     .text = "A multi-line edit\r\nholds a few lines\r\nof text.",
     .rect = {15, 116, 116, 28},
     .style = kEdit | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN},
    {.className = "EDIT",
     .id = 109,
     .text = "A disabled edit",
     .rect = {15, 148, 116, 12},
     .style = kEdit | WS_DISABLED | ES_AUTOHSCROLL},
    {.className = "BUTTON",
     .text = "Statics",
     .rect = {146, 4, 147, 64},
     .style = kChild | BS_GROUPBOX},
    {.className = "STATIC", .rect = {152, 15, 135, 32}, .style = kChild | SS_BLACKFRAME},
    {.className = "STATIC",
     .text = "Left-aligned",
     .rect = {156, 18, 127, 8},
     .style = kChild | SS_LEFT},
    {.className = "STATIC",
     .text = "Centred",
     .rect = {156, 27, 127, 8},
     .style = kChild | SS_CENTER},
    {.className = "STATIC",
     .text = "Right-aligned",
     .rect = {156, 36, 127, 8},
     .style = kChild | SS_RIGHT},
    {.className = "STATIC",
     .text = "Mail & News (no prefix)",
     .rect = {156, 52, 127, 8},
     .style = kChild | SS_LEFT | SS_NOPREFIX},
    {.className = "BUTTON",
     .text = "List and scroll bar",
     .rect = {146, 72, 147, 92},
     .style = kChild | BS_GROUPBOX},
    {.className = "LISTBOX",
     .id = kList,
     .rect = {154, 84, 131, 56},
     .style = kChild | WS_BORDER | WS_VSCROLL | WS_TABSTOP | WS_GROUP | LBS_NOTIFY |
              LBS_EXTENDEDSEL | LBS_NOINTEGRALHEIGHT},
    {.className = kScrollerClass,
     .id = 110,
     .rect = {154, 146, 131, 10},
     .style = kChild | WS_HSCROLL},  // the mouse alone moves it
    {.className = "BUTTON",
     .id = IDOK,
     .text = "OK",
     .rect = {186, 170, 50, 14},
     .style = kChild | WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON},
    {.className = "BUTTON",
     .id = IDCANCEL,
     .text = "Cancel",
     .rect = {243, 170, 50, 14},
     .style = kChild | WS_TABSTOP},
};

// DS_SETFONT makes the font field count, and the dialog units above are measured from that font.
// WS_VISIBLE shows the dialog as soon as it is made, with no ShowWindow call.
constexpr DialogTemplate kControls{
    .style = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
    .rect = {60, 30, 300, 191},
    .caption = kControlsCaption,
    .font = {8, "MS Sans Serif"},
    .items = kItems};

constexpr Resource kResources[] = {DialogResource(kControlsDialogId, kControls)};

// A window whose only face is its horizontal scroll bar: the arrows, the page areas and the
// thumb move its position over 0..100.
LRESULT ScrollerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE: {
            // Fields in order: size, mask, nMin 0, nMax 100, nPage 20, nPos 30, nTrackPos 0. FALSE
            // skips a redraw while the window is still being created.
            SCROLLINFO info{sizeof info, SIF_RANGE | SIF_PAGE | SIF_POS, 0, 100, 20, 30, 0};
            SetScrollInfo(window, SB_HORZ, &info, FALSE);
            return 0;
        }
        case WM_HSCROLL: {
            // SIF_ALL fetches range, page, position and track position in one call, because the
            // cases below need all of them.
            SCROLLINFO info{sizeof info, SIF_ALL, 0, 0, 0, 0, 0};
            GetScrollInfo(window, SB_HORZ, &info);
            int pos = info.nPos;
            // Each code moves pos from the current nPos. Starting from 30, SB_LINERIGHT gives 31,
            // SB_PAGERIGHT adds nPage to give 50, and SB_LEFT or SB_RIGHT jump to 0 or 100.
            switch (LOWORD(wParam)) {
                case SB_LINELEFT:
                    pos -= 1;
                    break;
                case SB_LINERIGHT:
                    pos += 1;
                    break;
                case SB_PAGELEFT:
                    pos -= static_cast<int>(info.nPage);
                    break;
                case SB_PAGERIGHT:
                    pos += static_cast<int>(info.nPage);
                    break;
                // During a drag and on release, the thumb's place comes from nTrackPos, which
                // SIF_ALL filled in.
                case SB_THUMBTRACK:
                case SB_THUMBPOSITION:
                    pos = info.nTrackPos;
                    break;
                case SB_LEFT:
                    pos = info.nMin;
                    break;
                case SB_RIGHT:
                    pos = info.nMax;
                    break;
                // SB_ENDSCROLL and any other code leave pos unchanged, so the call below only
                // redraws.
                default:
                    break;
            }
            // The bar shows a new position only once it is set here; TRUE asks for a redraw.
            SetScrollPos(window, SB_HORZ, pos, TRUE);
            return 0;
        }
        default:
            // Painting and mouse handling of the scroll bar are left to the default procedure.
            return DefWindowProcA(window, message, wParam, lParam);
    }
}

// Returning TRUE marks a message as handled, and FALSE hands it to the dialog manager's default
// processing.
INT_PTR ControlsProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
        case WM_INITDIALOG: {
            char line[40];
            // Twenty entries, Mailbox 1 to Mailbox 20, kept in insertion order because the list
            // has no LBS_SORT.
            for (int i = 1; i <= 20; ++i) {
                std::snprintf(line, sizeof line, "Mailbox %d", i);  // bounded by line
                SendDlgItemMessageA(dialog, kList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line));
            }
            // LB_SETSEL takes the state in wParam and the zero-based index in lParam, so 1, 2 and
            // 4 select Mailbox 2, 3 and 5. Several selections are possible only because the list
            // has LBS_EXTENDEDSEL.
            for (int selected : {1, 2, 4}) {
                SendDlgItemMessageA(dialog, kList, LB_SETSEL, TRUE, selected);
            }
            // The auto check box starts checked, so both check states appear side by side.
            CheckDlgButton(dialog, 104, BST_CHECKED);
            // TRUE lets the dialog manager give focus to the first tab stop.
            return TRUE;
        }
        case WM_COMMAND:
            switch (LOWORD(wParam)) {
                case kCheckBox:  // a plain check box leaves its check to the program
                    CheckDlgButton(
                        dialog, kCheckBox,
                        IsDlgButtonChecked(dialog, kCheckBox) ? BST_UNCHECKED : BST_CHECKED);
                    return TRUE;
                case IDOK:
                case IDCANCEL:
                    // The dialog is modeless, made with CreateDialogParamA, so it is destroyed
                    // here rather than ended with EndDialog.
                    DestroyWindow(dialog);
                    return TRUE;
                default:
                    // Other commands, including the Push button's, are left unhandled.
                    return FALSE;
            }
        default:
            return FALSE;
    }
}

}  // namespace

// Must run before OpenControlsDialog, because the template has to be registered and the scroller
// class must exist, or the dialog cannot make that item.
void RegisterControlsDialog(HINSTANCE instance) {
    RegisterResources(kResources);
    WNDCLASSA wc{};
    wc.lpfnWndProc = ScrollerProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    // A system color index plus one stands for that color's brush, here the dialog face color.
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<ULONG_PTR>(COLOR_3DFACE + 1));
    wc.lpszClassName = kScrollerClass;
    RegisterClassA(&wc);
}

HWND OpenControlsDialog(HWND owner) {
    // The template is looked up under the owner's instance handle, so owner must be a live window.
    auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(owner, GWLP_HINSTANCE));
    return CreateDialogParamA(instance, MAKEINTRESOURCEA(kControlsDialogId), owner, ControlsProc,
                              0);
}
