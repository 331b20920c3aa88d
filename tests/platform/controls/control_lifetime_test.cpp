// A control's parent may destroy it from inside a notification, while the control is still in
// the middle of the message that led there: the control must not touch what went with it.
// (The sanitizer build is where a slip shows.)
#include <string>

#include "platform/user/controls/button_styles.h"
#include "platform/user/controls/edit_styles.h"
#include "platform/user/controls/listbox_styles.h"
#include "platform/user/controls/static_styles.h"
#include "tests/platform/controls/control_test_support.h"

namespace {

WORD g_destroyOn = 0;

bool DestroyOnNotification(HWND, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (message != WM_COMMAND || HIWORD(wParam) != g_destroyOn) {
        return false;
    }
    DestroyWindow(reinterpret_cast<HWND>(lParam));
    result = 0;
    return true;
}

class ControlLifetime : public ControlTest {
protected:
    void TearDown() override {
        g_destroyOn = 0;
        ControlTest::TearDown();
    }
};

TEST_F(ControlLifetime, ParentDestroysTheControlWhileItReports) {
    struct Case {
        const char* className;
        DWORD style;
        WORD destroyOn;
        bool pressSpace;  // else a click
    };
    const Case cases[] = {
        {"BUTTON", BS_AUTOCHECKBOX, BN_CLICKED, false},
        {"BUTTON", BS_PUSHBUTTON, BN_CLICKED, true},
        {"BUTTON", BS_PUSHBUTTON | BS_NOTIFY, BN_SETFOCUS, false},
        {"EDIT", WS_BORDER, EN_SETFOCUS, false},
        {"STATIC", SS_NOTIFY, STN_CLICKED, false},
        {"LISTBOX", LBS_NOTIFY, LBN_SELCHANGE, false},
    };
    SetRecordingOverride(DestroyOnNotification);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        HWND control = Make(c.className, "Text", c.style, RECT{20, 20, 200, 60});
        if (std::string(c.className) == "LISTBOX") {
            SendMessageA(control, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("Line"));
        }
        Settle();
        g_destroyOn = c.destroyOn;
        if (c.pressSpace) {
            SetFocus(control);
            headless::Key(VK_SPACE);
        } else {
            headless::Click(POINT{30, 25});
        }
        headless::Pump();
        g_destroyOn = 0;
        EXPECT_FALSE(IsWindow(control));
        int told = 0;
        for (const Received& r : MessageLog()) {
            told += r.message == WM_COMMAND && reinterpret_cast<HWND>(r.lParam) == control &&
                    HIWORD(r.wParam) == c.destroyOn;
        }
        EXPECT_EQ(told, 1);
    }
}

}  // namespace
