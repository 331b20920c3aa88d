// Input as a person gives it, in screen coordinates, queued on the headless display for the
// next message loop (or Pump) to handle. Each event is stamped with the virtual clock's time.
#pragma once

#include <string>

#include "platform/display/input_event.h"
#include "platform/win_types.h"

namespace headless {

enum Modifier : unsigned { kNone = 0, kShift = 1, kControl = 2, kAlt = 4 };

void MoveMouse(POINT screen);
void Press(MouseButton button = MouseButton::Left);
void Release(MouseButton button = MouseButton::Left);
// Move there, press and release.
void Click(POINT screen, MouseButton button = MouseButton::Left);
// Two clicks at once: a double-click for a window whose class asks for them.
void DoubleClick(POINT screen, MouseButton button = MouseButton::Left);
// Press at from, move there in steps, release at to.
void Drag(POINT from, POINT to, int steps = 4);
void Wheel(POINT screen, int delta);

void KeyDown(BYTE virtualKey);
void KeyUp(BYTE virtualKey);
// The key pressed and released with the modifiers held around it.
void Key(BYTE virtualKey, unsigned modifiers = kNone);
// Each character typed on its key (with Shift where the layout needs it); a character that no
// key types arrives as WM_CHAR alone. '\n' is Enter.
void Type(const std::string& text);

void SetClipboardText(const std::string& text);
std::string ClipboardText();

}  // namespace headless
