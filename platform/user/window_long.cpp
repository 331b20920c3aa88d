/*
 * Reads and writes a window's values by index. Non-negative indices are byte offsets into the
 * class's extra bytes, and the named GWL and GWLP indices select the built-in fields. The
 * pointer-sized functions do the main work. The 32-bit A functions read and write extra bytes
 * themselves at 4-byte width and forward the other indices, widening style values without sign
 * extension. Style changes go through ChangeStyle: the WM_STYLECHANGING handler may rewrite the
 * new value before it is stored, and WM_STYLECHANGED then reports it.
 */
#include <cstring>

#include "platform/user/internal/user_state.h"
#include "platform/user/message_loop.h"
#include "platform/user/window.h"
#include "platform/user/window_messages.h"

namespace {

// The class's per-window bytes, when [index, index + size) lies inside them.
BYTE* ExtraBytes(Window* w, int index, size_t size) {
    // The sum is taken in size_t, and a negative index is rejected before that. With 16 extra
    // bytes and an 8-byte read, index 8 passes (8 + 8 = 16) but index 9 returns null.
    if (index < 0 || static_cast<size_t>(index) + size > w->extraBytes.size()) {
        return nullptr;
    }
    return w->extraBytes.data() + index;
}

LONG_PTR ChangeStyle(HWND handle, int index, DWORD value) {
    Window* w = FindWindowObject(handle);
    // Any index other than GWL_STYLE selects exStyle; only the two style indices reach here.
    DWORD& field = index == GWL_STYLE ? w->style : w->exStyle;
    STYLESTRUCT change{field, value};
    auto wParam = static_cast<WPARAM>(static_cast<LONG_PTR>(index));
    // The handler may rewrite change.styleNew, and that edited value is the one stored.
    SendMessageA(handle, WM_STYLECHANGING, wParam, reinterpret_cast<LPARAM>(&change));
    if ((w = FindWindowObject(handle)) == nullptr) {
        return 0;
    }
    // The field is taken again from the pointer found after the message, not from the earlier one.
    DWORD& current = index == GWL_STYLE ? w->style : w->exStyle;
    DWORD old = current;
    current = change.styleNew;
    // styleOld reports the value actually replaced, which can differ from the one sent with
    // WM_STYLECHANGING.
    change.styleOld = old;
    SendMessageA(handle, WM_STYLECHANGED, wParam, reinterpret_cast<LPARAM>(&change));
    return static_cast<LONG_PTR>(old);
}

}  // namespace

LONG_PTR GetWindowLongPtrA(HWND handle, int index) {
    Window* w = FindWindowObject(handle);
    if (!w) {
        return 0;
    }
    switch (index) {
        case GWLP_WNDPROC:
            return reinterpret_cast<LONG_PTR>(w->proc);
        case GWLP_HINSTANCE:
            return reinterpret_cast<LONG_PTR>(w->instance);
        case GWLP_HWNDPARENT:
            // A top-level window reports its owner here, and a child window reports its parent.
            return reinterpret_cast<LONG_PTR>(w->IsTopLevel() ? w->owner : w->parent->handle);
        case GWLP_ID:
            return w->id;
        case GWL_STYLE:
            return static_cast<LONG_PTR>(w->style);
        case GWL_EXSTYLE:
            return static_cast<LONG_PTR>(w->exStyle);
        case GWLP_USERDATA:
            return w->userData;
        default:
            break;
    }
    // An unknown index, or an offset outside the extra bytes, reads as 0.
    LONG_PTR value = 0;
    if (BYTE* bytes = ExtraBytes(w, index, sizeof value)) {
        std::memcpy(&value, bytes, sizeof value);
    }
    return value;
}

LONG_PTR SetWindowLongPtrA(HWND handle, int index, LONG_PTR value) {
    Window* w = FindWindowObject(handle);
    if (!w || w->IsDesktop()) {
        return 0;
    }
    // The old value is read before any change and returned for every index except the styles,
    // which return what ChangeStyle replaced.
    LONG_PTR old = GetWindowLongPtrA(handle, index);
    switch (index) {
        case GWLP_WNDPROC:
            // A null procedure leaves the current one in place but still returns it.
            if (value) {
                w->proc = reinterpret_cast<WNDPROC>(value);
            }
            return old;
        case GWLP_HINSTANCE:
            w->instance = reinterpret_cast<HINSTANCE>(value);
            return old;
        case GWLP_HWNDPARENT:
            // Only top-level windows take a new owner. It is the top-level ancestor of the given
            // window, so an owner is always top-level, and a handle that names no window clears
            // the owner. For child windows nothing changes.
            if (w->IsTopLevel()) {
                Window* owner = FindWindowObject(reinterpret_cast<HWND>(value));
                w->owner = owner ? owner->TopLevel()->handle : nullptr;
            }
            return old;
        case GWLP_ID:
            w->id = value;
            return old;
        case GWL_STYLE:
        case GWL_EXSTYLE:
            return ChangeStyle(handle, index, static_cast<DWORD>(value));
        case GWLP_USERDATA:
            w->userData = value;
            return old;
        default:
            break;
    }
    // An out-of-range offset writes nothing and returns 0.
    if (BYTE* bytes = ExtraBytes(w, index, sizeof value)) {
        std::memcpy(bytes, &value, sizeof value);
    }
    return old;
}

LONG GetWindowLongA(HWND handle, int index) {
    // Reading 4 bytes here keeps a LONG slot at the end of the extra bytes in range, even where an
    // 8-byte read would fail.
    if (index >= 0) {
        Window* w = FindWindowObject(handle);
        LONG value = 0;
        BYTE* bytes = w ? ExtraBytes(w, index, sizeof value) : nullptr;
        if (bytes) {
            std::memcpy(&value, bytes, sizeof value);
        }
        return value;
    }
    return static_cast<LONG>(GetWindowLongPtrA(handle, index));
}

LONG SetWindowLongA(HWND handle, int index, LONG value) {
    if (index == GWLP_WNDPROC || index == GWLP_HINSTANCE || index == GWLP_HWNDPARENT) {
        return 0;  // these hold pointers, which do not fit in 32 bits here
    }
    if (index >= 0) {
        Window* w = FindWindowObject(handle);
        LONG old = 0;
        BYTE* bytes = w ? ExtraBytes(w, index, sizeof value) : nullptr;
        if (bytes) {
            std::memcpy(&old, bytes, sizeof old);
            std::memcpy(bytes, &value, sizeof value);
        }
        return old;
    }
    // Going through DWORD keeps a style with its top bit set, such as 0x80000000, positive in the
    // wider type.
    LONG_PTR wide = (index == GWL_STYLE || index == GWL_EXSTYLE)
                        ? static_cast<LONG_PTR>(static_cast<DWORD>(value))
                        : static_cast<LONG_PTR>(value);
    return static_cast<LONG>(SetWindowLongPtrA(handle, index, wide));
}
