/*
 * Turns the window layer's styles, owner, caption and icon into the X properties a window manager
 * reads. TraitsOfStyle and TraitsOf first reduce a window's styles to a WindowTraits.
 * SetManagerHints then writes the size hints, Motif hints, EWMH window type, transient owner and
 * starting "above" state from those traits. SetClassAndProtocols, SetTitle and SetIcon write the
 * remaining properties, and AskAboveState changes the above state of a shown window through the
 * connection. Each setter replaces its property whole, so calling it again after a style change
 * leaves none of the old values behind.
 */
#include "platform/display/x11/x11_window_hints.h"

#include <unistd.h>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/display/x11/code_page.h"
#include "platform/user/icon.h"
#include "platform/user/user.h"

namespace x11 {

namespace {

// The Motif hints' fields, as window managers read them.
constexpr long kMotifFunctions = 1;
constexpr long kMotifDecorations = 2;
// Bits of the functions word (hints[1]).
constexpr long kFunctionResize = 2;
constexpr long kFunctionMove = 4;
constexpr long kFunctionMinimize = 8;
constexpr long kFunctionMaximize = 16;
constexpr long kFunctionClose = 32;
// Bits of the decorations word (hints[2]).
constexpr long kDecorBorder = 2;
constexpr long kDecorResizeHandle = 4;
constexpr long kDecorTitle = 8;
constexpr long kDecorMenu = 16;
constexpr long kDecorMinimize = 32;
constexpr long kDecorMaximize = 64;

// The action values of a _NET_WM_STATE request; AskAboveState passes one of them.
constexpr long kNetWmStateRemove = 0;
constexpr long kNetWmStateAdd = 1;

// Five longs in the Motif order: flags, functions, decorations, input mode, status. Flags 1|2 = 3
// says that both the functions and the decorations words count.
void SetMotifHints(Connection& x, ::Window window, const WindowTraits& t) {
    long hints[5] = {kMotifFunctions | kMotifDecorations, 0, 0, 0, 0};
    // For WS_THICKFRAME|WS_MINIMIZEBOX without WS_SYSMENU, functions = 4|32|2|8 = 46 and
    // decorations = 2|8|4|32 = 46.
    if (t.decorated) {
        bool sizable = (t.style & WS_THICKFRAME) != 0;
        hints[1] = kFunctionMove | kFunctionClose | (sizable ? kFunctionResize : 0) |
                   ((t.style & WS_MINIMIZEBOX) ? kFunctionMinimize : 0) |
                   ((t.style & WS_MAXIMIZEBOX) ? kFunctionMaximize : 0);
        hints[2] = kDecorBorder | kDecorTitle | ((t.style & WS_SYSMENU) ? kDecorMenu : 0) |
                   (sizable ? kDecorResizeHandle : 0) |
                   ((t.style & WS_MINIMIZEBOX) ? kDecorMinimize : 0) |
                   ((t.style & WS_MAXIMIZEBOX) ? kDecorMaximize : 0);
    } else {
        // Decorations stay 0, so the manager draws no frame, but moving and closing stay allowed
        // (functions 36).
        hints[1] = kFunctionMove | kFunctionClose;  // no decorations at all
    }
    XChangeProperty(x.X(), window, x.Names().motifWmHints, x.Names().motifWmHints, 32,
                    PropModeReplace, reinterpret_cast<unsigned char*>(hints), 5);
}

void SetSizeHints(Connection& x, ::Window window, const WindowTraits& t, SIZE client) {
    XSizeHints* hints = XAllocSizeHints();
    if (!hints) {
        return;
    }
    // The program places its windows itself; the position is the frame's top-left corner.
    hints->flags = USPosition | PPosition | PWinGravity;
    hints->win_gravity = NorthWestGravity;
    // A window without WS_THICKFRAME gets min = max = its client size, which keeps the manager
    // from resizing it. A sizable window gets no limits at all, because XSetWMNormalHints replaces
    // any earlier ones.
    if (!(t.style & WS_THICKFRAME)) {
        // Dialogs and message boxes keep the size they were made at.
        hints->flags |= PMinSize | PMaxSize;
        hints->min_width = hints->max_width = static_cast<int>(client.cx);
        hints->min_height = hints->max_height = static_cast<int>(client.cy);
    }
    XSetWMNormalHints(x.X(), window, hints);
    XFree(hints);
}

// The order of the tests decides ties. An owned window without a caption becomes a splash and not
// a dialog, because the decorated test comes first.
void SetWindowType(Connection& x, ::Window window, const WindowTraits& t) {
    const Atoms& a = x.Names();
    Atom type = a.netWmWindowTypeNormal;
    if (t.overrideRedirect) {
        type = a.netWmWindowTypePopupMenu;
    } else if (!t.decorated) {
        type = a.netWmWindowTypeSplash;
    } else if (t.owner) {
        type = a.netWmWindowTypeDialog;
    }
    XChangeProperty(x.X(), window, a.netWmWindowType, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(&type), 1);
}

// The icon's picture at one size, scaled as DrawIconEx scales it: EWMH wants straight-alpha
// ARGB, which is what the layer keeps, so the pixels go over as they are.
void AppendIconPicture(std::vector<long>& data, HICON icon, int size) {
    // The data is width, height, then size*size pixels. A missing or empty picture still appends
    // size*size zero pixels, which are fully transparent, so the two entries keep their layout.
    const CursorImage* picture = IconPicture(icon, size);
    data.push_back(size);
    data.push_back(size);
    for (int row = 0; row < size; ++row) {
        for (int col = 0; col < size; ++col) {
            std::uint32_t argb = 0;
            if (picture && picture->width > 0 && picture->height > 0) {
                // Nearest source pixel: with a 48-pixel picture at size 32, row 31 reads source
                // row 31*48/32 = 46.
                int sourceRow = row * picture->height / size;
                int sourceCol = col * picture->width / size;
                argb = picture->pixels[static_cast<size_t>(sourceRow) * picture->width +
                                       static_cast<size_t>(sourceCol)];
            }
            // Stored as long because Xlib takes format-32 data as an array of long, whatever the
            // width of long.
            data.push_back(static_cast<long>(argb));
        }
    }
}

// The icon the window returns for WM_GETICON with which, or else its class's icon at classIndex.
HICON IconOf(HWND window, WPARAM which, int classIndex) {
    auto icon = reinterpret_cast<HICON>(SendMessageA(window, WM_GETICON, which, 0));
    return icon ? icon : reinterpret_cast<HICON>(GetClassLongPtrA(window, classIndex));
}

}  // namespace

WindowTraits TraitsOfStyle(DWORD style, DWORD exStyle) {
    WindowTraits t;
    t.style = style;
    t.exStyle = exStyle;
    // WS_CAPTION is two bits; a style holding only WS_BORDER does not count as captioned.
    bool caption = (style & WS_CAPTION) == WS_CAPTION;
    // Example: WS_POPUP with WS_EX_NOACTIVATE and no caption gives overrideRedirect true and
    // decorated false. The owner stays null here; TraitsOf fills it in.
    t.overrideRedirect = (style & WS_POPUP) && !caption && (exStyle & WS_EX_NOACTIVATE);
    t.decorated = caption && !t.overrideRedirect;
    t.topmost = (exStyle & WS_EX_TOPMOST) != 0;
    return t;
}

WindowTraits TraitsOf(HWND window) {
    WindowTraits t = TraitsOfStyle(static_cast<DWORD>(GetWindowLongA(window, GWL_STYLE)),
                                   static_cast<DWORD>(GetWindowLongA(window, GWL_EXSTYLE)));
    t.owner = GetWindow(window, GW_OWNER);
    return t;
}

void SetManagerHints(Connection& x, ::Window window, const WindowTraits& t, SIZE client,
                     ::Window owner) {
    SetSizeHints(x, window, t, client);
    SetMotifHints(x, window, t);
    SetWindowType(x, window, t);
    // With owner 0, WM_TRANSIENT_FOR is deleted, so a window that has lost its owner no longer
    // stays tied to the old one.
    if (owner) {
        XSetTransientForHint(x.X(), window, owner);
    } else {
        XDeleteProperty(x.X(), window, XA_WM_TRANSIENT_FOR);
    }
    // Read by the window manager when the window is shown; AskAboveState changes it later.
    Atom above = x.Names().netWmStateAbove;
    // When the window is not topmost, zero items are written, which replaces _NET_WM_STATE with an
    // empty list.
    XChangeProperty(x.X(), window, x.Names().netWmState, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(&above), t.topmost ? 1 : 0);
}

void SetClassAndProtocols(Connection& x, ::Window window) {
    // A writable array, because XClassHint holds non-const char pointers.
    char name[] = "boxpeek";
    XClassHint classHint{name, name};
    XSetClassHint(x.X(), window, &classHint);
    // WM_DELETE_WINDOW is the only protocol, so the manager's close request arrives as a message
    // to the program.
    Atom protocols[] = {x.Names().wmDeleteWindow};
    XSetWMProtocols(x.X(), window, protocols, 1);
    XWMHints* hints = XAllocWMHints();
    if (hints) {
        // The input hint asks the manager to give the window keyboard focus, and the window starts
        // in the normal state, not iconic.
        hints->flags = InputHint | StateHint;
        hints->input = True;
        hints->initial_state = NormalState;
        XSetWMHints(x.X(), window, hints);
        XFree(hints);
    }
    long pid = static_cast<long>(getpid());
    XChangeProperty(x.X(), window, x.Names().netWmPid, XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(&pid), 1);
}

void SetTitle(Connection& x, ::Window window, const char* title) {
    // A null title is written as an empty one. UTF-8 goes in _NET_WM_NAME and Latin-1 in WM_NAME,
    // for managers that read either.
    std::string text = title ? title : "";
    std::string utf8 = Utf8FromCodePage(text);
    std::string latin1 = Latin1FromCodePage(text);
    XChangeProperty(x.X(), window, x.Names().netWmName, x.Names().utf8String, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(utf8.data()),
                    static_cast<int>(utf8.size()));
    XChangeProperty(x.X(), window, XA_WM_NAME, XA_STRING, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(latin1.data()),
                    static_cast<int>(latin1.size()));
}

void SetIcon(Connection& x, ::Window window, HWND layerWindow) {
    HICON big = IconOf(layerWindow, ICON_BIG, GCLP_HICON);
    HICON small = IconOf(layerWindow, ICON_SMALL, GCLP_HICONSM);
    if (!big && !small) {
        XDeleteProperty(x.X(), window, x.Names().netWmIcon);
        return;
    }
    std::vector<long> data;
    AppendIconPicture(data, big ? big : small, 32);
    AppendIconPicture(data, small ? small : big, 16);
    XChangeProperty(x.X(), window, x.Names().netWmIcon, XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(data.data()), static_cast<int>(data.size()));
}

void AskAboveState(Connection& x, ::Window window, bool above) {
    x.AskWindowManager(window, x.Names().netWmState, above ? kNetWmStateAdd : kNetWmStateRemove,
                       static_cast<long>(x.Names().netWmStateAbove));
}

}  // namespace x11
