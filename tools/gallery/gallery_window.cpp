#include "tools/gallery/gallery_window.h"

#include <cstring>

#include "platform/gdi/gdi.h"
#include "platform/user/user.h"
#include "tools/gallery/gallery_pages.h"

namespace {

constexpr const char* kFrameClass = "BoxpeekGallery";
constexpr int kMargin = 8;
constexpr int kLabelHeight = 16;
constexpr int kPageWidth = 360;
constexpr int kPageHeight = 80;

int PageTop(size_t index) {
    return kMargin + static_cast<int>(index) * (kLabelHeight + kPageHeight + kMargin);
}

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
        TextOutA(dc, kMargin, PageTop(i), pages[i].name,
                 static_cast<int>(std::strlen(pages[i].name)));
    }
    SelectObject(dc, old);
    DeleteObject(bold);
    EndPaint(window, &ps);
}

// A menu bar of the program's kind: popups with mnemonics, shortcut texts, separators and
// grayed items. Exit is the one command the gallery answers.
constexpr UINT kExit = 24310;

HMENU MakeGalleryMenu() {
    HMENU file = CreatePopupMenu();
    AppendMenuA(file, MF_STRING, 30002, "&Check For Mail...");
    AppendMenuA(file, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(file, MF_STRING, 30001, "&Preferences...");
    AppendMenuA(file, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(file, MF_STRING, kExit, "E&xit\tAlt+F4");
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
    AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(edit), "&Edit");
    AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(help), "&Help");
    return bar;
}

LRESULT FrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE: {
            auto* create = reinterpret_cast<CREATESTRUCTA*>(lParam);
            const auto& pages = GalleryPages();
            for (size_t i = 0; i < pages.size(); ++i) {
                int top = PageTop(i) + kLabelHeight;
                pages[i].make(window, RECT{kMargin, top, kMargin + kPageWidth, top + kPageHeight},
                              create->hInstance);
            }
            return 0;
        }
        case WM_PAINT:
            PaintLabels(window);
            return 0;
        case WM_COMMAND:
            if (LOWORD(wParam) == kExit) {
                DestroyWindow(window);
            }
            return 0;
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        default:
            return DefWindowProcA(window, message, wParam, lParam);
    }
}

}  // namespace

HWND MakeGalleryWindow(HINSTANCE instance) {
    RegisterGalleryClasses(instance);
    WNDCLASSA wc{};
    wc.lpfnWndProc = FrameProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<ULONG_PTR>(COLOR_3DFACE + 1));
    wc.lpszClassName = kFrameClass;
    RegisterClassA(&wc);
    constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    RECT r{0, 0, kPageWidth + 2 * kMargin, PageTop(GalleryPages().size())};
    AdjustWindowRect(&r, kStyle, TRUE);
    HWND window = CreateWindowExA(0, kFrameClass, kGalleryCaption, kStyle, 40, 40, r.right - r.left,
                                  r.bottom - r.top, nullptr, MakeGalleryMenu(), instance, nullptr);
    if (window) {
        ShowWindow(window, SW_SHOW);
        UpdateWindow(window);
    }
    return window;
}
