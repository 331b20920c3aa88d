/*
 * Builds the gallery's pages. Each page is a table entry of name, band height and a function that
 * makes its child windows. The drawing page is one window of a class registered here and painted
 * with GDI. The controls page puts the standard controls straight on the parent, so their
 * notifications go to the parent's own window procedure. RegisterGalleryClasses has to run before
 * any page is made, because MakeSamples creates a window of kSamplesClass.
 */
#include "tools/gallery/gallery_pages.h"

#include <cstdio>
#include <cstring>

#include "platform/gdi/gdi.h"
#include "platform/user/controls/button_styles.h"
#include "platform/user/controls/edit_styles.h"
#include "platform/user/controls/listbox_styles.h"
#include "platform/user/controls/static_styles.h"
#include "platform/user/draw_edge.h"
#include "platform/user/user.h"
#include "tools/gallery/framework_page.h"
#include "tools/gallery/gallery_layout.h"

namespace {

// The class name that RegisterGalleryClasses registers and MakeSamples creates; both must use the
// same string.
constexpr const char* kSamplesClass = "GallerySamples";

// Returns a new font that the caller must delete. A negative height asks for that many pixels of
// character height, so -11 gives 11-pixel text.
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
    // Goes back to the normal text colour, so the raised and sunken labels are not drawn grey.
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));

    RECT raised{8, 48, 108, 72};
    // BF_ADJUST shrinks raised to the inside of the edge, so the label is centred in the face and
    // the focus rectangle sits 2 pixels inside it.
    DrawEdge(dc, &raised, EDGE_RAISED, BF_RECT | BF_SOFT | BF_ADJUST);
    DrawTextA(dc, "Raised", -1, &raised, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    RECT focus = raised;
    InflateRect(&focus, -2, -2);
    DrawFocusRect(dc, &focus);

    RECT sunken{120, 48, 240, 72};
    DrawEdge(dc, &sunken, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
    // This fill comes after the adjusted DrawEdge, so the window colour covers only the interior
    // and leaves the sunken edge showing.
    FillRect(dc, &sunken, GetSysColorBrush(COLOR_WINDOW));
    DrawTextA(dc, "Sunken", -1, &sunken, DT_CENTER | DT_VCENTER | DT_SINGLELINE);

    RECT selected{252, 48, 352, 72};
    FillRect(dc, &selected, GetSysColorBrush(COLOR_HIGHLIGHT));
    SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
    DrawTextA(dc, "Selected", -1, &selected, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    // The old font is put back before ours is deleted, so the DC never holds a deleted font.
    SelectObject(dc, old);
    DeleteObject(font);
}

// Only WM_PAINT is handled. The class has no background brush, so PaintSamples fills the whole
// client area itself.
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

// The child is created without an id and its handle is not kept, because nothing addresses it
// after it is made.
void MakeSamples(HWND parent, const RECT& area, HINSTANCE instance) {
    CreateWindowExA(0, kSamplesClass, "", WS_CHILD | WS_VISIBLE, area.left, area.top,
                    area.right - area.left, area.bottom - area.top, parent, nullptr, instance,
                    nullptr);
}

// The standard controls as a program places them on its own window: a labelled single-line
// edit, a push button that counts its presses, a check box, and a list with more lines than
// it shows. They are the frame's children, so their notifications reach the frame.
constexpr int kControlsPageHeight = 104;

// rect holds the width and height in right and bottom, not edge coordinates, because
// CreateWindowExA receives them as the size.
struct Control {
    const char* className;
    const char* text;
    int id;
    DWORD style;
    RECT rect;  // in the page, left/top/width/height
};

void MakeStandardControls(HWND parent, const RECT& area, HINSTANCE instance) {
    constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
    // The label's id is -1 because it is never looked up. The other ids must differ from every
    // other child of the parent.
    const Control controls[] = {
        {"STATIC", "&Name:", -1, kChild | SS_LEFT, {0, 4, 44, 16}},
        {"EDIT",
         "",
         kNameEditId,
         kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL,
         {48, 0, 164, 22}},
        {"BUTTON",
         "&Press Me",
         kPressButtonId,
         kChild | WS_TABSTOP | BS_PUSHBUTTON,
         {48, 34, 80, 24}},
        {"STATIC", "Pressed 0 times", kPressCountId, kChild | SS_LEFT, {136, 39, 80, 16}},
        {"BUTTON",
         "&Check me",
         kCheckBoxId,
         kChild | WS_TABSTOP | BS_AUTOCHECKBOX,
         {48, 68, 120, 18}},
        {"LISTBOX",
         "",
         kLinesListId,
         kChild | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY,
         {224, 0, 152, kControlsPageHeight}},
    };
    // The stock font is shared and never deleted. WM_SETFONT takes its handle as the wParam, and
    // FALSE skips an immediate redraw.
    auto font = static_cast<WPARAM>(reinterpret_cast<UINT_PTR>(GetStockObject(DEFAULT_GUI_FONT)));
    for (const Control& c : controls) {
        // Each position is offset by the band's top-left corner. For example, the edit goes at
        // area.left + 48, area.top + 0, and is 164 by 22.
        HWND control = CreateWindowExA(0, c.className, c.text, c.style, area.left + c.rect.left,
                                       area.top + c.rect.top, c.rect.right, c.rect.bottom, parent,
                                       reinterpret_cast<HMENU>(static_cast<LONG_PTR>(c.id)),
                                       instance, nullptr);
        SendMessageA(control, WM_SETFONT, font, FALSE);
    }
    // The list is found by its id on the parent, because it is the parent's child and not a child
    // of the page.
    HWND list = GetDlgItem(parent, kLinesListId);
    char line[40];
    for (int i = 1; i <= kLinesInList; ++i) {
        std::snprintf(line, sizeof line, "Line %d of the list", i);  // bounded by line
        SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line));
    }
    SetFocus(GetDlgItem(parent, kNameEditId));
}

}  // namespace

// The table is built once on the first call. Its order is the order in which the frame stacks the
// bands, and each height is the band's height in pixels below its label.
const std::vector<GalleryPage>& GalleryPages() {
    static const std::vector<GalleryPage> pages = {
        {"Drawing", 80, MakeSamples},
        {"Standard Controls", kControlsPageHeight, MakeStandardControls},
        {"Framework", 40, MakeFrameworkPage},
    };
    return pages;
}

// The framework page's class is registered first, then the drawing class. WNDCLASSA is zeroed, so
// the drawing class has no background brush and no icon.
void RegisterGalleryClasses(HINSTANCE instance) {
    RegisterFrameworkPageClass(instance);
    WNDCLASSA wc{};
    wc.lpfnWndProc = SamplesProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.lpszClassName = kSamplesClass;
    RegisterClassA(&wc);
}
