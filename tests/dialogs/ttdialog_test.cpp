// The element transfer of TTDialog: elements found or added by id, the direct children walked
// in creation order, buttons told by class name without regard to case, the Buffer case, whole
// texts both ways, nothing changed on Cancel, and no record transfer.
#include <cstring>
#include <string>

#include "dialogs/ttdialog.h"
#include "framework/controls.h"
#include "platform/display/headless/headless_input.h"
#include "platform/display/headless/headless_screen.h"
#include "platform/gdi/gdi.h"
#include "platform/resources/resource_registry.h"
#include "platform/user/controls/button_styles.h"
#include "platform/user/dialog.h"
#include "tests/framework/framework_fixture.h"

namespace {

// A custom check control whose class name is "borradio", and a push button of class "BorBtn"
// that keeps a text, as the custom-control library's classes do.
LRESULT CheckProc(HWND w, UINT message, WPARAM wParam, LPARAM lParam) {
    // Keeps the check state in the window's user data, so BM_GETCHECK answers whatever BM_SETCHECK
    // last stored. Every other message gets default handling.
    if (message == BM_SETCHECK) {
        SetWindowLongPtrA(w, GWLP_USERDATA, static_cast<LONG_PTR>(wParam));
        return 0;
    }
    if (message == BM_GETCHECK) {
        return GetWindowLongPtrA(w, GWLP_USERDATA);
    }
    return DefWindowProcA(w, message, wParam, lParam);
}

void RegisterTestClass(const char* name, WNDPROC procedure) {
    WNDCLASSA existing{};
    // All tests run in one process, so a class already registered by an earlier test is kept
    // rather than registered again.
    if (GetClassInfoA(nullptr, name, &existing)) {
        return;
    }
    WNDCLASSA c{};
    c.lpfnWndProc = procedure;
    c.lpszClassName = name;
    // A system colour index plus one is how a class brush names a system colour.
    c.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<ULONG_PTR>(COLOR_BTNFACE + 1));
    RegisterClassA(&c);
}

constexpr int kCustomDialog = 301;
// One control of each custom class, plus an OK button with id 1, which PressOk clicks.
constexpr DialogItemTemplate kCustomItems[] = {
    {.className = "borradio",
     .id = 201,
     .text = "Radio",
     .rect = {8, 8, 60, 10},
     .style = 0x50010000},
    {.className = "BorBtn",
     .id = 202,
     .text = "Push",
     .rect = {8, 24, 60, 14},
     .style = 0x50010000},
    {.className = "BUTTON", .id = 1, .text = "OK", .rect = {100, 8, 40, 14}, .style = 0x50010001},
};
constexpr DialogTemplate kCustom{.style = 0x90C800C0,
                                 .rect = {10, 10, 150, 50},
                                 .caption = "Custom",
                                 .font = {8, "MS Sans Serif"},
                                 .items = kCustomItems};
constexpr Resource kCustomResources[] = {DialogResource(kCustomDialog, kCustom)};

// Controls bound by id with the framework's transfer flag on.
class TGeneric : public TControl {
public:
    // Binds to the template control by id only, so its transfer is decided by that control's class
    // name.
    TGeneric(TWindow* parent, int id) : TControl(parent, id) { EnableTransfer(); }
};

class TRecordForm : public TTDialog {
public:
    // Controls are created in the order 102, 101, 103, 104, which is the order the transfer walks
    // them. length101 sets the length given to the edit with id 101.
    explicit TRecordForm(UINT length101 = 41) : TTDialog(nullptr, kRecordDialog) {
        new TEdit(this, 102, 6);  // typing limit 5
        new TEdit(this, 101, length101);
        new TCheckBox(this, 103);
        new TStatic(this, 104, 20);
    }
};

// Helpers that look up the running dialog by caption and act on it from inside a Script step.
class ElementTransfer : public FrameworkTest {
protected:
    static HWND Find(const char* caption) { return headless::FindTopLevel(caption); }
    static std::string ItemText(HWND dialog, int id) {
        // Texts longer than 127 characters would come back cut short.
        char text[128] = "";
        GetDlgItemTextA(dialog, id, text, sizeof text);
        return text;
    }
    static void PressOk(HWND dialog) { headless::Click(CentreOf(GetDlgItem(dialog, IDOK))); }
};

TEST_F(ElementTransfer, ElementFindsOrAppendsAndTheArrayGrowsByTen) {
    TTransferArray elements;
    // An empty array starts with 11 slots, and the twelfth Element call grows it by ten to 21.
    EXPECT_EQ(elements.Capacity(), 11u);
    for (int id = 1; id <= 12; ++id) {
        elements.Element(id).Text = std::to_string(id);
    }
    EXPECT_EQ(elements.Count(), 12u);
    EXPECT_EQ(elements.Capacity(), 21u);
    // An id already present returns its element without appending.
    TfElement& again = elements.Element(5);
    EXPECT_EQ(again.Text, "5");
    EXPECT_EQ(elements.Count(), 12u);
    // An unknown id appends a fresh element with empty text, no check and no buffer, even when the
    // id is negative.
    TfElement& fresh = elements.Element(-7);
    EXPECT_EQ(fresh.Id, -7);
    EXPECT_EQ(fresh.Text, "");
    EXPECT_EQ(fresh.Check, 0);
    EXPECT_EQ(fresh.Buffer, nullptr);
    EXPECT_EQ(elements[12].Id, -7);
}

TEST_F(ElementTransfer, UnseededControlsGetEmptyElementsInChildOrderAndStaticsNone) {
    TRecordForm form;
    // Seeded first, so it stays at index 0. No control has id 999, so its text is left as set.
    form.Elements.Element(999).Text = "no such control";
    Script({[&] {
        HWND dialog = Find("Record");
        EXPECT_EQ(ItemText(dialog, 101), "");
        EXPECT_EQ(IsDlgButtonChecked(dialog, 103), 0u);
        PressOk(dialog);
    }});
    EXPECT_EQ(form.Execute(), IDOK);
    ASSERT_EQ(form.Elements.Count(), 4u);
    EXPECT_EQ(form.Elements[0].Id, 999);
    // The set transfer appends elements for unseeded controls in creation order, and the static
    // 104 gets none.
    EXPECT_EQ(form.Elements[1].Id, 102);
    EXPECT_EQ(form.Elements[2].Id, 101);
    EXPECT_EQ(form.Elements[3].Id, 103);
    EXPECT_EQ(form.Elements[1].Text, "") << "an empty control gives an empty text";
    EXPECT_EQ(form.Elements[0].Text, "no such control");
}

TEST_F(ElementTransfer, TextsLongerThanTheLimitGoBothWaysWholeAndChecksFollowTheBox) {
    TRecordForm form;
    const std::string longText = "a text far longer than the typing limit";
    // Longer than the five-character typing limit, yet shown and read back whole.
    form.Elements.Element(102).Text = longText;
    form.Elements.Element(101).Text = "seeded";
    form.Elements.Element(103).Check = 1;
    Script({[&] {
                HWND dialog = Find("Record");
                EXPECT_EQ(ItemText(dialog, 102), longText);
                EXPECT_EQ(IsDlgButtonChecked(dialog, 103), 1u);
                // Clicking toggles the box from checked to unchecked, which the get transfer reads
                // as 0.
                headless::Click(CentreOf(GetDlgItem(dialog, 103)));
            },
            [&] {
                HWND dialog = Find("Record");
                SetFocus(GetDlgItem(dialog, 101));
                // Moves the caret past the seeded text so the typed character is appended.
                headless::Key(VK_END);
                headless::Type("!");
            },
            [&] { PressOk(Find("Record")); }});
    EXPECT_EQ(form.Execute(), IDOK);
    EXPECT_EQ(form.Elements.Element(102).Text, longText);
    EXPECT_EQ(form.Elements.Element(101).Text, "seeded!");
    EXPECT_EQ(form.Elements.Element(103).Check, 0);
}

TEST_F(ElementTransfer, CancelLeavesEveryElementAsSeeded) {
    TRecordForm form;
    form.Elements.Element(101).Text = "kept";
    form.Elements.Element(103).Check = 1;
    Script({[&] {
        HWND dialog = Find("Record");
        SetDlgItemTextA(dialog, 101, "edited");
        CheckDlgButton(dialog, 103, 0);
        headless::Key(VK_ESCAPE);
    }});
    // Escape ends the dialog with IDCANCEL, so no get transfer runs and the edits made inside are
    // lost.
    EXPECT_EQ(form.Execute(), IDCANCEL);
    EXPECT_EQ(form.Elements.Element(101).Text, "kept");
    EXPECT_EQ(form.Elements.Element(103).Check, 1);
    EXPECT_EQ(form.Elements.Element(102).Text, "") << "added by the set transfer, never read";
}

TEST_F(ElementTransfer, ControlsThatShareAnIdShareOneElementAndTheLaterOneIsReadLast) {
    class TTwinForm : public TTDialog {
    public:
        TTwinForm() : TTDialog(nullptr, kRecordDialog) {
            // Both edits use id 110, so they bind to the same element.
            first = new TEdit(this, 110, "", 8, 60, 80, 20, 20);
            second = new TEdit(this, 110, "", 100, 60, 80, 20, 20);
        }
        TEdit* first;
        TEdit* second;
    } form;
    form.Elements.Element(110).Text = "shared";
    std::string shownFirst, shownSecond;
    Script({[&] {
        shownFirst = headless::WindowText(form.first->GetHandle());
        shownSecond = headless::WindowText(form.second->GetHandle());
        SetWindowTextA(form.first->GetHandle(), "from the first");
        SetWindowTextA(form.second->GetHandle(), "from the second");
        PressOk(Find("Record"));
    }});
    EXPECT_EQ(form.Execute(), IDOK);
    EXPECT_EQ(shownFirst, "shared");
    EXPECT_EQ(shownSecond, "shared");
    EXPECT_EQ(form.Elements.Count(), 1u);
    // The second edit is read after the first, so its text is the one left in the single shared
    // element.
    EXPECT_EQ(form.Elements.Element(110).Text, "from the second");
}

TEST_F(ElementTransfer, ButtonsAreToldByClassNameWithoutRegardToCase) {
    // The dialog template names the two custom classes, so the resources and classes must be
    // registered before Execute creates it.
    RegisterResources(kCustomResources);
    RegisterTestClass("borradio", &CheckProc);
    RegisterTestClass("BorBtn", &DefWindowProcA);
    class TCustomForm : public TTDialog {
    public:
        TCustomForm() : TTDialog(nullptr, kCustomDialog) {
            new TGeneric(this, 201);
            new TGeneric(this, 202);
        }
    } form;
    // 201 has the lower-case check class, so only its Check goes in and out. 202's class makes it
    // a text control, so its Text is shown.
    form.Elements.Element(201).Check = 1;
    form.Elements.Element(201).Text = "not shown";
    form.Elements.Element(202).Text = "Pressed";
    form.Elements.Element(202).Check = 1;
    Script({[&] {
        HWND dialog = Find("Custom");
        EXPECT_EQ(SendDlgItemMessageA(dialog, 201, BM_GETCHECK, 0, 0), 1);
        EXPECT_EQ(ItemText(dialog, 201), "Radio") << "a button's text is left alone";
        EXPECT_EQ(ItemText(dialog, 202), "Pressed") << "BorBtn is a text control";
        // Unchecks the box directly, so the get transfer should bring back 0 while the element's
        // Text stays untouched.
        SendDlgItemMessageA(dialog, 201, BM_SETCHECK, 0, 0);
        PressOk(dialog);
    }});
    EXPECT_EQ(form.Execute(), IDOK);
    EXPECT_EQ(form.Elements.Element(201).Check, 0);
    EXPECT_EQ(form.Elements.Element(201).Text, "not shown");
}

TEST_F(ElementTransfer, ABufferHandsTheTransferToTheControlAndNoRecordIsUsed) {
    // An edit length of 6 lets the buffer hold five characters and a terminator.
    TRecordForm form(6);
    char buffer[6] = "buf";
    unsigned char record[64];
    std::memset(record, 0x5A, sizeof record);
    // A record is set only to show that a TTDialog leaves it untouched.
    form.SetTransferBuffer(record);
    // With a Buffer, the element's Text is ignored, and the control shows and fills the buffer
    // instead.
    form.Elements.Element(101).Buffer = buffer;
    form.Elements.Element(101).Text = "element text";
    Script({[&] {
        HWND dialog = Find("Record");
        EXPECT_EQ(ItemText(dialog, 101), "buf");
        SetDlgItemTextA(dialog, 101, "0123456789");
        PressOk(dialog);
    }});
    EXPECT_EQ(form.Execute(), IDOK);
    EXPECT_STREQ(buffer, "01234") << "TEdit's own rule: the field holds N - 1 characters";
    EXPECT_EQ(form.Elements.Element(101).Text, "element text");
    for (unsigned char byte : record) {
        ASSERT_EQ(byte, 0x5A) << "a TTDialog makes no record transfer";
    }
}

}  // namespace
