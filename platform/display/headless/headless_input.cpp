/*
 * Builds InputEvents the way a person would produce them and queues them on the headless driver;
 * the compound gestures (click, drag, key with modifiers, typing) are sequences of the
 * single-event calls. Queue stamps every event with the virtual clock's current time, so events
 * queued between clock moves share one timestamp.
 */
#include "platform/display/headless/headless_input.h"

#include "platform/display/headless/headless_platform.h"
#include "platform/user/internal/keyboard_layout.h"
#include "platform/user/virtual_keys.h"

namespace headless {

namespace {

POINT& Pointer() {
    return Driver().Pointer();
}

void Queue(InputEvent e) {
    e.timeMs = Now();
    // Pointer events carry the scripted pointer position at queue time; key and character events
    // keep the default screen point.
    if (e.kind != InputKind::KeyDown && e.kind != InputKind::KeyUp &&
        e.kind != InputKind::Character) {
        e.screen = Pointer();
    }
    Driver().QueueInput(e);
}

void ButtonEvent(InputKind kind, MouseButton button) {
    InputEvent e;
    e.kind = kind;
    e.button = button;
    Queue(e);
}

void KeyEvent(InputKind kind, BYTE key) {
    InputEvent e;
    e.kind = kind;
    e.virtualKey = key;
    Queue(e);
}

constexpr struct {
    unsigned modifier;
    BYTE key;
} kModifierKeys[] = {{kControl, VK_CONTROL}, {kAlt, VK_MENU}, {kShift, VK_SHIFT}};

}  // namespace

void MoveMouse(POINT screen) {
    // The pointer is set first, so Queue stamps the new position on the move.
    Pointer() = screen;
    InputEvent e;
    e.kind = InputKind::MouseMove;
    Queue(e);
}

void Press(MouseButton button) {
    ButtonEvent(InputKind::ButtonDown, button);
}

void Release(MouseButton button) {
    ButtonEvent(InputKind::ButtonUp, button);
}

void Click(POINT screen, MouseButton button) {
    MoveMouse(screen);
    Press(button);
    Release(button);
}

void DoubleClick(POINT screen, MouseButton button) {
    Click(screen, button);
    // The clock does not move between the two clicks, so both pairs carry the same timestamp.
    Press(button);
    Release(button);
}

void Drag(POINT from, POINT to, int steps) {
    MoveMouse(from);
    Press();
    // Gives steps-1 intermediate points on the straight line, truncated by integer division; from
    // (0,0) to (8,4) in 4 steps this gives (2,1), (4,2), (6,3), then the final move to (8,4). With
    // steps of 1 or less there are none.
    for (int i = 1; i < steps; ++i) {
        MoveMouse(
            POINT{from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps});
    }
    MoveMouse(to);
    Release();
}

void Wheel(POINT screen, int delta) {
    MoveMouse(screen);
    InputEvent e;
    e.kind = InputKind::Wheel;
    e.wheelDelta = delta;
    Queue(e);
}

void KeyDown(BYTE key) {
    KeyEvent(InputKind::KeyDown, key);
}

void KeyUp(BYTE key) {
    KeyEvent(InputKind::KeyUp, key);
}

void Key(BYTE key, unsigned modifiers) {
    // Modifiers go down in table order (Control, Alt, Shift) and come up in reverse order.
    for (const auto& m : kModifierKeys) {
        if (modifiers & m.modifier) {
            KeyDown(m.key);
        }
    }
    KeyDown(key);
    KeyUp(key);
    for (auto it = std::rbegin(kModifierKeys); it != std::rend(kModifierKeys); ++it) {
        if (modifiers & it->modifier) {
            KeyUp(it->key);
        }
    }
}

void Type(const std::string& text) {
    for (char c : text) {
        KeyStroke stroke;
        // A character the layout maps to a key is typed as that key, with Shift when the stroke
        // needs it; any other character becomes a lone Character event.
        if (KeyForCharacter(c, stroke)) {
            Key(stroke.key, stroke.shift ? kShift : kNone);
            continue;
        }
        InputEvent e;
        e.kind = InputKind::Character;
        e.character = c;
        Queue(e);
    }
}

void SetClipboardText(const std::string& text) {
    Driver().SetClipboardText(text);
}

std::string ClipboardText() {
    return Driver().ClipboardText();
}

}  // namespace headless
