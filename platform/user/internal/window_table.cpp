#include "platform/user/internal/window_table.h"

#include "platform/display/display_driver.h"
#include "platform/user/message_loop.h"
#include "platform/user/window_styles.h"

namespace {

// Index 0 is never a window, and 0xFFFF would read as HWND_BROADCAST.
constexpr size_t kMaxIndex = 0xFFFE;

}  // namespace

Window* WindowTable::Insert(std::unique_ptr<Window> window) {
    if (slots_.empty()) {
        slots_.resize(1);
    }
    size_t index = 0;
    for (size_t tries = 0; tries < kMaxIndex; ++tries) {
        size_t candidate = searchFrom_ + tries;
        if (candidate > kMaxIndex) {
            candidate -= kMaxIndex;
        }
        if (candidate >= slots_.size() || !slots_[candidate].window) {
            index = candidate;
            break;
        }
    }
    if (index == 0) {
        return nullptr;  // 65534 windows at once
    }
    if (index >= slots_.size()) {
        slots_.resize(index + 1);
    }
    Slot& slot = slots_[index];
    // Generations 0 and 0xFFFF are kept for handles cut to 16 bits.
    slot.generation = static_cast<std::uint16_t>(slot.generation % 0xFFFE + 1);
    auto value = (static_cast<std::uintptr_t>(slot.generation) << 16) | index;
    window->handle = reinterpret_cast<HWND>(value);
    slot.window = std::move(window);
    // The next window takes the next slot, so a freed handle is not reused at once.
    searchFrom_ = index % kMaxIndex + 1;
    return slot.window.get();
}

void WindowTable::Erase(Window* window) {
    auto index = reinterpret_cast<std::uintptr_t>(window->handle) & 0xFFFF;
    if (index < slots_.size() && slots_[index].window.get() == window) {
        slots_[index].window.reset();
    }
}

void WindowTable::Clear() {
    slots_.clear();
    searchFrom_ = 1;
    desktop_ = nullptr;
}

Window* WindowTable::Desktop() {
    if (!desktop_) {
        auto desktop = std::make_unique<Window>();
        desktop->proc = DefWindowProcA;
        desktop->style = WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
        desktop_ = Insert(std::move(desktop));
    }
    SIZE screen = Display().ScreenSize();
    desktop_->rect = RECT{0, 0, screen.cx, screen.cy};
    desktop_->client = desktop_->rect;
    return desktop_;
}
