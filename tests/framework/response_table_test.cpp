// Response tables: a message, command or notification reaches the handler its class names,
// a derived class's entry hides its base's, the base's other entries are inherited, and what
// no entry names goes to the window class's own procedure.
#include <string>
#include <vector>

#include "framework/window.h"
#include "tests/framework/framework_fixture.h"

namespace {

// Handlers append what they ran; the fixture's SetUp clears the log, and so does each case, so
// every check sees one message's effects.
std::vector<std::string> handled;

class TBase : public TWindow {
public:
    using TWindow::TWindow;
    DECLARE_RESPONSE_TABLE(TBase);

    void CmShared() { handled.push_back("base shared"); }
    void CmBaseOnly() { handled.push_back("base only"); }
    void EvTimer(UINT id) { handled.push_back("base timer " + std::to_string(id)); }
    // The return value becomes the message's answer, so a wParam of 21 comes back as 42.
    LRESULT EvAsk(WPARAM wParam, LPARAM) { return static_cast<LRESULT>(wParam) * 2; }
};
// TBase names commands 1 and 2, timers and WM_USER + 1, and chains to TWindow for everything else.
DEFINE_RESPONSE_TABLE(TBase, TWindow, EV_COMMAND(1, CmShared), EV_COMMAND(2, CmBaseOnly),
                      EV_WM_TIMER(EvTimer), EV_MESSAGE(WM_USER + 1, EvAsk));

class TDerived : public TBase {
public:
    using TBase::TBase;
    DECLARE_RESPONSE_TABLE(TDerived);

    // CmShared is not virtual; TDerived's table entry for command 1 is what routes the command
    // here rather than to TBase's version.
    void CmShared() { handled.push_back("derived shared"); }
    void EvLButtonDown(UINT keys, POINT at) {
        handled.push_back("down " + std::to_string(keys) + " " + std::to_string(at.x) + "," +
                          std::to_string(at.y));
    }
    void EvKeyDown(UINT key, UINT repeat, UINT) {
        handled.push_back("key " + std::to_string(key) + " x" + std::to_string(repeat));
    }
    void EvChildChanged() { handled.push_back("child 7 code 5"); }
};
// Command 1 is redefined here, hiding TBase's entry, while command 2, timers and WM_USER + 1 fall
// through to TBase's table.
DEFINE_RESPONSE_TABLE(TDerived, TBase, EV_COMMAND(1, CmShared),
                      EV_WM_MOUSE(WM_LBUTTONDOWN, EvLButtonDown), EV_WM_KEY(WM_KEYDOWN, EvKeyDown),
                      EV_CHILD_NOTIFY(7, 5, EvChildChanged));

class ResponseTable : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        handled.clear();
    }
};

TEST_F(ResponseTable, EachMessageReachesTheHandlerItsMostDerivedEntryNames) {
    TDerived window(nullptr, "Derived");
    window.Create();
    HWND control = GetDesktopWindow();  // any non-null handle marks a control's notification
    auto fromControl = reinterpret_cast<LPARAM>(control);
    struct Case {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        const char* expected;  // null: no handler runs
    };
    // An lParam of 0 marks a menu or accelerator command. With a control handle, code 0 still
    // counts as a command, and any other code is a notification that only an EV_CHILD_NOTIFY entry
    // with a matching id and code handles. In the mouse case, the -3 packed as a 16-bit word must
    // read back signed. In the key case, the repeat count 2 comes from lParam's low word, and
    // VK_F3 prints as 114.
    const Case cases[] = {
        {WM_COMMAND, 1, 0, "derived shared"},
        {WM_COMMAND, 2, 0, "base only"},
        {WM_COMMAND, MAKEWPARAM(2, 1), 0, "base only"},            // an accelerator's
        {WM_COMMAND, MAKEWPARAM(2, 0), fromControl, "base only"},  // a push button's click
        {WM_COMMAND, MAKEWPARAM(2, 5), fromControl, nullptr},      // other codes are not commands
        {WM_COMMAND, MAKEWPARAM(7, 5), fromControl, "child 7 code 5"},
        {WM_COMMAND, MAKEWPARAM(7, 6), fromControl, nullptr},
        {WM_COMMAND, 3, 0, nullptr},
        {WM_TIMER, 9, 0, "base timer 9"},
        {WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(12, 34), "down 1 12,34"},
        {WM_LBUTTONDOWN, 0, MAKELPARAM(static_cast<WORD>(-3), 4), "down 0 -3,4"},
        {WM_KEYDOWN, VK_F3, MAKELPARAM(2, 0), "key 114 x2"},
    };
    for (const Case& c : cases) {
        handled.clear();
        SendMessageA(window.GetHandle(), c.message, c.wParam, c.lParam);
        if (c.expected) {
            EXPECT_EQ(handled, std::vector<std::string>{c.expected}) << c.expected;
        } else {
            // std::hex prints the message and wParam in hex, so the case that reached a stray
            // handler can be found.
            EXPECT_TRUE(handled.empty()) << std::hex << c.message << " " << c.wParam;
        }
    }
}

// A TBase keeps its own command 1 handler; only TDerived's table has a mouse entry, so the click
// logs nothing.
TEST_F(ResponseTable, ABaseObjectKeepsItsOwnHandlers) {
    TBase window(nullptr, "Base");
    window.Create();
    SendMessageA(window.GetHandle(), WM_COMMAND, 1, 0);
    SendMessageA(window.GetHandle(), WM_LBUTTONDOWN, 0, 0);
    EXPECT_EQ(handled, std::vector<std::string>{"base shared"});
}

TEST_F(ResponseTable, AnswersComeBackAndUnnamedMessagesGetTheClassDefault) {
    TDerived window(nullptr, "Caption text");
    window.Create();
    // WM_GETTEXT has no entry in either table, so it reaches the class procedure, which copies the
    // caption and answers its length, 12.
    EXPECT_EQ(SendMessageA(window.GetHandle(), WM_USER + 1, 21, 0), 42);
    char text[32] = "";
    EXPECT_EQ(
        SendMessageA(window.GetHandle(), WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text)),
        12);
    EXPECT_STREQ(text, "Caption text");
}

}  // namespace
