// The state a control class keeps for each of its windows, found by the window's handle.
//
// A control makes its state at WM_NCCREATE and drops it at WM_NCDESTROY. The layer's reset
// forgets windows without destroying them; a state left behind that way is replaced when its
// handle is given out again, and still belongs to the store, so nothing is lost track of.
#pragma once

#include <memory>
#include <unordered_map>

#include "platform/win_types.h"

template <typename State>
class ControlStates {
public:
    State& Create(HWND window) {
        auto& slot = states_[window];
        slot = std::make_unique<State>();
        return *slot;
    }
    State* Find(HWND window) const {
        auto it = states_.find(window);
        return it == states_.end() ? nullptr : it->second.get();
    }
    void Destroy(HWND window) { states_.erase(window); }

private:
    std::unordered_map<HWND, std::unique_ptr<State>> states_;
};
