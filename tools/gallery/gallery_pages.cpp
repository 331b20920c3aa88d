#include "tools/gallery/gallery_pages.h"

#include <cstring>

#include "platform/display/display_driver.h"
#include "platform/gdi/gdi.h"
#include "platform/user/draw_edge.h"
#include "platform/user/user.h"
#include "tools/gallery/framework_page.h"

namespace {

constexpr const char* kSamplesClass = "GallerySamples";
constexpr const char* kPadClass = "GalleryTypingPad";

PadRecord g_pad;

HFONT SansSerif(int height, int weight = FW_NORMAL) {
    LOGFONTA font{};
    font.lfHeight = height;
    font.lfWeight = weight;
    std::strcpy(font.lfFaceName, "MS Sans Serif");
    return CreateFontIndirectA(&font);
}

// Text in the dialog font, raised and sunken faces, a focus rectangle and greyed text: the
// pieces every control is drawn from.
void PaintSamples(HWND window, HDC dc) {
    RECT client;
    GetClientRect(window, &client);
    FillRect(dc, &client, GetSysColorBrush(COLOR_3DFACE));
    HFONT font = SansSerif(-11);
    HFONT old = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    TextOutA(dc, 8, 8, "MS Sans Serif, 8 points: The quick brown fox", 44);
    SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    TextOutA(dc, 8, 26, "Greyed text of a disabled control", 34);
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));

    RECT raised{8, 48, 108, 72};
    DrawEdge(dc, &raised, EDGE_RAISED, BF_RECT | BF_SOFT | BF_ADJUST);
    DrawTextA(dc, "Raised", -1, &raised, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    RECT focus = raised;
    InflateRect(&focus, -2, -2);
    DrawFocusRect(dc, &focus);

    RECT sunken{120, 48, 240, 72};
    DrawEdge(dc, &sunken, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
    FillRect(dc, &sunken, GetSysColorBrush(COLOR_WINDOW));
    DrawTextA(dc, "Sunken", -1, &sunken, DT_CENTER | DT_VCENTER | DT_SINGLELINE);

    RECT selected{252, 48, 352, 72};
    FillRect(dc, &selected, GetSysColorBrush(COLOR_HIGHLIGHT));
    SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
    DrawTextA(dc, "Selected", -1, &selected, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    SelectObject(dc, old);
    DeleteObject(font);
}

LRESULT SamplesProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(window, &ps);
        PaintSamples(window, dc);
        EndPaint(window, &ps);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

// A sunken white field that shows what is typed into it; Ctrl+V pastes, Backspace erases.
void PaintPad(HWND window, HDC dc) {
    RECT r;
    GetClientRect(window, &r);
    DrawEdge(dc, &r, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
    FillRect(dc, &r, GetSysColorBrush(COLOR_WINDOW));
    HFONT font = SansSerif(-11);
    HFONT old = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    InflateRect(&r, -3, -2);
    const std::string shown = g_pad.text.empty() ? "Type here" : g_pad.text;
    if (g_pad.text.empty()) {
        SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    }
    DrawTextA(dc, shown.c_str(), -1, &r, DT_LEFT | DT_TOP | DT_WORDBREAK | DT_NOPREFIX);
    SelectObject(dc, old);
    DeleteObject(font);
    if (GetFocus() == window) {
        InflateRect(&r, 1, 1);
        DrawFocusRect(dc, &r);
    }
}

LRESULT PadProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(window, &ps);
            PaintPad(window, dc);
            EndPaint(window, &ps);
            return 0;
        }
        case WM_LBUTTONDOWN:
            ++g_pad.clicks;
            SetFocus(window);
            return 0;
        case WM_LBUTTONDBLCLK:
            ++g_pad.doubleClicks;
            return 0;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            InvalidateRect(window, nullptr, TRUE);
            return 0;
        case WM_CHAR: {
            auto c = static_cast<char>(wParam);
            if (c == 0x16) {  // Ctrl+V
                g_pad.text += Display().ClipboardText();
            } else if (c == '\b') {
                if (!g_pad.text.empty()) {
                    g_pad.text.pop_back();
                }
            } else if (static_cast<unsigned char>(c) >= 0x20) {
                g_pad.text += c;
            }
            InvalidateRect(window, nullptr, TRUE);
            return 0;
        }
        default:
            return DefWindowProcA(window, message, wParam, lParam);
    }
}

void MakeSamples(HWND parent, const RECT& area, HINSTANCE instance) {
    CreateWindowExA(0, kSamplesClass, "", WS_CHILD | WS_VISIBLE, area.left, area.top,
                    area.right - area.left, area.bottom - area.top, parent, nullptr, instance,
                    nullptr);
}

void MakePad(HWND parent, const RECT& area, HINSTANCE instance) {
    HWND pad =
        CreateWindowExA(0, kPadClass, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, area.left, area.top,
                        area.right - area.left, area.bottom - area.top, parent,
                        reinterpret_cast<HMENU>(static_cast<LONG_PTR>(100)), instance, nullptr);
    SetFocus(pad);
}

}  // namespace

const std::vector<GalleryPage>& GalleryPages() {
    static const std::vector<GalleryPage> pages = {
        {"Drawing", MakeSamples},
        {"Typing", MakePad},
        {"Framework", MakeFrameworkPage},
    };
    return pages;
}

void RegisterGalleryClasses(HINSTANCE instance) {
    struct Class {
        const char* name;
        WNDPROC proc;
        UINT style;
        HCURSOR cursor;
    };
    const Class classes[] = {
        {kSamplesClass, SamplesProc, 0, LoadCursorA(nullptr, IDC_ARROW)},
        {kPadClass, PadProc, CS_DBLCLKS, LoadCursorA(nullptr, IDC_IBEAM)},
    };
    RegisterFrameworkPageClass(instance);
    for (const Class& c : classes) {
        WNDCLASSA wc{};
        wc.style = c.style;
        wc.lpfnWndProc = c.proc;
        wc.hInstance = instance;
        wc.hCursor = c.cursor;
        wc.lpszClassName = c.name;
        RegisterClassA(&wc);
    }
}

const PadRecord& TypingPadRecord() {
    return g_pad;
}
