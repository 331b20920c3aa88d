// Window handles: small integers whose low 16 bits name a slot and whose high bits count the
// slot's reuse, so that a stale handle does not reach a newer window. A handle cut to its low
// 16 bits (high word 0 or 0xFFFF) still names its live window, as 16-bit packings of handles
// in message parameters need. A slot's first window has generation 1 and freed slots wait
// until every other slot was used, so in practice a handle is its low word OR 0x00010000, which
// is how the program's grid packs its handle into a notification.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/user/internal/window_object.h"

class WindowTable {
public:
    Window* Find(HWND handle) const {
        auto value = reinterpret_cast<std::uintptr_t>(handle);
        std::uintptr_t index = value & 0xFFFF;
        std::uintptr_t generation = value >> 16;
        if (index >= slots_.size() || !slots_[index].window) {
            return nullptr;
        }
        if (generation != 0 && generation != 0xFFFF && generation != slots_[index].generation) {
            return nullptr;
        }
        return slots_[index].window.get();
    }

    // Takes the window, gives it its handle and returns it.
    Window* Insert(std::unique_ptr<Window> window);
    void Erase(Window* window);
    void Clear();

    // The desktop window, made the first time it is asked for.
    Window* Desktop();

private:
    struct Slot {
        std::unique_ptr<Window> window;
        std::uint16_t generation = 0;
    };
    std::vector<Slot> slots_;
    size_t searchFrom_ = 1;
    Window* desktop_ = nullptr;
};
