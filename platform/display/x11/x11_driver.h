// The X11 display: the window layer's top-level windows as X windows on a real X server, with
// the window manager's frames, input from the server, cursors, the clipboard shared with other
// programs, and a wait that blocks on the connection until the next timer is due.
//
// This is the one part of the program that knows X11; everything above it is the same for the
// headless display.
#pragma once

#include <memory>

#include "platform/display/display_driver.h"

namespace x11 {

class X11Driver : public DisplayDriver {
public:
    // Null when no X server can be reached at name (null: $DISPLAY).
    static std::unique_ptr<X11Driver> Open(const char* name = nullptr);
    ~X11Driver() override;

    SIZE ScreenSize() const override;

    void CreateTopLevel(HWND window, const RECT& rect, const Surface& surface) override;
    void DestroyTopLevel(HWND window) override;
    void ShowTopLevel(HWND window, bool shown) override;
    void MoveTopLevel(HWND window, const RECT& rect) override;
    void SetTopLevelTitle(HWND window, const char* title) override;
    std::optional<RECT> TopLevelDecoration(HWND window, DWORD style, DWORD exStyle) const override;
    void RestackTopLevels(const std::vector<HWND>& topFirst) override;
    void Present(HWND window, const Surface& surface, const RECT& dirty) override;

    void SetCursorShape(const CursorShape& shape) override;
    void SetPointerCaptured(bool captured) override;

    bool TakeInput(InputEvent& event) override;
    void WaitForInput(std::optional<std::uint64_t> deadlineMs) override;

    std::string ClipboardText() const override;
    void SetClipboardText(const std::string& text) override;

    // For tests and tools: the X window that shows a top-level window (0 for none), and
    // whether its pixels have reached the server since it was last shown.
    unsigned long XWindowOf(HWND window) const;
    bool HasShown(HWND window) const;

    struct State;

private:
    X11Driver();
    // Handles what the server has sent, without waiting, and notes an end signal or a lost
    // connection as the end of the program.
    void ReadEvents();

    std::unique_ptr<State> s_;
};

}  // namespace x11
