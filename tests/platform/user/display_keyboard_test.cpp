// A display that knows its own keyboard: the lock keys' lights and what each key types (its
// layout, its input method) come from it, and the window layer's own layout steps back.
#include <optional>
#include <string>

#include "platform/display/headless/headless_input.h"
#include "tests/platform/user/window_test_support.h"

namespace {

// The fixture holds one focused top-level window of the recording class, so keys queued on the
// headless display reach it. The characters they type can then be read back from the message log.
class DisplayKeyboard : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        RegisterRecordingClass();
        window_ = MakeTopLevel("Keys", RECT{0, 0, 200, 100});
        SetFocus(window_);
    }

    // Handles what is queued as a message loop does; the characters the window got.
    std::string TypedByPumping() {
        // The log is cleared first, so only messages from this pump are counted.
        MessageLog().clear();
        MSG m;
        // The loop is capped at 100 messages so a message that keeps reposting cannot hang the
        // test. TranslateMessage is what turns key-down messages into WM_CHAR.
        for (int i = 0; i < 100 && PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE); ++i) {
            TranslateMessage(&m);
            DispatchMessageA(&m);
        }
        std::string typed;
        for (const Received& r : MessageLog()) {
            // Only WM_CHAR sent to the test window counts, and each wParam is taken as one byte.
            if (r.message == WM_CHAR && r.window == window_) {
                typed += static_cast<char>(r.wParam);
            }
        }
        return typed;
    }

    HWND window_ = nullptr;
};

TEST_F(DisplayKeyboard, KeysTypeWhatTheDisplaysKeyboardSays) {
    struct Case {
        const char* name;
        BYTE key;
        std::optional<std::string> typed;
        std::string expected;
    };
    // typed is what the display says the key produces. An empty string, as for a dead key, yields
    // no character. nullopt means the display has nothing to say, so the layer's own layout
    // answers and Y types y.
    const Case cases[] = {
        {"a German keyboard's Y key types z", 'Y', "z", "z"},
        {"accented letter from the input method", 'E', "\xE9", "\xE9"},
        {"a composed string", 'A', "ab", "ab"},
        {"a dead key types nothing", VK_OEM_3, "", ""},
        {"unknown: the layer's own layout", 'Y', std::nullopt, "y"},
    };
    for (const Case& c : cases) {
        // The key-down is built by hand so it can carry typed or lockKeys; headless::KeyUp
        // supplies the matching release.
        InputEvent down;
        down.kind = InputKind::KeyDown;
        down.virtualKey = c.key;
        down.typed = c.typed;
        headless::Driver().QueueInput(down);
        headless::KeyUp(c.key);
        EXPECT_EQ(TypedByPumping(), c.expected) << c.name;
    }
}

TEST_F(DisplayKeyboard, LockKeysComeFromTheKeyboard) {
    struct Case {
        int lockKeys;
        bool caps, num, scroll;
        char typed;  // the A key, unshifted
    };
    // Caps Lock makes the unshifted A key type 'A'. Num Lock and Scroll Lock leave it as 'a'.
    const Case cases[] = {
        {kCapsLockOn, true, false, false, 'A'},
        {kNumLockOn | kScrollLockOn, false, true, true, 'a'},
        {0, false, false, false, 'a'},
    };
    for (const Case& c : cases) {
        InputEvent down;
        down.kind = InputKind::KeyDown;
        down.virtualKey = 'A';
        down.lockKeys = c.lockKeys;
        headless::Driver().QueueInput(down);
        headless::KeyUp('A');
        std::string typed = TypedByPumping();
        // GetKeyState's low bit is the toggle state, so each lock flag the display reported must
        // show up there.
        EXPECT_EQ((GetKeyState(VK_CAPITAL) & 1) != 0, c.caps) << c.lockKeys;
        EXPECT_EQ((GetKeyState(VK_NUMLOCK) & 1) != 0, c.num) << c.lockKeys;
        EXPECT_EQ((GetKeyState(VK_SCROLL) & 1) != 0, c.scroll) << c.lockKeys;
        EXPECT_EQ(typed, std::string(1, c.typed)) << c.lockKeys;
    }
}

}  // namespace
