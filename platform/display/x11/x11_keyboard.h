// Keys as the window layer knows them: virtual-key codes from the keysyms, and what a press
// types from the keyboard's own layout and the input method, in the program's code page.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/display/x11/xlib.h"
#include "platform/win_types.h"

namespace x11 {

// The virtual-key code of the key whose keysym (without modifiers) this is; 0 for none.
BYTE VirtualKeyFor(KeySym unshifted);

class KeyboardText {
public:
    explicit KeyboardText(XDisplay* display);
    ~KeyboardText();
    KeyboardText(const KeyboardText&) = delete;
    KeyboardText& operator=(const KeyboardText&) = delete;

    // Each window of the program has its own input context with the input method. The
    // method opens when the keyboard first comes to the program: reading the locale's compose
    // table takes longer than the rest of the start-up, and nothing is typed before then.
    void AddWindow(::Window window);
    void RemoveWindow(::Window window);
    void Focus(::Window window, bool focused);

    // What the press types: the characters of the code page it gives (empty for none: a dead
    // key, a character the code page lacks), or nullopt when the window layer is to decide
    // (control characters, Ctrl with a key), as it does for Enter, Tab and Ctrl+C.
    std::optional<std::string> Typed(XKeyEvent& press, BYTE virtualKey);

private:
    void OpenMethod();

    XDisplay* display_;
    bool opened_ = false;
    XIM method_ = nullptr;
    std::map<::Window, XIC> contexts_;  // null until the method is open
};

}  // namespace x11
