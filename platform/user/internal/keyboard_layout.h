// The keyboard layout (US English): which character a key types, and which key types a
// character.
#pragma once

#include "platform/user/internal/key_state.h"

// The character the key types with the keys held as they are, or 0. Control with a letter
// gives the control character; Alt does not change the character (it makes WM_SYSCHAR).
char CharacterForKey(BYTE key, const KeyState& keys);

struct KeyStroke {
    BYTE key = 0;
    bool shift = false;
};
// The key (and whether Shift is needed) that types c; false when no key types it.
bool KeyForCharacter(char c, KeyStroke& stroke);
