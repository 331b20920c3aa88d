// Taking messages out of the queue: GetMessage, PeekMessage, WaitMessage and the pump.
#include <memory>
#include <optional>

#include "platform/display/display_driver.h"
#include "platform/user/internal/input_messages.h"
#include "platform/user/internal/invalidation.h"
#include "platform/user/internal/user_state.h"
#include "platform/user/message_loop.h"
#include "platform/user/timer.h"
#include "platform/user/window.h"
#include "platform/user/window_messages.h"
#include "platform/user/window_styles.h"

namespace {

// GetMessage's window filter: any window, only thread messages (-1), or the window and its
// descendants.
bool ForWindow(HWND filter, HWND window) {
    // A null filter takes every message, thread messages included.
    if (!filter) {
        return true;
    }
    // The handle -1 matches only messages posted with a null window, that is, to the thread.
    if (filter == reinterpret_cast<HWND>(static_cast<LONG_PTR>(-1))) {
        return window == nullptr;
    }
    // IsChild widens the match to every descendant of the filter window.
    return window == filter || IsChild(filter, window);
}

bool InRange(UINT message, UINT first, UINT last) {
    // Both bounds 0 mean any message; otherwise the range is inclusive at both ends.
    return (first == 0 && last == 0) || (message >= first && message <= last);
}

struct Filter {
    HWND window;
    UINT first;
    UINT last;
    bool Accepts(const MSG& m) const {
        return ForWindow(window, m.hwnd) && InRange(m.message, first, last);
    }
};

bool TakePosted(MSG& out, const Filter& filter, bool remove) {
    auto& posted = User().posted;
    // The first accepted message is taken, and the loop returns at once after erase, so the erased
    // iterator is never used. Messages the filter rejects stay in place ahead of it.
    for (auto it = posted.begin(); it != posted.end(); ++it) {
        if (filter.Accepts(*it)) {
            out = *it;
            if (remove) {
                posted.erase(it);
            }
            return true;
        }
    }
    return false;
}

bool TakeInput(MSG& out, const Filter& filter, bool remove) {
    UserState& user = User();
    if (user.makingInput) {
        return false;  // asked from inside the routing of an event: that event comes first
    }
    // Raw input is routed until something lands in the input queue or RouteNextInput has nothing
    // more.
    while (user.input.empty()) {
        if (!RouteNextInput()) {
            return false;
        }
    }
    // Only the front entry is considered, so a filter that rejects it takes no later input, and
    // input is never taken out of order.
    if (!filter.Accepts(user.input.front().message)) {
        return false;
    }
    out = user.input.front().message;
    if (remove) {
        // The typed text is moved out before pop_front destroys the entry.
        user.lastKeyTyped = std::move(user.input.front().typed);
        user.input.pop_front();
        NoteInputTaken(out);
    }
    return true;
}

// Parents before their children, so that what a parent draws under its children is drawn
// over by them.
Window* FindWindowToPaint(Window* parent, const Filter& filter) {
    for (size_t i = 0; i < parent->children.size(); ++i) {
        Window* w = parent->children[i];
        // The continue also skips the whole subtree of a hidden, minimized or dying window.
        if (!(w->style & WS_VISIBLE) || (w->style & WS_MINIMIZE) || w->destroying) {
            continue;
        }
        // A window that still has an update region gets its frame drawn through BeginPaint; here,
        // only frame-only work is done. The flag is cleared before the send, and the scan restarts
        // because the send may change the children.
        if (w->frameNeedsPaint && w->update.Empty()) {
            w->frameNeedsPaint = false;
            HWND handle = w->handle;
            SendMessageA(handle, WM_NCPAINT, 1, 0);
            return FindWindowToPaint(parent, filter);  // the tree may have changed
        }
        // A window outside the filter is passed over, but its children are still searched.
        if (!w->update.Empty() && ForWindow(filter.window, w->handle)) {
            return w;
        }
        if (Window* child = FindWindowToPaint(w, filter)) {
            return child;
        }
    }
    return nullptr;
}

// WM_PAINT is never queued. It is made afresh from the update regions each time, so it keeps
// coming until the window's update region is emptied.
bool TakePaint(MSG& out, const Filter& filter) {
    if (!InRange(WM_PAINT, filter.first, filter.last)) {
        return false;
    }
    Window* w = FindWindowToPaint(User().windows.Desktop(), filter);
    if (!w) {
        return false;
    }
    out = MSG{w->handle, WM_PAINT, 0, 0, GetTickCount(), User().cursorPos};
    return true;
}

bool TakeTimer(MSG& out, const Filter& filter, bool remove) {
    if (!InRange(WM_TIMER, filter.first, filter.last)) {
        return false;
    }
    UserState& user = User();
    std::uint64_t now = Display().GetClock().NowMilliseconds();
    auto due = user.timers.FindDue(
        now, [&](HWND window) { return ForWindow(filter.window, window); }, remove);
    if (!due) {
        return false;
    }
    out = MSG{due->window,
              WM_TIMER,
              due->id,
              reinterpret_cast<LPARAM>(due->procedure),
              static_cast<DWORD>(now),
              user.cursorPos};
    return true;
}

// Only top-level windows with a surface are presented, and only when visible, not minimized and
// holding a non-empty dirty rectangle (left < right).
void PresentSurfaces() {
    for (Window* w : User().windows.Desktop()->children) {
        if (w->surface && (w->style & WS_VISIBLE) && !(w->style & WS_MINIMIZE) &&
            w->surface->dirty.left < w->surface->dirty.right) {
            Display().Present(w->handle, *w->surface, w->surface->TakeDirty());
        }
    }
}

bool RunIdleHook() {
    UserState& user = User();
    // The inIdleHook guard keeps a loop run by the hook itself from calling the hook again.
    if (!user.idleHook || user.inIdleHook) {
        return false;
    }
    // Cleared however the hook ends: a test's hook may throw out of a loop it runs.
    struct Running {
        bool& flag;
        explicit Running(bool& f) : flag(f) { flag = true; }
        ~Running() { flag = false; }
    } running(user.inIdleHook);
    // The copy keeps the running function alive even if it replaces user.idleHook.
    std::shared_ptr<std::function<void()>> hook = user.idleHook;  // it may replace itself
    (*hook)();
    return true;
}

bool Take(MSG& out, const Filter& filter, bool remove) {
    UserState& user = User();
    // Routing input may post messages of its own (a window manager's close box), which come
    // before anything else waiting.
    if (TakePosted(out, filter, remove) || TakeInput(out, filter, remove) ||
        TakePosted(out, filter, remove)) {
        return true;
    }
    // WM_QUIT comes after posted messages and input but before paints and timers, and it is
    // returned whatever the filter. Removing it clears the flag, so it is taken once per post.
    if (user.quitPosted) {
        out = MSG{nullptr, WM_QUIT,        static_cast<WPARAM>(user.quitCode),
                  0,       GetTickCount(), user.cursorPos};
        if (remove) {
            user.quitPosted = false;
        }
        return true;
    }
    return TakePaint(out, filter) || TakeTimer(out, filter, remove);
}

bool Fetch(MSG& out, const Filter& filter, bool remove, bool wait) {
    bool hookRan = false;
    for (;;) {
        if (Take(out, filter, remove)) {
            // Recorded for peeks that leave the message too; GetMessageTime and GetMessagePos read
            // these.
            User().lastMessageTime = out.time;
            User().lastMessagePos = out.pt;
            return true;
        }
        // Drawing reaches the display whenever the queue runs dry, before returning empty or
        // waiting.
        PresentSurfaces();
        if (!wait) {
            return false;
        }
        // The hook runs once each time the queue runs dry, before any waiting: a test acts
        // there, also inside a modal loop.
        if (!hookRan && RunIdleHook()) {
            hookRan = true;
            continue;
        }
        // Reset before waiting, so every wake that brings nothing gives the hook another turn.
        hookRan = false;
        // Sleeps until input arrives or the earliest timer deadline.
        Display().WaitForInput(User().timers.NextDeadline());
    }
}

bool BadWindowFilter(HWND window) {
    // Null and -1 are valid filters; any other handle must be a live window.
    return window && window != reinterpret_cast<HWND>(static_cast<LONG_PTR>(-1)) &&
           !IsWindow(window);
}

}  // namespace

BOOL GetMessageA(MSG* message, HWND window, UINT first, UINT last) {
    if (!message || BadWindowFilter(window)) {
        return -1;
    }
    // When waiting, Fetch returns only after taking a message, so its result needs no check.
    Fetch(*message, Filter{window, first, last}, true, true);
    return message->message == WM_QUIT ? FALSE : TRUE;
}

BOOL PeekMessageA(MSG* message, HWND window, UINT first, UINT last, UINT options) {
    if (!message || BadWindowFilter(window)) {
        return FALSE;
    }
    // Only the PM_REMOVE bit is read.
    return Fetch(*message, Filter{window, first, last}, (options & PM_REMOVE) != 0, false);
}

BOOL WaitMessage() {
    MSG ignored;
    // The message is left in place for the next GetMessage to take.
    Fetch(ignored, Filter{nullptr, 0, 0}, false, true);
    return TRUE;
}

DWORD GetMessageTime() {
    return User().lastMessageTime;
}

DWORD GetMessagePos() {
    POINT p = User().lastMessagePos;
    // Each coordinate keeps only its low 16 bits, so x = -1 becomes 0xFFFF in the low word.
    return static_cast<DWORD>(MAKELONG(static_cast<WORD>(p.x), static_cast<WORD>(p.y)));
}

int PumpMessages(int limit) {
    int handled = 0;
    MSG message;
    while (handled < limit && PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            // The peek removed WM_QUIT, so it is posted again with the same code for the caller's
            // loop to find.
            PostQuitMessage(static_cast<int>(message.wParam));
            break;
        }
        TranslateMessage(&message);
        DispatchMessageA(&message);
        // The count covers only dispatched messages, never the quit.
        ++handled;
    }
    return handled;
}
