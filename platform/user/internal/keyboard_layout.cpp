/*
 * Maps keys to characters for one layout and back. Control takes precedence over the rest when Alt
 * is not held. Letters follow Shift and Caps Lock, number-pad digits need Num Lock, and the other
 * keys come from the tables below.
 */
#include "platform/user/internal/keyboard_layout.h"

#include "platform/user/virtual_keys.h"

namespace {

struct KeyCharacters {
    BYTE key;
    char plain;
    char shifted;
};

// The keys whose characters are not simply their letter or digit.
constexpr KeyCharacters kPunctuation[] = {
    {'1', '1', '!'},          {'2', '2', '@'},
    {'3', '3', '#'},          {'4', '4', '$'},
    {'5', '5', '%'},          {'6', '6', '^'},
    {'7', '7', '&'},          {'8', '8', '*'},
    {'9', '9', '('},          {'0', '0', ')'},
    {VK_SPACE, ' ', ' '},     {VK_OEM_1, ';', ':'},
    {VK_OEM_PLUS, '=', '+'},  {VK_OEM_COMMA, ',', '<'},
    {VK_OEM_MINUS, '-', '_'}, {VK_OEM_PERIOD, '.', '>'},
    {VK_OEM_2, '/', '?'},     {VK_OEM_3, '`', '~'},
    {VK_OEM_4, '[', '{'},     {VK_OEM_5, '\\', '|'},
    {VK_OEM_6, ']', '}'},     {VK_OEM_7, '\'', '"'},
    {VK_TAB, '\t', '\t'},     {VK_RETURN, '\r', '\r'},
    {VK_BACK, '\b', '\b'},    {VK_ESCAPE, '\x1B', '\x1B'},
};

// Number-pad operators type the same character whether Shift is held or not.
constexpr KeyCharacters kNumberPad[] = {
    {VK_MULTIPLY, '*', '*'}, {VK_ADD, '+', '+'},    {VK_SUBTRACT, '-', '-'},
    {VK_DECIMAL, '.', '.'},  {VK_DIVIDE, '/', '/'},
};

char ControlCharacter(BYTE key) {
    if (key >= 'A' && key <= 'Z') {
        // A gives 1, Z gives 26.
        return static_cast<char>(key - 'A' + 1);
    }
    switch (key) {
        case VK_OEM_4:
            return '\x1B';
        case VK_OEM_5:
            return '\x1C';
        case VK_OEM_6:
            return '\x1D';
        case VK_RETURN:
            return '\n';  // Ctrl+Enter breaks a line in a multi-line edit
        case VK_BACK:
            return '\x7F';
        case VK_SPACE:
            return ' ';
        case VK_ESCAPE:
            return '\x1B';
        // Other keys with Control, digits included, type nothing.
        default:
            return 0;
    }
}

}  // namespace

char CharacterForKey(BYTE key, const KeyState& keys) {
    bool shift = keys.Held(VK_SHIFT);
    // Ctrl+Alt falls through, so such a key types its usual character.
    if (keys.Held(VK_CONTROL) && !keys.Held(VK_MENU)) {
        return ControlCharacter(key);
    }
    if (key >= 'A' && key <= 'Z') {
        // Shift and Caps Lock cancel each other: with both, 'a' types lowercase.
        bool upper = shift != keys.Toggled(VK_CAPITAL);
        return static_cast<char>(upper ? key : key - 'A' + 'a');
    }
    if (key >= VK_NUMPAD0 && key <= VK_NUMPAD9) {
        // With Num Lock off these keys type nothing.
        return keys.Toggled(VK_NUMLOCK) ? static_cast<char>('0' + key - VK_NUMPAD0) : 0;
    }
    for (const auto& k : kNumberPad) {
        if (k.key == key) {
            return k.plain;
        }
    }
    for (const auto& k : kPunctuation) {
        if (k.key == key) {
            return shift ? k.shifted : k.plain;
        }
    }
    return 0;
}

bool KeyForCharacter(char c, KeyStroke& stroke) {
    if (c >= 'a' && c <= 'z') {
        stroke = KeyStroke{static_cast<BYTE>(c - 'a' + 'A'), false};
        return true;
    }
    if (c >= 'A' && c <= 'Z') {
        stroke = KeyStroke{static_cast<BYTE>(c), true};
        return true;
    }
    // A newline is typed with Enter.
    if (c == '\n') {
        c = '\r';
    }
    for (const auto& k : kPunctuation) {
        // The first match wins and only kPunctuation is searched, so '*' is found as Shift+8, not
        // the number-pad key.
        if (k.plain == c) {
            stroke = KeyStroke{k.key, false};
            return true;
        }
        if (k.shifted == c) {
            stroke = KeyStroke{k.key, true};
            return true;
        }
    }
    return false;
}
