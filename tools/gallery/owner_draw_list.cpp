#include "tools/gallery/owner_draw_list.h"

#include <array>
#include <cstdio>
#include <cstring>

#include "platform/gdi/gdi.h"
#include "platform/resources/resource_registry.h"
#include "platform/user/controls/button_styles.h"
#include "platform/user/controls/listbox_styles.h"
#include "platform/user/user.h"
#include "tools/gallery/gallery_layout.h"

namespace {

constexpr WORD kOwnerDrawDialogId = 4301;
constexpr int kMailboxes = 300;
constexpr int kLineHeight = 16;
// The columns in pixels: the address from the left, what the last check found from
// kStatusLeft. The lines are wider than the box shows, so it scrolls sideways too.
constexpr int kTextIndent = 4;
constexpr int kStatusLeft = 190;
constexpr int kLineWidth = 340;
constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;

constexpr DialogItemTemplate kItems[] = {
    // Column heads over the list's columns (kTextIndent and kStatusLeft in dialog units).
    {.className = "STATIC", .text = "&Mailbox", .rect = {10, 7, 100, 8}, .style = kChild},
    {.className = "STATIC", .text = "Last check", .rect = {134, 7, 70, 8}, .style = kChild},
    {.className = "LISTBOX",
     .id = kMailboxListId,
     .rect = {7, 17, 200, 124},
     .style = kChild | WS_BORDER | WS_VSCROLL | WS_HSCROLL | WS_TABSTOP | LBS_NOTIFY |
              LBS_OWNERDRAWFIXED},
    {.className = "BUTTON",
     .id = IDOK,
     .text = "Close",
     .rect = {157, 147, 50, 14},
     .style = kChild | WS_TABSTOP | BS_DEFPUSHBUTTON},
};

constexpr DialogTemplate kDialog{
    .style = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
    .rect = {120, 60, 214, 168},
    .caption = kOwnerDrawCaption,
    .font = {8, "MS Sans Serif"},
    .items = kItems};

constexpr Resource kResources[] = {DialogResource(kOwnerDrawDialogId, kDialog)};

// The mailboxes, made up from a few names and hosts so that neighbouring lines differ.
struct Mailbox {
    char address[48];
    int newMessages;  // -1: the last check could not reach the host
};

const std::array<Mailbox, kMailboxes>& Mailboxes() {
    static const std::array<Mailbox, kMailboxes> boxes = [] {
        const char* users[] = {"anna", "bruno", "carla", "dev", "erik", "fatima", "gus"};
        const char* hosts[] = {"pop.example.org", "mail.example.com", "post.example.net"};
        std::array<Mailbox, kMailboxes> made{};
        for (int i = 0; i < kMailboxes; ++i) {
            Mailbox& box = made[static_cast<size_t>(i)];
            std::snprintf(box.address, sizeof box.address, "%s.%03d@%s", users[i % 7], i + 1,
                          hosts[i % 3]);  // bounded by the address field
            box.newMessages = i % 17 == 5 ? -1 : (i * 37) % 23 < 12 ? 0 : (i * 37) % 23 - 11;
        }
        return made;
    }();
    return boxes;
}

// One line: the address at the left, the last check's finding in the second column; the
// selection in the highlight colours, the focus as a dotted frame over the whole line.
void DrawMailbox(const DRAWITEMSTRUCT& item) {
    HDC dc = item.hDC;
    RECT line = item.rcItem;
    if (item.itemAction == ODA_FOCUS) {
        DrawFocusRect(dc, &line);  // drawn before, so drawing it again takes it away
        return;
    }
    bool selected = (item.itemState & ODS_SELECTED) != 0;
    FillRect(dc, &line, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    if (item.itemID < kMailboxes) {
        const Mailbox& box = Mailboxes()[item.itemData % kMailboxes];
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
        RECT name{line.left + kTextIndent, line.top, line.left + kStatusLeft, line.bottom};
        DrawTextA(dc, box.address, -1, &name, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        char status[40];
        if (box.newMessages < 0) {
            std::snprintf(status, sizeof status, "Host did not answer");  // bounded by status
            if (!selected) {
                SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
            }
        } else if (box.newMessages == 0) {
            std::snprintf(status, sizeof status, "No new mail");  // bounded by status
        } else {
            std::snprintf(status, sizeof status, "%d new message%s", box.newMessages,
                          box.newMessages == 1 ? "" : "s");  // bounded by status
        }
        RECT right{line.left + kStatusLeft, line.top, line.left + kLineWidth, line.bottom};
        DrawTextA(dc, status, -1, &right, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
    if (item.itemState & ODS_FOCUS) {
        DrawFocusRect(dc, &line);
    }
}

INT_PTR OwnerDrawProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_MEASUREITEM:
            reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)->itemHeight = kLineHeight;
            return TRUE;
        case WM_DRAWITEM:
            if (wParam == kMailboxListId) {
                DrawMailbox(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
                return TRUE;
            }
            return FALSE;
        case WM_INITDIALOG: {
            HWND list = GetDlgItem(dialog, kMailboxListId);
            for (LPARAM i = 0; i < kMailboxes; ++i) {
                SendMessageA(list, LB_ADDSTRING, 0, i);  // the item data: the mailbox's number
            }
            SendMessageA(list, LB_SETHORIZONTALEXTENT, kLineWidth, 0);
            SendMessageA(list, LB_SETCURSEL, 2, 0);
            return TRUE;
        }
        case WM_COMMAND:
            if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
                DestroyWindow(dialog);
                return TRUE;
            }
            return FALSE;
        default:
            return FALSE;
    }
}

}  // namespace

void RegisterOwnerDrawList() {
    RegisterResources(kResources);
}

HWND OpenOwnerDrawList(HWND owner) {
    auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(owner, GWLP_HINSTANCE));
    return CreateDialogParamA(instance, MAKEINTRESOURCEA(kOwnerDrawDialogId), owner, OwnerDrawProc,
                              0);
}
