/*
 * Turns raw display events into queued input messages. RouteNextInput takes one event and lets
 * window-manager events go first. It then sends keys and characters to the focus window (or the
 * active one), and mouse events to the capture window or the window hit-tested under the pointer.
 * Routing only appends to User().input; User().keys changes for a routed message when
 * NoteInputTaken sees it leave the queue, while an event that reaches no window changes it at once
 * through NoteDropped.
 */
#include "platform/user/internal/input_messages.h"

#include <cstdlib>

#include "platform/display/display_driver.h"
#include "platform/user/input.h"
#include "platform/user/internal/activation.h"
#include "platform/user/internal/hit_test.h"
#include "platform/user/internal/user_state.h"
#include "platform/user/internal/window_geometry.h"
#include "platform/user/internal/window_manager_events.h"
#include "platform/user/system_metrics.h"
#include "platform/user/virtual_keys.h"
#include "platform/user/window_messages.h"
#include "platform/user/window_styles.h"

namespace {

// One button's virtual key and its three client messages; the non-client forms are derived from
// these through kNonClientOffset.
struct ButtonMessages {
    BYTE key;
    UINT down;
    UINT up;
    UINT doubleClick;
};

ButtonMessages MessagesFor(MouseButton button) {
    switch (button) {
        case MouseButton::Right:
            return {VK_RBUTTON, WM_RBUTTONDOWN, WM_RBUTTONUP, WM_RBUTTONDBLCLK};
        case MouseButton::Middle:
            return {VK_MBUTTON, WM_MBUTTONDOWN, WM_MBUTTONUP, WM_MBUTTONDBLCLK};
        case MouseButton::Left:
        default:
            return {VK_LBUTTON, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK};
    }
}

// The client message for the event: what WM_SETCURSOR and WM_MOUSEACTIVATE are told.
UINT ClientMessage(const InputEvent& e) {
    ButtonMessages b = MessagesFor(e.button);
    switch (e.kind) {
        case InputKind::ButtonDown:
            return b.down;
        case InputKind::ButtonUp:
            return b.up;
        default:
            return WM_MOUSEMOVE;
    }
}

// Non-client messages keep the client messages' order, 0x160 lower.
constexpr UINT kNonClientOffset = WM_MOUSEMOVE - WM_NCMOUSEMOVE;

LPARAM PackPoint(LONG x, LONG y) {
    return MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y));
}

// Whether this press makes a double-click with the last one: the same button on the same
// window, soon enough and close enough.
bool IsSecondClick(HWND target, UINT down, const InputEvent& e) {
    LastPress& last = User().lastPress;
    // The allowed distance is half the double-click box on each side of the first press: with
    // SM_CXDOUBLECLK at 4, x may differ by at most 2.
    bool second = last.valid && last.window == target && last.message == down &&
                  e.timeMs - last.timeMs <= GetDoubleClickTime() &&
                  std::abs(e.screen.x - last.screen.x) <= GetSystemMetrics(SM_CXDOUBLECLK) / 2 &&
                  std::abs(e.screen.y - last.screen.y) <= GetSystemMetrics(SM_CYDOUBLECLK) / 2;
    if (second) {
        last.valid = false;  // a third press starts again
    } else {
        last = LastPress{true, target, down, e.screen, e.timeMs};
    }
    return second;
}

// Works on a copy, so the wParam shows the buttons as they will be once this message is taken,
// without changing the shared state ahead of NoteInputTaken.
WPARAM MouseFlagsAfter(const InputEvent& e) {
    KeyState keys = User().keys;
    BYTE button = MessagesFor(e.button).key;
    if (e.kind == InputKind::ButtonDown) {
        keys.Press(button);
    } else if (e.kind == InputKind::ButtonUp) {
        keys.Release(button);
    }
    return keys.MouseKeyFlags();
}

// Input that reaches no window still changes what is held down.
void NoteDropped(const InputEvent& e) {
    // Done here because a dropped event never passes through NoteInputTaken.
    KeyState& keys = User().keys;
    if (e.kind == InputKind::ButtonDown) {
        keys.Press(MessagesFor(e.button).key);
    } else if (e.kind == InputKind::ButtonUp) {
        keys.Release(MessagesFor(e.button).key);
    } else if (e.kind == InputKind::KeyDown) {
        keys.Press(e.virtualKey);
    } else if (e.kind == InputKind::KeyUp) {
        keys.Release(e.virtualKey);
    }
}

// The MSG takes User().cursorPos as its point, so RouteMouse must update that first. Only key-down
// messages carry the typed character.
void Queue(HWND window, UINT message, WPARAM wParam, LPARAM lParam, const InputEvent& e) {
    bool keyDown = message == WM_KEYDOWN || message == WM_SYSKEYDOWN;
    User().input.push_back(QueuedInput{
        MSG{window, message, wParam, lParam, static_cast<DWORD>(e.timeMs), User().cursorPos},
        keyDown ? e.typed : std::nullopt});
}

// Clicking an inactive window activates it unless it answers WM_MOUSEACTIVATE otherwise;
// returns false when the click is to be eaten.
bool ActivateByClick(HWND target, LRESULT hit, UINT message) {
    // The caller has already checked that target exists.
    Window* w = FindWindowObject(target);
    HWND top = w->TopLevel()->handle;
    // The window is already active, so no question is asked and the click always goes through.
    if (User().active == top) {
        return true;
    }
    LRESULT answer = SendMessageA(target, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(top),
                                  MAKELPARAM(static_cast<WORD>(hit), static_cast<WORD>(message)));
    if (answer != MA_NOACTIVATE && answer != MA_NOACTIVATEANDEAT) {
        ActivateWindow(top, WA_CLICKACTIVE, true);
    }
    // The activation and the eating are separate: MA_ACTIVATEANDEAT activates and still eats the
    // click.
    return answer != MA_ACTIVATEANDEAT && answer != MA_NOACTIVATEANDEAT;
}

// Keys, characters and the wheel all go to the focus window, then to the active window; with
// neither one, to nothing.
HWND KeyboardTarget() {
    UserState& user = User();
    if (FindWindowObject(user.focus)) {
        return user.focus;
    }
    return FindWindowObject(user.active) ? user.active : nullptr;
}

void RouteWheel(const InputEvent& e) {
    HWND target = KeyboardTarget();
    if (!target) {
        return;
    }
    // Low word holds the MK_* flags, high word the signed delta; the point stays in screen
    // coordinates.
    WPARAM wParam = MAKEWPARAM(static_cast<WORD>(User().keys.MouseKeyFlags()),
                               static_cast<WORD>(static_cast<SHORT>(e.wheelDelta)));
    Queue(target, WM_MOUSEWHEEL, wParam, PackPoint(e.screen.x, e.screen.y), e);
}

void RouteMouse(const InputEvent& e) {
    UserState& user = User();
    // Set before anything is queued, because Queue stamps each message with this point.
    user.cursorPos = e.screen;
    if (e.kind == InputKind::Wheel) {
        RouteWheel(e);
        return;
    }
    UINT message = ClientMessage(e);
    // A capturing window gets every mouse message as client input: no hit test, no WM_SETCURSOR,
    // no activation.
    HWND target = FindWindowObject(user.capture) ? user.capture : nullptr;
    LRESULT hit = HTCLIENT;
    if (!target) {
        Hit h = HitTestScreen(e.screen);
        Window* w = FindWindowObject(h.window);
        // A disabled top-level window (the owner of a modal dialog) takes no mouse input.
        if (!w || (w->TopLevel()->style & WS_DISABLED)) {
            NoteDropped(e);
            return;
        }
        target = h.window;
        hit = h.code;
        SendMessageA(target, WM_SETCURSOR, reinterpret_cast<WPARAM>(target),
                     MAKELPARAM(static_cast<WORD>(hit), static_cast<WORD>(message)));
        // The target is looked up again because WM_SETCURSOR may have destroyed it.
        if (e.kind == InputKind::ButtonDown && FindWindowObject(target) &&
            !ActivateByClick(target, hit, message)) {
            NoteDropped(e);
            return;
        }
    }
    // Covers a window destroyed during WM_MOUSEACTIVATE or activation.
    Window* w = FindWindowObject(target);
    if (!w) {
        NoteDropped(e);
        return;
    }
    ButtonMessages b = MessagesFor(e.button);
    // IsSecondClick consumes the pair even when the window then gets a plain press, so a third
    // press starts a new pair.
    if (e.kind == InputKind::ButtonDown && IsSecondClick(target, b.down, e)) {
        // Non-client areas always get double-clicks; a client area gets them only if its class has
        // CS_DBLCLKS.
        bool wantsDoubleClicks = hit != HTCLIENT || (w->windowClass->style & CS_DBLCLKS);
        message = wantsDoubleClicks ? b.doubleClick : b.down;
    }
    if (hit == HTCLIENT) {
        // Example: a screen point of (150,120) with the client origin at (100,100) is sent as
        // (50,20).
        POINT origin = ClientOriginOnScreen(w);
        Queue(target, message, MouseFlagsAfter(e),
              PackPoint(e.screen.x - origin.x, e.screen.y - origin.y), e);
    } else {
        // Non-client form: the hit code goes in wParam and the point stays in screen coordinates.
        Queue(target, message - kNonClientOffset, static_cast<WPARAM>(hit),
              PackPoint(e.screen.x, e.screen.y), e);
    }
}

bool IsExtendedKey(BYTE key) {
    switch (key) {
        case VK_INSERT:
        case VK_DELETE:
        case VK_HOME:
        case VK_END:
        case VK_PRIOR:
        case VK_NEXT:
        case VK_LEFT:
        case VK_RIGHT:
        case VK_UP:
        case VK_DOWN:
        case VK_DIVIDE:
        case VK_RCONTROL:
        case VK_RMENU:
            return true;
        default:
            return false;
    }
}

// Key messages carry a repeat count of 1, the extended-key bit, Alt in the context bit, the
// key's previous state and the transition.
LPARAM KeyFlags(BYTE key, bool down, bool altContext) {
    DWORD flags = 1;
    if (IsExtendedKey(key)) {
        flags |= 1u << 24;
    }
    if (altContext) {
        flags |= 1u << 29;
    }
    // The previous-state bit is set on a release and on a repeat. Holding A gives 1 for the first
    // press and 1|1<<30 for each repeat; the release adds 1<<31.
    if (!down || User().keys.Held(key)) {
        flags |= 1u << 30;
    }
    if (!down) {
        flags |= 1u << 31;
    }
    return static_cast<LPARAM>(flags);
}

void RouteKey(const InputEvent& e) {
    HWND target = KeyboardTarget();
    if (!target) {
        NoteDropped(e);
        return;
    }
    const KeyState& keys = User().keys;
    BYTE key = e.virtualKey;
    bool down = e.kind == InputKind::KeyDown;
    // On an Alt press Alt is not held yet, so the key itself counts. On its release it is still
    // held, because the state changes only when the message is taken.
    bool alt = keys.Held(VK_MENU) || (down && key == VK_MENU);
    // Alt and F10 belong to the menu bar; without a focus window every key does.
    bool system = (alt && !keys.Held(VK_CONTROL)) || key == VK_MENU || key == VK_F10 ||
                  !FindWindowObject(User().focus);
    UINT message = down ? (system ? WM_SYSKEYDOWN : WM_KEYDOWN) : (system ? WM_SYSKEYUP : WM_KEYUP);
    // Ctrl+Alt+key has alt true but system false, so it becomes WM_KEYDOWN without the context
    // bit.
    Queue(target, message, key, KeyFlags(key, down, alt && system), e);
}

void RouteCharacter(const InputEvent& e) {
    HWND target = KeyboardTarget();
    if (target) {
        // Cast through unsigned char so characters above 127 do not sign-extend into wParam;
        // lParam carries a repeat count of 1.
        Queue(target, WM_CHAR, static_cast<WPARAM>(static_cast<unsigned char>(e.character)), 1, e);
    }
}

}  // namespace

bool RouteNextInput() {
    InputEvent e;
    if (!Display().TakeInput(e)) {
        return false;
    }
    // Cleared however routing ends: a window procedure asked on the way may throw.
    struct Routing {
        bool& flag;
        explicit Routing(bool& f) : flag(f) { flag = true; }
        ~Routing() { flag = false; }
    } routing(User().makingInput);
    // The lock-key toggles are taken before routing, so they hold for every message this event
    // makes.
    TakeLockKeys(e.lockKeys);
    if (HandleWindowManagerEvent(e)) {
        return true;
    }
    switch (e.kind) {
        case InputKind::KeyDown:
        case InputKind::KeyUp:
            RouteKey(e);
            break;
        case InputKind::Character:
            RouteCharacter(e);
            break;
        default:
            RouteMouse(e);
            break;
    }
    return true;
}

// The non-client mouse messages are included so their keyboard bookkeeping in NoteInputTaken
// applies too.
bool IsInputMessage(UINT m) {
    return (m >= WM_KEYFIRST && m <= WM_KEYLAST) || (m >= WM_MOUSEFIRST && m <= WM_MOUSELAST) ||
           (m >= WM_NCMOUSEMOVE && m <= WM_NCMBUTTONDBLCLK);
}

void NoteInputTaken(const MSG& m) {
    KeyState& keys = User().keys;
    UINT message = m.message;
    if (message >= WM_NCMOUSEMOVE && message <= WM_NCMBUTTONDBLCLK) {
        // A non-client press is mapped onto its client message so that a press on the frame also
        // marks the button as held.
        message += kNonClientOffset;
    }
    bool keyDown = message == WM_KEYDOWN || message == WM_SYSKEYDOWN;
    bool buttonDown =
        message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_MBUTTONDOWN;
    if (keyDown || buttonDown) {
        // Alt pressed and released alone opens the menu bar; anything pressed with it doesn't.
        bool alt = keyDown && m.wParam == VK_MENU;
        // Read before the Press below, so Held here is the state before this message. A fresh Alt
        // press sets the flag, a repeat keeps it, and any other key or button clears it.
        User().altAlone = alt && (!keys.Held(VK_MENU) || User().altAlone);
    }
    switch (message) {
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
            keys.Press(static_cast<BYTE>(m.wParam));
            break;
        case WM_KEYUP:
        case WM_SYSKEYUP:
            keys.Release(static_cast<BYTE>(m.wParam));
            break;
        case WM_LBUTTONDOWN:
        // A double-click replaces the press, so it marks the button held too.
        case WM_LBUTTONDBLCLK:
            keys.Press(VK_LBUTTON);
            break;
        case WM_RBUTTONDOWN:
        case WM_RBUTTONDBLCLK:
            keys.Press(VK_RBUTTON);
            break;
        case WM_MBUTTONDOWN:
        case WM_MBUTTONDBLCLK:
            keys.Press(VK_MBUTTON);
            break;
        case WM_LBUTTONUP:
            keys.Release(VK_LBUTTON);
            break;
        case WM_RBUTTONUP:
            keys.Release(VK_RBUTTON);
            break;
        case WM_MBUTTONUP:
            keys.Release(VK_MBUTTON);
            break;
        default:
            break;
    }
}
