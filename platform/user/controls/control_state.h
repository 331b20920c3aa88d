// Where a standard control keeps its state: on its window's record, made when the window is
// created (WM_NCCREATE), so it goes with the window, also when a reset drops every window at
// once without destroying them.
#pragma once

#include <any>
#include <memory>

#include "platform/user/message_loop.h"
#include "platform/user/window_messages.h"
#include "platform/win_types.h"

// The window's slot for its state (a std::shared_ptr of the control's state type); null for a
// handle that names no window.
std::any* ControlStateSlot(HWND window);

// The state ControlProc<State, ...> made for window; null for a window of another kind. Only
// the holder keeps it alive: a window's state goes when the window does.
template <typename State>
std::shared_ptr<State> HoldControlState(HWND window) {
    std::any* slot = ControlStateSlot(window);
    auto* held = slot ? std::any_cast<std::shared_ptr<State>>(slot) : nullptr;
    return held ? *held : nullptr;
}

// The same, good only while the window lives: any message sent may destroy it.
template <typename State>
State* ControlStateOf(HWND window) {
    return HoldControlState<State>(window).get();
}

// What a control does with a message, given its state.
template <typename State>
using ControlHandler = LRESULT (*)(HWND window, State& state, UINT message, WPARAM wParam,
                                   LPARAM lParam);

// A standard control's window procedure: it makes the state at WM_NCCREATE, holds it while
// the message is handled (the handler may destroy the window), and leaves the messages of a
// window without state to DefWindowProc.
template <typename State, ControlHandler<State> handler>
LRESULT ControlProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        if (std::any* slot = ControlStateSlot(window)) {
            *slot = std::make_shared<State>();
        }
    }
    std::shared_ptr<State> keep = HoldControlState<State>(window);
    if (!keep) {
        return DefWindowProcA(window, message, wParam, lParam);
    }
    return handler(window, *keep, message, wParam, lParam);
}
