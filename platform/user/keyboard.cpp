// The keyboard state, the pointer position and what is under it.
#include <cstring>

#include "platform/user/input.h"
#include "platform/user/internal/hit_test.h"
#include "platform/user/internal/user_state.h"
#include "platform/user/internal/window_geometry.h"
#include "platform/user/rect_functions.h"

namespace {

constexpr UINT kDoubleClickMs = 500;

// Keys outside 0..255 read as 0. Bit 0x8000 means held and bit 1 means toggled, so a held key is
// negative as a SHORT; for example, held and toggled gives 0x8001.
SHORT StateOf(int key, bool withToggle) {
    if (key < 0 || key > 255) {
        return 0;
    }
    const KeyState& keys = User().keys;
    int value = (keys.Held(static_cast<BYTE>(key)) ? 0x8000 : 0) |
                (withToggle && keys.Toggled(static_cast<BYTE>(key)) ? 1 : 0);
    return static_cast<SHORT>(value);
}

}  // namespace

SHORT GetKeyState(int key) {
    return StateOf(key, true);
}

// Same recorded state as GetKeyState, minus the toggle bit; the held bit is not read separately.
SHORT GetAsyncKeyState(int key) {
    return StateOf(key, false);
}

BOOL GetKeyboardState(BYTE* state) {
    if (!state) {
        return FALSE;
    }
    // Copies exactly 256 bytes, one per virtual key, so the buffer must hold that many.
    std::memcpy(state, User().keys.Bytes(), 256);
    return TRUE;
}

BOOL SetKeyboardState(const BYTE* state) {
    if (!state) {
        return FALSE;
    }
    std::memcpy(User().keys.Bytes(), state, 256);
    return TRUE;
}

BOOL GetCursorPos(POINT* point) {
    if (!point) {
        return FALSE;
    }
    *point = User().cursorPos;
    return TRUE;
}

HWND WindowFromPoint(POINT point) {
    return HitTestScreen(point).window;
}

HWND ChildWindowFromPoint(HWND parent, POINT point) {
    Window* p = FindWindowObject(parent);
    if (!p) {
        return nullptr;
    }
    // The point is taken in the parent's client coordinates; a point outside the client gives
    // null.
    RECT client{0, 0, p->client.right - p->client.left, p->client.bottom - p->client.top};
    if (!PtInRect(&client, point)) {
        return nullptr;
    }
    // The first child in the children list whose rect holds the point wins; visibility is not
    // checked. With no such child the parent itself is returned.
    for (Window* child : p->children) {
        if (PtInRect(&child->rect, point)) {
            return child->handle;
        }
    }
    return p->handle;
}

UINT GetDoubleClickTime() {
    return kDoubleClickMs;
}
