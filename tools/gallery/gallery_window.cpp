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
    AdjustWindowRect(&r, kStyle, FALSE);
    HWND window = CreateWindowExA(0, kFrameClass, kGalleryCaption, kStyle, 40, 40, r.right - r.left,
                                  r.bottom - r.top, nullptr, nullptr, instance, nullptr);
    if (window) {
        ShowWindow(window, SW_SHOW);
        UpdateWindow(window);
    }
    return window;
}
