// Message boxes are dialogs of the layer: found by their caption, read, and answered with the
// mouse or the keyboard like any window; each set of buttons gives its own results.
#include <functional>
#include <string>

#include "platform/display/headless/headless_input.h"
#include "platform/display/headless/headless_screen.h"
#include "platform/gdi/gdi.h"
#include "platform/user/bwcc/custom_controls.h"
#include "platform/user/message_box.h"
#include "tests/platform/dialogs/dialog_test_support.h"

namespace {

// The screen point headless::Click is given, so the click lands inside that button.
POINT CentreOf(HWND window) {
    RECT r;
    GetWindowRect(window, &r);
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// GetClassNameA returns the number of characters copied, which sets the string's length; names
// longer than 63 characters come back cut short.
std::string ClassOf(HWND window) {
    char name[64];
    return std::string(name, static_cast<size_t>(GetClassNameA(window, name, sizeof name)));
}

// The base SetUp must run first, because it resets the platform and registers the label class the
// owner uses.
class MessageBoxTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        owner_ = CreateWindowExA(0, kStubLabel, "Main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 20,
                                 600, 400, nullptr, nullptr, nullptr, nullptr);
    }

    // Shows the box and, once its loop waits, runs act on it (once); returns the box's answer.
    int Show(HWND owner, const char* text, const char* caption, UINT type,
             std::function<void(HWND)> act) {
        // With no caption the box is looked for under Error; the hook lives across MessageBoxA,
        // whose modal loop runs it, and is removed on return.
        ActOnceShown answer(caption ? caption : "Error", act);
        return MessageBoxA(owner, text, caption, type);
    }

    HWND owner_ = nullptr;
};

struct ButtonSet {
    UINT type;
    std::vector<int> ids;
    std::vector<std::string> texts;
};

TEST_F(MessageBoxTest, EachButtonOfEachSetAnswersItsOwnId) {
    const ButtonSet sets[] = {
        {MB_OK, {IDOK}, {"OK"}},
        {MB_OKCANCEL, {IDOK, IDCANCEL}, {"OK", "Cancel"}},
        {MB_ABORTRETRYIGNORE, {IDABORT, IDRETRY, IDIGNORE}, {"&Abort", "&Retry", "&Ignore"}},
        {MB_YESNOCANCEL, {IDYES, IDNO, IDCANCEL}, {"&Yes", "&No", "Cancel"}},
        {MB_YESNO, {IDYES, IDNO}, {"&Yes", "&No"}},
        {MB_RETRYCANCEL, {IDRETRY, IDCANCEL}, {"&Retry", "Cancel"}},
    };
    // One box is shown per button, so each id in each set is pressed once.
    for (const ButtonSet& set : sets) {
        for (int pressed : set.ids) {
            std::vector<std::string> texts;
            int answer = Show(owner_, "Pick one.", "Buttons", set.type, [&](HWND box) {
                // Buttons must lie strictly left to right in id order with at least a pixel
                // between them, since each left edge must pass the previous right edge.
                LONG previousRight = 0;
                for (int id : set.ids) {
                    HWND button = GetDlgItem(box, id);
                    ASSERT_NE(button, nullptr) << id;
                    RECT r;
                    GetWindowRect(button, &r);
                    EXPECT_GT(r.left, previousRight) << "left to right in order";
                    previousRight = r.right;
                    texts.push_back(headless::WindowText(button));
                }
                // The click ends the box's loop, so it comes after every button has been read.
                headless::Click(CentreOf(GetDlgItem(box, pressed)));
            });
            EXPECT_EQ(answer, pressed) << "type " << set.type;
            EXPECT_EQ(texts, set.texts) << "type " << set.type;
        }
    }
}

struct KeyAnswer {
    UINT type;
    std::vector<BYTE> keys;
    int expected;
};

TEST_F(MessageBoxTest, KeysAnswerAsTheDefaultCancelAndMnemonicsSay) {
    // In the Tab case, Tab moves focus from Yes to No and Enter then answers No; in the Esc, N
    // case, Esc is ignored because there is no Cancel, and the N mnemonic picks No.
    const KeyAnswer cases[] = {
        {MB_OK, {VK_RETURN}, IDOK},
        {MB_OK, {VK_ESCAPE}, IDOK},  // with OK alone, Esc is OK
        {MB_OKCANCEL, {VK_RETURN}, IDOK},
        {MB_OKCANCEL, {VK_ESCAPE}, IDCANCEL},
        {MB_OKCANCEL | MB_DEFBUTTON2, {VK_RETURN}, IDCANCEL},
        {MB_YESNO, {VK_RETURN}, IDYES},
        {MB_YESNO | MB_DEFBUTTON2, {VK_RETURN}, IDNO},
        {MB_YESNO, {VK_ESCAPE, 'N'}, IDNO},  // no Cancel: Esc does nothing
        {MB_YESNOCANCEL | MB_DEFBUTTON3, {VK_RETURN}, IDCANCEL},
        {MB_YESNOCANCEL, {VK_TAB, VK_RETURN}, IDNO},
        {MB_RETRYCANCEL, {'R'}, IDRETRY},
    };
    for (const KeyAnswer& c : cases) {
        int answer = Show(owner_, "Keys?", "Keys", c.type, [&](HWND) {
            for (BYTE key : c.keys) {
                headless::Key(key);
            }
        });
        EXPECT_EQ(answer, c.expected) << "type " << std::hex << c.type;
    }
}

TEST_F(MessageBoxTest, TheCloseBoxIsCancelWhenThereIsOne) {
    // The close request is posted rather than sent, so the box's own loop handles SC_CLOSE.
    EXPECT_EQ(Show(owner_, "Close?", "Close", MB_OKCANCEL,
                   [](HWND box) { PostMessageA(box, WM_SYSCOMMAND, SC_CLOSE, 0); }),
              IDCANCEL);
}

TEST_F(MessageBoxTest, ItsTextCanBeReadAndANullCaptionReadsError) {
    std::string text;
    // Show waits for the caption Error when given nullptr, so reaching the hook at all shows that
    // the default title is Error.
    int answer = Show(nullptr, "Delete this entry?", nullptr, MB_OK, [&](HWND box) {
        text = headless::WindowText(GetDlgItem(box, kMessageBoxTextId));
        headless::Key(VK_RETURN);
    });
    EXPECT_EQ(answer, IDOK);
    EXPECT_EQ(text, "Delete this entry?");
}

TEST_F(MessageBoxTest, TheOwnerIsDisabledWhileItShowsAndAnUnownedBoxHasNoOwner) {
    bool ownerEnabled = true;
    HWND ownerOfBox = nullptr;
    Show(owner_, "Owned", "Owned", MB_OK, [&](HWND box) {
        // These are read inside the hook, while the modal loop runs; once the box returns, the
        // owner must be enabled again and active.
        ownerEnabled = IsWindowEnabled(owner_) != FALSE;
        ownerOfBox = GetWindow(box, GW_OWNER);
        headless::Key(VK_RETURN);
    });
    EXPECT_FALSE(ownerEnabled);
    EXPECT_EQ(ownerOfBox, owner_);
    EXPECT_TRUE(IsWindowEnabled(owner_));
    EXPECT_EQ(GetActiveWindow(), owner_);

    // An unowned box must leave owner_ enabled and report no owner window.
    Show(nullptr, "Unowned", "Unowned", MB_OK, [&](HWND box) {
        ownerEnabled = IsWindowEnabled(owner_) != FALSE;
        ownerOfBox = GetWindow(box, GW_OWNER);
        headless::Key(VK_RETURN);
    });
    EXPECT_TRUE(ownerEnabled);
    EXPECT_EQ(ownerOfBox, nullptr);
}

TEST_F(MessageBoxTest, ASystemModalBoxStaysAboveATopmostWindow) {
    // A full-screen topmost window; MB_SYSTEMMODAL must still put the box first in z-order and
    // give it WS_EX_TOPMOST.
    HWND topmost = CreateWindowExA(WS_EX_TOPMOST, kStubLabel, "Splash", WS_POPUP | WS_VISIBLE, 0, 0,
                                   1024, 768, nullptr, nullptr, nullptr, nullptr);
    bool boxOnTop = false;
    bool boxTopmost = false;
    Show(owner_, "You Have New Mail!", "QUAYLINE-9 Box-Peek", MB_OK | MB_SYSTEMMODAL,
         [&](HWND box) {
             boxOnTop = GetTopWindow(nullptr) == box;
             boxTopmost = (GetWindowLongA(box, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
             headless::Key(VK_RETURN);
         });
    EXPECT_TRUE(boxOnTop);
    EXPECT_TRUE(boxTopmost);
    // Only checks that the splash window was not destroyed.
    EXPECT_TRUE(IsWindow(topmost));
}

TEST_F(MessageBoxTest, ALongTextWrapsWithinFiveEighthsOfTheScreen) {
    std::string text;
    // 40 copies of a 27-character sentence make 1080 characters, far too long for one line.
    for (int i = 0; i < 40; ++i) {
        text += "The quick brown fox jumps. ";
    }
    RECT box{};
    RECT textRect{};
    int lineHeight = 0;
    Show(owner_, text.c_str(), "Long", MB_OK, [&](HWND window) {
        GetWindowRect(window, &box);
        HWND item = GetDlgItem(window, kMessageBoxTextId);
        GetClientRect(item, &textRect);
        HDC dc = GetDC(item);
        // The dialog's font is selected so that tmHeight is the height of the text's own lines;
        // the previous object is put back before the DC is released.
        HGDIOBJ previous =
            SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageA(window, WM_GETFONT, 0, 0)));
        TEXTMETRICA metrics{};
        GetTextMetricsA(dc, &metrics);
        lineHeight = metrics.tmHeight;
        SelectObject(dc, previous);
        ReleaseDC(item, dc);
        headless::Key(VK_RETURN);
    });
    // 1024 * 5 / 8 = 640 pixels is the widest the text area may be.
    EXPECT_LE(textRect.right, 1024 * 5 / 8);
    EXPECT_GE(textRect.bottom, 3 * lineHeight) << "several lines";
    // The box's centre must be within 1 pixel of 512, half the screen width, even though it has an
    // owner at 20, 20.
    EXPECT_NEAR((box.left + box.right) / 2, 512, 1) << "centred on the screen";
}

// The pictures by their colours: which of red, yellow and blue appear in the box.
struct IconColours {
    UINT type;
    bool red;
    bool yellow;
    bool blue;
};

// Only exact pure colours count, so the no-icon row passes only if neither the buttons, the text
// nor the background use pure red, yellow or blue.
TEST_F(MessageBoxTest, EachIconIsDrawnInItsColours) {
    const IconColours cases[] = {
        {MB_ICONHAND, true, false, false},
        {MB_ICONQUESTION, false, false, true},
        {MB_ICONEXCLAMATION, false, true, false},
        {MB_ICONASTERISK, false, false, true},
        {0, false, false, false},
    };
    for (const IconColours& c : cases) {
        // Every flag starts false and |= can only set it, so a single matching pixel anywhere in
        // the client area is enough.
        IconColours seen{c.type, false, false, false};
        Show(owner_, "Look at the picture.", "Icon", MB_OK | c.type, [&](HWND box) {
            RECT r;
            GetClientRect(box, &r);
            HDC dc = GetDC(box);
            for (int y = 0; y < r.bottom; ++y) {
                for (int x = 0; x < r.right; ++x) {
                    COLORREF p = GetPixel(dc, x, y);
                    seen.red |= p == RGB(255, 0, 0);
                    seen.yellow |= p == RGB(255, 255, 0);
                    seen.blue |= p == RGB(0, 0, 255);
                }
            }
            ReleaseDC(box, dc);
            headless::Key(VK_RETURN);
        });
        EXPECT_EQ(seen.red, c.red) << c.type;
        EXPECT_EQ(seen.yellow, c.yellow) << c.type;
        EXPECT_EQ(seen.blue, c.blue) << c.type;
    }
}

TEST_F(MessageBoxTest, WithTheCustomControlsOnAnOwnedBoxTakesTheirLook) {
    // Once the custom controls are registered, an owned box must use their frame, button and text
    // classes.
    ASSERT_TRUE(RegisterCustomControls());
    std::string frame, button, text;
    Show(owner_, "Delete this entry?", "Are you sure?", MB_YESNO, [&](HWND box) {
        frame = ClassOf(box);
        button = ClassOf(GetDlgItem(box, IDYES));
        text = ClassOf(GetDlgItem(box, kMessageBoxTextId));
        headless::Key(VK_RETURN);
    });
    EXPECT_EQ(frame, "bordlg");
    EXPECT_EQ(button, "BorBtn");
    EXPECT_EQ(text, "BorStatic");
    // The registration is still in force here, so only the missing owner keeps the standard Button
    // class.
    Show(nullptr, "Sent.", "Unowned", MB_OK, [&](HWND box) {
        button = ClassOf(GetDlgItem(box, IDOK));
        headless::Key(VK_RETURN);
    });
    EXPECT_EQ(button, "Button") << "a box without an owner keeps the standard look";
}

}  // namespace
