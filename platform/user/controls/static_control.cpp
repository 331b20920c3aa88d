/*
 * Handles the STATIC window messages and registers the class. Each message first goes to
 * CommonControlMessage with the control's font; what that leaves is handled here, and anything
 * else goes on to DefWindowProcA. At creation, icon and bitmap statics load the picture their text
 * names and pass an empty name on, so their window text stays empty. The picture handle and its
 * type live in StaticState. STM_SETICON and STM_SETIMAGE replace them, and a get returns the
 * handle only when the asked type matches the stored one.
 */
#include "platform/user/controls/static_control.h"

#include <cstdlib>

#include "platform/resources/load_bitmap.h"
#include "platform/user/controls/control_state.h"
#include "platform/user/controls/control_support.h"
#include "platform/user/controls/static_paint.h"
#include "platform/user/controls/static_styles.h"
#include "platform/user/cursor.h"
#include "platform/user/icon.h"
#include "platform/user/message_loop.h"
#include "platform/user/paint.h"
#include "platform/user/window.h"
#include "platform/user/window_messages.h"

namespace {

// A picture static names its picture in its text: a resource name, or "#" and a number.
void LoadNamedPicture(StaticState& s, const CREATESTRUCTA& create) {
    LPCSTR name = create.lpszName;
    // A null or empty name loads nothing. An integer resource id is used as it is.
    if (!name || (!IS_INTRESOURCE(name) && name[0] == '\0')) {
        return;
    }
    if (!IS_INTRESOURCE(name) && name[0] == '#') {
        // A "#" followed by digits becomes an integer id, so "#12" names resource 12.
        name = MAKEINTRESOURCEA(static_cast<WORD>(std::atoi(name + 1)));
    }
    // A kind other than an icon or a bitmap keeps no picture.
    DWORD kind = create.style & SS_TYPEMASK;
    if (kind == SS_ICON) {
        s.image = reinterpret_cast<LPARAM>(LoadIconA(create.hInstance, name));
        s.imageType = IMAGE_ICON;
    } else if (kind == SS_BITMAP) {
        s.image = reinterpret_cast<LPARAM>(LoadBitmapA(create.hInstance, name));
        s.imageType = IMAGE_BITMAP;
    }
}

LRESULT SetImage(HWND window, StaticState& s, WPARAM type, LPARAM image) {
    // The previous handle is returned only when it had the same type, so setting a bitmap over an
    // icon returns 0.
    LPARAM previous = s.imageType == type ? s.image : 0;
    s.image = image;
    s.imageType = type;
    // The control is repainted so that the new picture shows.
    Repaint(window);
    return previous;
}

// A picture static's text names its picture, which is no caption: it stays out of the window
// text.
LRESULT Created(HWND window, StaticState& s, WPARAM wParam, const CREATESTRUCTA* create) {
    DWORD kind = create ? create->style & SS_TYPEMASK : 0;
    if (kind != SS_ICON && kind != SS_BITMAP) {
        // A static that is not a picture passes its create data on unchanged, so its text becomes
        // the window text. A null create data also goes straight through.
        return DefWindowProcA(window, WM_NCCREATE, wParam, reinterpret_cast<LPARAM>(create));
    }
    LoadNamedPicture(s, *create);
    // A copy is changed, so the caller's CREATESTRUCTA keeps its name.
    CREATESTRUCTA unnamed = *create;
    unnamed.lpszName = "";
    return DefWindowProcA(window, WM_NCCREATE, wParam, reinterpret_cast<LPARAM>(&unnamed));
}

LRESULT StaticWindowMessage(HWND window, StaticState& s, UINT message, WPARAM wParam,
                            LPARAM lParam) {
    if (auto answer = CommonControlMessage(window, s.font, message, wParam, lParam)) {
        return *answer;
    }
    switch (message) {
        case WM_NCCREATE:
            return Created(window, s, wParam, reinterpret_cast<const CREATESTRUCTA*>(lParam));
        case WM_NCHITTEST:
            // Without SS_NOTIFY the hit test answers HTTRANSPARENT, so the mouse passes through to
            // the window beneath.
            if (!(StyleOf(window) & SS_NOTIFY)) {
                return HTTRANSPARENT;
            }
            return DefWindowProcA(window, message, wParam, lParam);
        case WM_LBUTTONDOWN:
            NotifyParent(window, STN_CLICKED);
            return 0;
        case WM_LBUTTONDBLCLK:
            NotifyParent(window, STN_DBLCLK);
            return 0;
        case WM_PAINT:
            PaintControl(window, s, PaintStatic);
            return 0;
        case WM_GETDLGCODE:
            return DLGC_STATIC;
        case STM_SETICON:
            // STM_SETICON carries the icon in wParam, while STM_SETIMAGE carries the type in
            // wParam and the handle in lParam.
            return SetImage(window, s, IMAGE_ICON, static_cast<LPARAM>(wParam));
        case STM_GETICON:
            return s.imageType == IMAGE_ICON ? s.image : 0;
        case STM_SETIMAGE:
            return SetImage(window, s, wParam, lParam);
        case STM_GETIMAGE:
            // The type asked for in wParam must match the stored type, or the answer is 0.
            return s.imageType == wParam ? s.image : 0;
        default:
            return DefWindowProcA(window, message, wParam, lParam);
    }
}

}  // namespace

void RegisterStaticClass() {
    // The class is registered under "Static" with the arrow as its class cursor, which
    // DefWindowProcA shows over the client area.
    RegisterControlClass("Static", ControlProc<StaticState, StaticWindowMessage>, IDC_ARROW);
}
