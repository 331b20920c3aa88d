/*
 * Runs the gallery's main frame window. MakeGalleryWindow resets the shared state, registers every
 * class and resource, and creates the frame, whose WM_CREATE stacks the pages under painted
 * labels. Menu commands either open one of each modeless window, tracked in g_dialogs so
 * IsGalleryDialogMessage can give them dialog keys, or show a modal message box. The push button's
 * count and the controls' state go into g_record, which Record refreshes on WM_DESTROY and on each
 * ReadGalleryRecord call while the frame exists.
 */
#include "tools/gallery/gallery_window.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/user/controls/button_styles.h"
#include "platform/user/controls/listbox_styles.h"
#include "platform/user/user.h"
#include "tools/gallery/controls_dialog.h"
#include "tools/gallery/custom_controls_dialog.h"
#include "tools/gallery/gallery_pages.h"
#include "tools/gallery/gallery_resources.h"
#include "tools/gallery/owner_draw_list.h"

namespace {

constexpr const char* kFrameClass = "BoxpeekGallery";
// Layout sizes in pixels: the gap between bands, each label's height and every band's width.
constexpr int kMargin = 8;
constexpr int kLabelHeight = 18;
constexpr int kPageWidth = 376;

// Reset by MakeGalleryWindow and filled by OnCommand and Record; it outlives the frame so the
// record can be read after the window has gone.
GalleryRecord g_record;
// Non-null only while the frame exists; WM_DESTROY clears it.
HWND g_frame = nullptr;
// Entries can be handles of dialogs already closed; OnCommand prunes them before adding a new one.
std::vector<HWND> g_dialogs;  // the open modeless windows, for their dialog keys

// Sums the labels, bands and gaps above page index. With heights 80, 104 and 40 the tops are 8,
// 114 and 244, and PageTop(3) is 310, the client height MakeGalleryWindow asks for.
int PageTop(size_t index) {
    int top = kMargin;
    for (size_t i = 0; i < index; ++i) {
        top += kLabelHeight + GalleryPages()[i].height + kMargin;
    }
    return top;
}

// Each page's name in bold above it, with an etched line to the right edge as a divider.
void PaintLabels(HWND window) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(window, &ps);
    LOGFONTA font{};
    font.lfHeight = -11;
    font.lfWeight = FW_BOLD;
    std::strcpy(font.lfFaceName, "MS Sans Serif");
    HFONT bold = CreateFontIndirectA(&font);
    HFONT old = SelectObject(dc, bold);
    SetBkMode(dc, TRANSPARENT);
    const auto& pages = GalleryPages();
    for (size_t i = 0; i < pages.size(); ++i) {
        int top = PageTop(i);
        auto length = static_cast<int>(std::strlen(pages[i].name));
        TextOutA(dc, kMargin, top, pages[i].name, length);
        SIZE text{};
        GetTextExtentPoint32A(dc, pages[i].name, length, &text);
        // The divider starts 6 pixels after the bold name and runs to the band's right edge, 7 to
        // 9 pixels below the label's top.
        RECT line{kMargin + text.cx + 6, top + 7, kMargin + kPageWidth, top + 9};
        DrawEdge(dc, &line, EDGE_ETCHED, BF_TOP);
    }
    // The old font is put back before the bold one is deleted.
    SelectObject(dc, old);
    DeleteObject(bold);
    EndPaint(window, &ps);
}

// A menu bar of the program's kind: popups with mnemonics, shortcut texts, separators and
// grayed items. View opens the gallery's other windows; Exit closes it.
HMENU MakeGalleryMenu() {
    // OnCommand acts only on kCmExit and the View commands. Every other numbered item just sets
    // g_record.lastCommand.
    HMENU file = CreatePopupMenu();
    AppendMenuA(file, MF_STRING, 30002, "&Check For Mail...");
    AppendMenuA(file, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(file, MF_STRING, 30001, "&Preferences...");
    AppendMenuA(file, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(file, MF_STRING, kCmExit, "E&xit\tAlt+F4");
    HMENU view = CreatePopupMenu();
    AppendMenuA(view, MF_STRING, kCmShowControls, "&Standard Controls...");
    AppendMenuA(view, MF_STRING, kCmShowCustomControls, "&Custom Controls...");
    AppendMenuA(view, MF_STRING, kCmShowCustomControlsGray, "Custom Controls on &Grey...");
    AppendMenuA(view, MF_STRING, kCmShowOwnerDrawList, "&Owner-Drawn List...");
    AppendMenuA(view, MF_STRING, kCmShowMessageBox, "&Message Box...");
    HMENU edit = CreatePopupMenu();
    AppendMenuA(edit, MF_STRING, 24322, "&Add Mailbox\tIns");
    AppendMenuA(edit, MF_STRING | MF_GRAYED, 24323, "&Edit Mailbox\tF3");
    AppendMenuA(edit, MF_STRING | MF_GRAYED, 24325, "&Delete Mailbox\tDel");
    HMENU help = CreatePopupMenu();
    AppendMenuA(help, MF_STRING | MF_GRAYED, 2001, "&Contents");
    AppendMenuA(help, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(help, MF_STRING, 2009, "&About...");
    HMENU bar = CreateMenu();
    AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), "&File");
    AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(view), "&View");
    AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(edit), "&Edit");
    AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(help), "&Help");
    return bar;
}

// The modeless windows the View menu opens.
struct GalleryWindow {
    UINT command;
    const char* caption;
    HWND (*open)(HWND owner);
};

// Linear lookup in a static table. It returns null for commands that open no modeless window, such
// as Exit and the message box.
const GalleryWindow* WindowOfCommand(UINT command) {
    static const GalleryWindow windows[] = {
        {kCmShowControls, kControlsCaption, OpenControlsDialog},
        {kCmShowCustomControls, kCustomControlsCaption,
         [](HWND owner) { return OpenCustomControlsDialog(owner, false); }},
        {kCmShowCustomControlsGray, kCustomControlsGrayCaption,
         [](HWND owner) { return OpenCustomControlsDialog(owner, true); }},
        {kCmShowOwnerDrawList, kOwnerDrawCaption, OpenOwnerDrawList},
    };
    for (const GalleryWindow& w : windows) {
        if (w.command == command) {
            return &w;
        }
    }
    return nullptr;
}

// MessageBoxA is modal and runs its own loop until it is answered, so OnCommand does not return
// until then.
void ShowGalleryMessageBox(HWND owner) {
    MessageBoxA(owner,
                "Three mailboxes have not been checked for an hour.\n\n"
                "Check them now? The other mailboxes keep their own schedule.",
                kMessageBoxCaption, MB_YESNO | MB_ICONQUESTION);
}

void OnCommand(HWND window, UINT id, WORD code, HWND control) {
    // A non-null control means a child's notification, not a menu command. Only the push button's
    // click is acted on, and no notification changes lastCommand.
    if (control) {
        if (id == kPressButtonId && code == BN_CLICKED) {
            char text[40];
            ++g_record.presses;
            // The count takes a plural s after the first press: 1 gives "Pressed 1 time", 2 gives
            // "Pressed 2 times".
            std::snprintf(text, sizeof text, "Pressed %d time%s", g_record.presses,
                          g_record.presses == 1 ? "" : "s");  // bounded by text
            SetDlgItemTextA(window, kPressCountId, text);
        }
        return;
    }
    g_record.lastCommand = id;
    if (id == kCmExit) {
        DestroyWindow(window);
    } else if (id == kCmShowMessageBox) {
        ShowGalleryMessageBox(window);
    } else if (const GalleryWindow* opened = WindowOfCommand(id)) {
        // The window is found by its caption, so the captions must differ. Choosing the command
        // again activates the open window instead of making a second one.
        if (HWND open = FindWindowA(nullptr, opened->caption)) {
            SetActiveWindow(open);  // one of each
        } else if (HWND made = opened->open(window)) {
            // Drops the handles of dialogs closed by their own buttons, so the list only grows
            // with windows that are open.
            std::erase_if(g_dialogs, [](HWND w) { return !IsWindow(w); });
            g_dialogs.push_back(made);
        }
    }
}

// What the controls show now, kept for reading after the window has gone.
void Record(HWND window) {
    // Edit text longer than 255 characters is cut short to fit the buffer.
    char text[256];
    GetDlgItemTextA(window, kNameEditId, text, sizeof text);
    g_record.nameText = text;
    g_record.checked = IsDlgButtonChecked(window, kCheckBoxId) == BST_CHECKED;
    g_record.listTop =
        static_cast<int>(SendDlgItemMessageA(window, kLinesListId, LB_GETTOPINDEX, 0, 0));
}

LRESULT FrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE: {
            // The instance is the one given to CreateWindowExA in MakeGalleryWindow, and it is
            // passed on to every page.
            auto* create = reinterpret_cast<CREATESTRUCTA*>(lParam);
            const auto& pages = GalleryPages();
            for (size_t i = 0; i < pages.size(); ++i) {
                // Each band starts below its label and is kPageWidth wide.
                int top = PageTop(i) + kLabelHeight;
                pages[i].make(window,
                              RECT{kMargin, top, kMargin + kPageWidth, top + pages[i].height},
                              create->hInstance);
            }
            return 0;
        }
        case WM_PAINT:
            PaintLabels(window);
            return 0;
        case WM_COMMAND:
            OnCommand(window, LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam));
            return 0;
        case WM_DESTROY:
            // Read while the child controls still exist. g_frame is then cleared, so
            // ReadGalleryRecord returns this copy.
            Record(window);
            g_frame = nullptr;
            // Ends the GetMessageA loop that runs the gallery.
            PostQuitMessage(0);
            return 0;
        default:
            return DefWindowProcA(window, message, wParam, lParam);
    }
}

}  // namespace

HWND MakeGalleryWindow(HINSTANCE instance) {
    // Clearing here lets a second gallery in the same process start from a zero record.
    g_record = {};
    g_dialogs.clear();
    RegisterGalleryResources();
    RegisterGalleryClasses(instance);
    RegisterControlsDialog(instance);
    RegisterCustomControlsDialogs();
    RegisterOwnerDrawList();
    WNDCLASSA wc{};
    wc.lpfnWndProc = FrameProc;
    wc.hInstance = instance;
    // The icon comes from resources registered by RegisterGalleryResources above, so that call
    // must come first.
    wc.hIcon = LoadIconA(instance, MAKEINTRESOURCEA(kGalleryIconId));
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    // The system-colour convention: colour index + 1 stands for that colour's brush.
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<ULONG_PTR>(COLOR_3DFACE + 1));
    wc.lpszClassName = kFrameClass;
    RegisterClassA(&wc);
    constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    // The client size needed for every band; AdjustWindowRect with TRUE adds the frame, caption
    // and menu bar.
    RECT r{0, 0, kPageWidth + 2 * kMargin, PageTop(GalleryPages().size())};
    AdjustWindowRect(&r, kStyle, TRUE);
    g_frame = CreateWindowExA(0, kFrameClass, kGalleryCaption, kStyle, 40, 40, r.right - r.left,
                              r.bottom - r.top, nullptr, MakeGalleryMenu(), instance, nullptr);
    if (g_frame) {
        ShowWindow(g_frame, SW_SHOW);
        UpdateWindow(g_frame);
    }
    return g_frame;
}

bool IsGalleryDialogMessage(MSG* message) {
    // GA_ROOT maps a message for any control to its top-level window. Only windows listed in
    // g_dialogs go to IsDialogMessageA; the frame's own messages stay with the loop.
    HWND top = GetAncestor(message->hwnd, GA_ROOT);
    return std::find(g_dialogs.begin(), g_dialogs.end(), top) != g_dialogs.end() &&
           IsDialogMessageA(top, message);
}

const GalleryRecord& ReadGalleryRecord() {
    // Refreshes from the live controls only while the frame exists; otherwise it returns the copy
    // taken on WM_DESTROY.
    if (g_frame) {
        Record(g_frame);
    }
    return g_record;
}
