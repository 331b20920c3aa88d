// The window layer's state: process-global, as on the real platform, and used from the one
// GUI thread only. ResetUserState (platform/user/user_reset.h) puts all of it back to the
// start.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/display/cursor_shape.h"
#include "platform/gdi/surface.h"
#include "platform/user/internal/key_state.h"
#include "platform/user/internal/timer_queue.h"
#include "platform/user/internal/window_table.h"
#include "platform/user/menus/menu_state.h"
#include "platform/user/message_loop.h"
#include "platform/user/winhelp/help_viewer_state.h"

// The last press, to tell a double-click from two clicks.
struct LastPress {
    bool valid = false;
    HWND window = nullptr;
    UINT message = 0;  // the button's down message (client form)
    POINT screen{0, 0};
    std::uint64_t timeMs = 0;
};

// An input message made from a raw event, waiting to be taken out; for a key press, what the
// display said the key types.
struct QueuedInput {
    MSG message;
    std::optional<std::string> typed;
};

struct CursorRecord {
    CursorShape shape;
    std::unique_ptr<CursorImage> image;  // the program's own cursors and icons
    std::unique_ptr<CursorImage> small;  // an icon's small picture
    bool system = false;
    bool destroyed = false;  // DestroyCursor while showing: freed once another one shows
};

struct UserState {
    WindowTable windows;

    std::deque<MSG> posted;
    bool quitPosted = false;
    int quitCode = 0;
    // An input message made from a raw event but not yet taken out (PM_NOREMOVE, a range
    // that did not include it); it stays first in line.
    std::deque<QueuedInput> input;
    // What the last key press taken out types, by the display's keyboard (for TranslateMessage).
    std::optional<std::string> lastKeyTyped;
    bool makingInput = false;  // a window procedure asked for messages while input was routed

    TimerQueue timers;
    MenuState menuState;  // menus, accelerator tables and the menu open now
    HelpViewerState helpViewer;

    HWND focus = nullptr;
    HWND active = nullptr;
    HWND capture = nullptr;
    KeyState keys;
    POINT cursorPos{0, 0};
    LastPress lastPress;

    std::map<std::uintptr_t, CursorRecord> cursors;
    std::uintptr_t nextCursor = 1;
    HCURSOR currentCursor = nullptr;
    bool cursorShown = false;

    DWORD lastMessageTime = 0;
    POINT lastMessagePos{0, 0};

    // Shared with the run in progress, so a hook that replaces or clears itself lives on
    // until it returns, and one that stays keeps what it changed in itself for the next run.
    std::shared_ptr<std::function<void()>> idleHook;
    bool inIdleHook = false;

    std::unique_ptr<Surface> screen;  // behind GetDC(NULL)
    int cascadeStep = 0;              // where the next default-placed window goes
    bool altAlone = false;            // Alt is down and no other key was pressed with it
};

UserState& User();

// The live window a handle names, or null.
inline Window* FindWindowObject(HWND handle) {
    return User().windows.Find(handle);
}
