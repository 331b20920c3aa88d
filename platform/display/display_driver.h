// The one interface between the window layer and a display: only what needs a real screen.
//
// The window layer keeps the window tree, messages, focus, capture, timers and painting for
// every display alike; a driver shows top-level surfaces, reports input and keeps time. Every
// operation has a harmless default here, so this class is also the null display, and a driver
// overrides only what it does.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/clock.h"
#include "platform/display/cursor_shape.h"
#include "platform/display/input_event.h"
#include "platform/gdi/surface.h"
#include "platform/win_types.h"

class DisplayDriver {
public:
    virtual ~DisplayDriver() = default;

    virtual SIZE ScreenSize() const { return SIZE{1024, 768}; }
    virtual Clock& GetClock() { return clock_; }

    // Top-level windows, each with its own surface, which lives as long as the window (so a
    // display can show it again whenever it needs to); rectangles are in screen coordinates
    // and include the frame, whoever draws it. The surface holds the window without what
    // TopLevelDecoration says the display draws.
    virtual void CreateTopLevel(HWND /*window*/, const RECT& /*rect*/, const Surface& /*surface*/) {
    }
    virtual void DestroyTopLevel(HWND /*window*/) {}
    virtual void ShowTopLevel(HWND /*window*/, bool /*shown*/) {}
    virtual void MoveTopLevel(HWND /*window*/, const RECT& /*rect*/) {}
    virtual void SetTopLevelTitle(HWND /*window*/, const char* /*title*/) {}
    // How far a window manager's own caption and borders reach into a top-level window's
    // rectangle on each side (window is null when asked about a style alone); the window
    // layer draws no frame of its own there and keeps no pixels for it. nullopt: this display
    // does not decorate windows of this style, and the window layer draws their frames.
    virtual std::optional<RECT> TopLevelDecoration(HWND /*window*/, DWORD /*style*/,
                                                   DWORD /*exStyle*/) const {
        return std::nullopt;
    }
    // The stacking order of all top-level windows, the topmost first.
    virtual void RestackTopLevels(const std::vector<HWND>& /*topFirst*/) {}
    // Shows what changed in a window's surface (dirty, in surface coordinates).
    virtual void Present(HWND /*window*/, const Surface& /*surface*/, const RECT& /*dirty*/) {}

    virtual void SetCursorShape(const CursorShape& /*shape*/) {}
    // While a window of the program holds the capture, the pointer's input anywhere on the
    // screen is the program's.
    virtual void SetPointerCaptured(bool /*captured*/) {}

    // The next input event, if one has arrived; never blocks.
    virtual bool TakeInput(InputEvent& event);
    // Blocks until input may have arrived or the deadline (on GetClock()) has passed. Without
    // a deadline and without input the null display waits a moment and returns, so a loop
    // that waits for nothing polls slowly instead of spinning.
    virtual void WaitForInput(std::optional<std::uint64_t> deadlineMs);

    virtual std::string ClipboardText() const { return clipboard_; }
    virtual void SetClipboardText(const std::string& text) { clipboard_ = text; }

    // Adds an event behind those already waiting (drivers call this as input arrives).
    void QueueInput(const InputEvent& event) { input_.push_back(event); }
    bool HasQueuedInput() const { return !input_.empty(); }

private:
    MonotonicClock clock_;
    std::deque<InputEvent> input_;
    std::string clipboard_;
};

// The display in use: the one installed at start-up, else the null display.
DisplayDriver& Display();
// Makes driver the display in use from now on; the previous one is destroyed.
void InstallDisplay(std::unique_ptr<DisplayDriver> driver);
