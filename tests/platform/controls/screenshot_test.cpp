// Pictures of every kind and state of control, written into the build tree to be looked at:
// buttons.png, statics.png, edits.png under screenshots/controls.
#include "platform/user/controls/button_styles.h"
#include "platform/user/controls/edit_styles.h"
#include "platform/user/controls/static_styles.h"
#include "tests/platform/controls/control_test_support.h"

namespace {

class Screenshot : public ControlTest {
protected:
    // A dialog-like window to hold the controls; it becomes the parent of what Make makes.
    void Frame(const char* caption, int width, int height) {
        // Dialog-like frame with a caption and system menu. It is visible at once so the
        // screenshot has something painted.
        parent_ = CreateWindowExA(WS_EX_DLGMODALFRAME, kRecordingClass, caption,
                                  WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, 40, 40, width,
                                  height, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(parent_, nullptr);
    }
    void Save(const char* name) {
        // Pending paint messages are processed first, so the picture shows the controls fully
        // drawn.
        headless::Pump();
        EXPECT_TRUE(headless::ScreenshotWindow(parent_, ScreenshotPath(name)));
    }
};

TEST_F(Screenshot, Buttons) {
    Frame("Buttons", 420, 250);
    // The group box gets -1 as its id, since nothing refers to it.
    Make("BUTTON", "Kinds and states", BS_GROUPBOX, RECT{8, 4, 404, 204}, -1);
    Make("BUTTON", "OK", BS_DEFPUSHBUTTON, RECT{20, 24, 95, 47}, 1);
    Make("BUTTON", "Cancel", BS_PUSHBUTTON, RECT{105, 24, 180, 47}, 2);
    HWND pushed = Make("BUTTON", "Pushed", BS_PUSHBUTTON, RECT{190, 24, 265, 47}, 3);
    Make("BUTTON", "Help", BS_PUSHBUTTON | WS_DISABLED, RECT{275, 24, 350, 47}, 998);
    // The '&' marks F as the mnemonic, drawn underlined.
    HWND focused = Make("BUTTON", "&Focused", BS_DEFPUSHBUTTON, RECT{20, 56, 95, 79}, 4);
    Make("BUTTON", "&Apply", BS_PUSHBUTTON, RECT{105, 56, 180, 79}, 5);

    HWND on = Make("BUTTON", "Pop-up Notification", BS_AUTOCHECKBOX, RECT{20, 92, 180, 108}, 6);
    Make("BUTTON", "Unchecked", BS_AUTOCHECKBOX, RECT{20, 112, 180, 128}, 7);
    HWND grey = Make("BUTTON", "Disabled", BS_CHECKBOX | WS_DISABLED, RECT{20, 132, 180, 148}, 8);
    HWND mixed = Make("BUTTON", "Indeterminate", BS_AUTO3STATE, RECT{20, 152, 180, 168}, 9);
    HWND down = Make("BUTTON", "Pushed in", BS_AUTOCHECKBOX, RECT{20, 172, 180, 188}, 10);
    // WS_GROUP starts a new radio group here, so these radios group among themselves and not with
    // the check boxes made before.
    HWND radio =
        Make("BUTTON", "Every minute", BS_AUTORADIOBUTTON | WS_GROUP, RECT{200, 92, 380, 108}, 11);
    Make("BUTTON", "Every hour", BS_AUTORADIOBUTTON, RECT{200, 112, 380, 128}, 12);
    HWND greyRadio = Make("BUTTON", "Never (disabled)", BS_AUTORADIOBUTTON | WS_DISABLED,
                          RECT{200, 132, 380, 148}, 13);
    Make("BUTTON", "Text on the left", BS_AUTOCHECKBOX | BS_LEFTTEXT, RECT{200, 152, 380, 168}, 14);
    // BM_SETCHECK sets each button directly without unchecking the others. This is how the
    // disabled radio can show checked in the same group as "Every minute".
    SendMessageA(on, BM_SETCHECK, BST_CHECKED, 0);
    SendMessageA(grey, BM_SETCHECK, BST_CHECKED, 0);
    SendMessageA(mixed, BM_SETCHECK, BST_INDETERMINATE, 0);
    SendMessageA(radio, BM_SETCHECK, BST_CHECKED, 0);
    SendMessageA(greyRadio, BM_SETCHECK, BST_CHECKED, 0);
    // BM_SETSTATE shows the pushed look without a mouse press, so it stays for the picture.
    SendMessageA(pushed, BM_SETSTATE, TRUE, 0);
    SendMessageA(down, BM_SETSTATE, TRUE, 0);
    SetFocus(focused);
    Save("buttons.png");
    // The second picture moves focus to a check box to show its focus rectangle around the text.
    SetFocus(on);
    Save("checkbox_focused.png");
}

TEST_F(Screenshot, Statics) {
    Frame("Statics", 420, 250);
    Make("STATIC", "Left: Host Name:", SS_LEFT, RECT{12, 10, 200, 24}, -1);
    Make("STATIC", "Centred", SS_CENTER, RECT{12, 28, 200, 42}, -1);
    Make("STATIC", "Right", SS_RIGHT, RECT{12, 46, 200, 60}, -1);
    // The '&' is taken as a mnemonic and drawn as an underline. The next label shows the '&'
    // itself because of SS_NOPREFIX.
    Make("STATIC", "&Mnemonic underlined", SS_LEFT, RECT{12, 64, 200, 78}, -1);
    Make("STATIC", "No prefix: Tom & Jerry", SS_LEFT | SS_NOPREFIX, RECT{12, 82, 200, 96}, -1);
    Make("STATIC", "Disabled text, etched into the face", SS_LEFT | WS_DISABLED,
         RECT{12, 100, 200, 114}, -1);
    // The rectangle is 44 pixels tall, enough for the wrapped lines this text breaks into at 188
    // pixels wide.
    Make("STATIC",
         "Left-aligned text that is too long for one line is broken at the spaces between "
         "its words.",
         SS_LEFT, RECT{12, 122, 200, 166}, -1);
    // A rectangle two pixels tall is just enough for the etched line's dark and light rows.
    Make("STATIC", "", SS_ETCHEDHORZ, RECT{12, 176, 396, 178}, -1);
    Make("STATIC", "", SS_BLACKFRAME, RECT{220, 10, 290, 60}, -1);
    Make("STATIC", "", SS_GRAYFRAME, RECT{300, 10, 396, 60}, -1);
    Make("STATIC", "", SS_BLACKRECT, RECT{220, 70, 250, 100}, -1);
    Make("STATIC", "", SS_GRAYRECT, RECT{260, 70, 290, 100}, -1);
    Make("STATIC", "", SS_WHITERECT, RECT{300, 70, 330, 100}, -1);
    Make("STATIC", "", SS_ETCHEDFRAME, RECT{340, 70, 396, 100}, -1);
    // SS_CENTERIMAGE on a text static centres the single line vertically within the sunken box.
    Make("STATIC", "Sunken", SS_CENTER | SS_SUNKEN | SS_CENTERIMAGE, RECT{220, 110, 396, 130}, -1);
    Save("statics.png");
}

TEST_F(Screenshot, Edits) {
    Frame("Edits", 420, 270);
    struct Field {
        const char* label;
        const char* text;
        DWORD style;
    };
    const Field fields[] = {
        {"Host Name:", "pop.example.com", 0},
        {"Selected:", "mail.example.org", 0},
        {"Caret:", "110", 0},
        {"Password:", "secret", ES_PASSWORD},
        {"Read-only:", "Checking...", ES_READONLY},
        {"Disabled:", "Not Checked", WS_DISABLED},
    };
    HWND edits[6] = {};
    int y = 10;
    // Rows are 26 pixels apart from y 10. The 14-pixel label is placed 3 pixels down, centred
    // beside the 20-pixel edit. The edits get ids 101 to 106.
    for (size_t i = 0; i < 6; ++i) {
        Make("STATIC", fields[i].label, SS_LEFT, RECT{12, y + 3, 80, y + 17}, -1);
        edits[i] = Make("EDIT", fields[i].text, WS_BORDER | WS_TABSTOP | fields[i].style,
                        RECT{84, y, 240, y + 20}, static_cast<int>(101 + i));
        y += 26;
    }
    // CR LF pairs are the line breaks a multi-line edit keeps. The empty pair leaves a blank line
    // between the paragraphs.
    Make("EDIT",
         "A multi-line edit breaks its lines between words when they are too long "
         "for its width.\r\n\r\nIt keeps line breaks as CR LF.",
         WS_BORDER | ES_MULTILINE, RECT{252, 10, 404, 150}, 104);
    Make("EDIT", "Client edge", WS_TABSTOP, RECT{252, 160, 404, 180}, 105, WS_EX_CLIENTEDGE);
    // Without ES_NOHIDESEL an edit shows its selection only while focused, so focus comes before
    // EM_SETSEL. Characters 5 to 11 of "mail.example.org" are "example".
    SetFocus(edits[1]);
    SendMessageA(edits[1], EM_SETSEL, 5, 12);
    Save("edits_selection.png");
    SetFocus(edits[2]);
    // An empty selection at 3 puts the caret after the last character of "110".
    SendMessageA(edits[2], EM_SETSEL, 3, 3);
    Save("edits.png");
}

}  // namespace
