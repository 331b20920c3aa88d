/*
 * Turns X key events into the window layer's virtual keys and typed text. VirtualKeyFor maps a
 * keysym by ranges for letters, digits, keypad digits and F1 to F12, then by the table, and gives
 * 0 for anything else. KeyboardText holds an input context for each window once an input method is
 * open; the method opens on the first focus-in, and windows added before that get their contexts
 * then. Typed reads text through the window's context when it has one, and otherwise from the
 * keysym's own character if the code page has it; the result is in the code page.
 */
#include "platform/display/x11/x11_keyboard.h"

#include <clocale>
#include <cstring>

#include "platform/display/x11/code_page.h"
#include "platform/user/virtual_keys.h"

namespace x11 {

namespace {

struct KeyName {
    KeySym keysym;
    BYTE key;
};

// Some keysyms share a key (both Tabs, both Enters, Alt_L and Meta_L, keypad Delete and Decimal);
// each keysym appears once.
constexpr KeyName kKeys[] = {
    {XK_BackSpace, VK_BACK},
    {XK_Tab, VK_TAB},
    {XK_ISO_Left_Tab, VK_TAB},
    {XK_Return, VK_RETURN},
    {XK_KP_Enter, VK_RETURN},
    {XK_Escape, VK_ESCAPE},
    {XK_space, VK_SPACE},
    {XK_Pause, VK_PAUSE},
    {XK_Print, VK_SNAPSHOT},
    {XK_Insert, VK_INSERT},
    {XK_Delete, VK_DELETE},
    {XK_Home, VK_HOME},
    {XK_End, VK_END},
    {XK_Prior, VK_PRIOR},
    {XK_Next, VK_NEXT},
    {XK_Left, VK_LEFT},
    {XK_Right, VK_RIGHT},
    {XK_Up, VK_UP},
    {XK_Down, VK_DOWN},
    {XK_Shift_L, VK_LSHIFT},
    {XK_Shift_R, VK_RSHIFT},
    {XK_Control_L, VK_LCONTROL},
    {XK_Control_R, VK_RCONTROL},
    {XK_Alt_L, VK_LMENU},
    {XK_Alt_R, VK_RMENU},
    {XK_Meta_L, VK_LMENU},
    {XK_ISO_Level3_Shift, VK_RMENU},
    {XK_Caps_Lock, VK_CAPITAL},
    {XK_Num_Lock, VK_NUMLOCK},
    {XK_Scroll_Lock, VK_SCROLL},
    {XK_Super_L, VK_LWIN},
    {XK_Super_R, VK_RWIN},
    {XK_Menu, VK_APPS},
    {XK_KP_Multiply, VK_MULTIPLY},
    {XK_KP_Add, VK_ADD},
    {XK_KP_Subtract, VK_SUBTRACT},
    {XK_KP_Decimal, VK_DECIMAL},
    {XK_KP_Delete, VK_DECIMAL},
    {XK_KP_Divide, VK_DIVIDE},
    {XK_KP_Insert, VK_NUMPAD0},
    {XK_KP_End, VK_NUMPAD1},
    {XK_KP_Down, VK_NUMPAD2},
    {XK_KP_Next, VK_NUMPAD3},
    {XK_KP_Left, VK_NUMPAD4},
    {XK_KP_Begin, VK_NUMPAD5},
    {XK_KP_Right, VK_NUMPAD6},
    {XK_KP_Home, VK_NUMPAD7},
    {XK_KP_Up, VK_NUMPAD8},
    {XK_KP_Prior, VK_NUMPAD9},
    {XK_semicolon, VK_OEM_1},
    {XK_equal, VK_OEM_PLUS},
    {XK_comma, VK_OEM_COMMA},
    {XK_minus, VK_OEM_MINUS},
    {XK_period, VK_OEM_PERIOD},
    {XK_slash, VK_OEM_2},
    {XK_grave, VK_OEM_3},
    {XK_bracketleft, VK_OEM_4},
    {XK_backslash, VK_OEM_5},
    {XK_bracketright, VK_OEM_6},
    {XK_apostrophe, VK_OEM_7},
};

bool IsDeadKey(KeySym keysym) {
    // Relies on the dead keysyms forming one run from dead_grave to dead_greek.
    return keysym >= XK_dead_grave && keysym <= XK_dead_greek;
}

// The keysym's own character when no input method is there to say (Latin-1 keysyms are
// their character; others carry the Unicode value above 0x01000000).
std::optional<char32_t> KeysymCharacter(KeySym keysym) {
    // Example: XK_eacute is 0xE9, é itself; keysym 0x010020AC gives U+20AC.
    if ((keysym >= 0x20 && keysym <= 0x7E) || (keysym >= 0xA0 && keysym <= 0xFF)) {
        return static_cast<char32_t>(keysym);
    }
    if ((keysym & 0xFF000000) == 0x01000000) {
        return static_cast<char32_t>(keysym & 0x00FFFFFF);
    }
    return std::nullopt;
}

}  // namespace

BYTE VirtualKeyFor(KeySym k) {
    // Lowercase gives the uppercase key: XK_c (0x63) gives 'A' + 2, 'C'. Uppercase letters and
    // digits are their ASCII codes, which are the keys.
    if (k >= XK_a && k <= XK_z) {
        return static_cast<BYTE>('A' + (k - XK_a));
    }
    if (k >= XK_A && k <= XK_Z) {
        return static_cast<BYTE>(k);
    }
    if (k >= XK_0 && k <= XK_9) {
        return static_cast<BYTE>(k);
    }
    if (k >= XK_KP_0 && k <= XK_KP_9) {
        // Example: XK_KP_3 gives VK_NUMPAD0 + 3.
        return static_cast<BYTE>(VK_NUMPAD0 + (k - XK_KP_0));
    }
    if (k >= XK_F1 && k <= XK_F12) {
        return static_cast<BYTE>(VK_F1 + (k - XK_F1));
    }
    for (const KeyName& name : kKeys) {
        if (name.keysym == k) {
            return name.key;
        }
    }
    // 0 is a key of its own missing: the event code then queues only the characters.
    return 0;
}

KeyboardText::KeyboardText(XDisplay* display) : display_(display) {}

KeyboardText::~KeyboardText() {
    // Contexts go before the method they came from.
    for (auto& [window, context] : contexts_) {
        if (context) {
            XDestroyIC(context);
        }
    }
    if (method_) {
        XCloseIM(method_);
    }
}

void KeyboardText::OpenMethod() {
    // Set first, so a method that fails to open is not tried again; method_ then stays null and so
    // do the contexts.
    opened_ = true;
    // The input method speaks the locale's encoding; without one set, take the environment's.
    const char* current = std::setlocale(LC_CTYPE, nullptr);
    // A null argument only asks; the empty string takes LC_CTYPE from the environment.
    if (!current || std::strcmp(current, "C") == 0) {
        std::setlocale(LC_CTYPE, "");
    }
    if (XSupportsLocale()) {
        XSetLocaleModifiers("");
        method_ = XOpenIM(display_, nullptr, nullptr, nullptr);
    }
    // Windows added before now have null contexts; AddWindow finds their existing entries, so the
    // map does not grow while it is walked.
    for (auto& [window, context] : contexts_) {
        AddWindow(window);
    }
}

void KeyboardText::AddWindow(::Window window) {
    // operator[] records the window even without a method, so OpenMethod can give it a context
    // later; an existing context is kept.
    XIC& context = contexts_[window];
    if (!method_ || context) {
        return;
    }
    context = XCreateIC(method_, XNInputStyle, XIMPreeditNothing | XIMStatusNothing, XNClientWindow,
                        window, XNFocusWindow, window, nullptr);
}

void KeyboardText::RemoveWindow(::Window window) {
    auto it = contexts_.find(window);
    if (it != contexts_.end()) {
        if (it->second) {
            XDestroyIC(it->second);
        }
        contexts_.erase(it);
    }
}

void KeyboardText::Focus(::Window window, bool focused) {
    if (focused && !opened_) {
        OpenMethod();
    }
    auto it = contexts_.find(window);
    // A window without a context (no method) has no focus to set.
    if (it != contexts_.end() && it->second) {
        (focused ? XSetICFocus : XUnsetICFocus)(it->second);
    }
}

std::optional<std::string> KeyboardText::Typed(XKeyEvent& press, BYTE virtualKey) {
    // Ctrl with a key types what the window layer's rules say (Ctrl+C is 3, Ctrl+1 nothing);
    // AltGr, which some layouts need for their characters, is not Ctrl.
    if (press.state & ControlMask) {
        return std::nullopt;
    }
    // One byte is held back, so at most 63 are written.
    char buffer[64];
    KeySym keysym = NoSymbol;
    std::string utf8;
    auto it = contexts_.find(press.window);
    if (it != contexts_.end() && it->second) {
        Status status = 0;
        // Text too long for the buffer comes back with status XBufferOverflow and is not taken.
        int length =
            Xutf8LookupString(it->second, &press, buffer, sizeof buffer - 1, &keysym, &status);
        if (status == XLookupChars || status == XLookupBoth) {
            utf8.assign(buffer, static_cast<size_t>(length));
        }
    } else if (XLookupString(&press, buffer, sizeof buffer - 1, &keysym, nullptr) >= 0) {
        std::optional<char32_t> c = KeysymCharacter(keysym);
        if (std::optional<char> byte = c ? CodePageCharacter(*c) : std::nullopt) {
            utf8 = Utf8FromCodePage(std::string(1, *byte));
        }
    }
    if (utf8.empty()) {
        // An empty string says the press typed nothing (a dead key waiting for the next one);
        // nullopt leaves the character to the window layer's rules.
        if (IsDeadKey(keysym) || virtualKey == 0) {
            return std::string();
        }
        return std::nullopt;
    }
    auto first = static_cast<unsigned char>(utf8[0]);
    // Only a single control byte: Return gives 0x0D, Delete 0x7F.
    if (utf8.size() == 1 && (first < 0x20 || first == 0x7F)) {
        return std::nullopt;  // Enter, Tab, Backspace, Esc, Delete: the layer's own rules
    }
    // The UTF-8 goes back into the code page, so its length may change.
    return CodePageFromUtf8(utf8);
}

}  // namespace x11
