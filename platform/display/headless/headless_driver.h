// The headless display: a virtual screen in memory, input that a script queues, and a virtual
// clock that moves only when told to, or when a message loop waits for the next timer. Tests
// and screenshots run on it.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/display/display_driver.h"

namespace headless {

// A message loop waits for input that no script will ever queue and for no timer, or would
// wait past the time limit: the test would hang, so it fails instead.
class Stalled : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class HeadlessDriver : public DisplayDriver {
public:
    explicit HeadlessDriver(SIZE screen = SIZE{1024, 768}) : screen_(screen) {}

    SIZE ScreenSize() const override { return screen_; }
    Clock& GetClock() override { return clock_; }
    VirtualClock& Time() { return clock_; }

    void CreateTopLevel(HWND window, const RECT& rect, const Surface& surface) override;
    void DestroyTopLevel(HWND window) override;
    void ShowTopLevel(HWND window, bool shown) override;
    void MoveTopLevel(HWND window, const RECT& rect) override;
    void SetTopLevelTitle(HWND window, const char* title) override;
    void RestackTopLevels(const std::vector<HWND>& topFirst) override;
    void SetCursorShape(const CursorShape& shape) override { cursor_ = shape; }

    // Waiting moves the virtual clock to the deadline at once; with no deadline and no input
    // it throws Stalled.
    void WaitForInput(std::optional<std::uint64_t> deadlineMs) override;

    // The latest moment the clock may reach by waiting (a bound on every test's loops).
    void SetTimeLimit(std::uint64_t moment) { timeLimit_ = moment; }
    std::uint64_t TimeLimit() const { return timeLimit_; }

    struct TopLevel {
        RECT rect{0, 0, 0, 0};
        bool shown = false;
        std::string title;
        const Surface* surface = nullptr;
    };
    // The top-level windows from the bottom of the stack to the top: the order to draw them.
    std::vector<std::pair<HWND, TopLevel>> BottomToTop() const;
    const TopLevel* Find(HWND window) const;
    CursorShape Cursor() const { return cursor_; }
    // Where the scripted pointer is.
    POINT& Pointer() { return pointer_; }

private:
    SIZE screen_;
    VirtualClock clock_;
    std::uint64_t timeLimit_ = clock_.NowMilliseconds() + 31ull * 24 * 3600 * 1000;
    std::map<HWND, TopLevel> windows_;
    std::vector<HWND> stacking_;  // the topmost first
    CursorShape cursor_;
    POINT pointer_{0, 0};
};

}  // namespace headless
