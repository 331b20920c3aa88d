// Reading and writing a dialog's items by id: numbers in texts, check marks, missing items.
#include "platform/user/controls/button_styles.h"
#include "tests/platform/dialogs/dialog_test_support.h"

namespace {

// Edit 101 holds the texts read as numbers, and button 102 carries the stub check-box style for
// the check-mark tests.
constexpr DialogItemTemplate kItems[] = {
    {.className = kStubEdit, .id = 101, .rect = {4, 4, 60, 12}, .style = kChildVisible},
    {.className = kStubButton,
     .id = 102,
     .rect = {4, 20, 60, 10},
     .style = kChildVisible | kStubCheckBox},
};
constexpr DialogTemplate kDialog{.style = WS_POPUP | WS_VISIBLE | WS_CAPTION,
                                 .rect = {0, 0, 80, 40},
                                 .caption = "Items",
                                 .items = kItems};

class DialogItems : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        // The dialog is created but not pumped, since these tests only read and write items
        // through the item functions.
        dialog_ = CreateDialogIndirectParamA(nullptr, &kDialog, nullptr, RecordingDialogProc, 0);
        ASSERT_NE(dialog_, nullptr);
    }
    HWND dialog_ = nullptr;
};

// The text put into the edit, whether it is read as signed, and the value and translated flag that
// are expected back.
struct NumberCase {
    const char* text;
    BOOL isSigned;
    UINT value;
    BOOL translated;
};

TEST_F(DialogItems, GetDlgItemIntReadsADecimalNumberBetweenBlanks) {
    // Blanks may surround the digits, and a sign is accepted only when the read is signed. Values
    // beyond 4294967295 (unsigned) or outside -2147483648..2147483647 (signed) fail with 0, as
    // does any stray character or an empty text. For example, "-2147483648" reads as 0x80000000.
    const NumberCase cases[] = {
        {"15", FALSE, 15, TRUE},
        {"  15 ", FALSE, 15, TRUE},
        {"+7", TRUE, 7, TRUE},
        {"-5", TRUE, static_cast<UINT>(-5), TRUE},
        {"-5", FALSE, 0, FALSE},  // no sign when unsigned
        {"4294967295", FALSE, 4294967295u, TRUE},
        {"4294967296", FALSE, 0, FALSE},  // too large
        {"2147483647", TRUE, 2147483647u, TRUE},
        {"2147483648", TRUE, 0, FALSE},
        {"-2147483648", TRUE, 0x80000000u, TRUE},
        {"12x", FALSE, 0, FALSE},
        {"abc", FALSE, 0, FALSE},
        {"", FALSE, 0, FALSE},
        {"-", TRUE, 0, FALSE},
    };
    for (const NumberCase& c : cases) {
        ASSERT_TRUE(SetDlgItemTextA(dialog_, 101, c.text));
        // The flag starts as the opposite of the expected result, so a match proves the call wrote
        // it.
        BOOL translated = !c.translated;
        EXPECT_EQ(GetDlgItemInt(dialog_, 101, &translated, c.isSigned), c.value) << c.text;
        EXPECT_EQ(translated, c.translated) << '"' << c.text << '"';
    }
}

TEST_F(DialogItems, SetDlgItemIntWritesSignedOrUnsignedDecimal) {
    char text[32];
    // The same bits of -5 are written twice: signed gives "-5", and unsigned gives 4294967291,
    // which is 2^32 - 5.
    SetDlgItemInt(dialog_, 101, static_cast<UINT>(-5), TRUE);
    GetDlgItemTextA(dialog_, 101, text, sizeof text);
    EXPECT_STREQ(text, "-5");
    SetDlgItemInt(dialog_, 101, static_cast<UINT>(-5), FALSE);
    GetDlgItemTextA(dialog_, 101, text, sizeof text);
    EXPECT_STREQ(text, "4294967291");
}

TEST_F(DialogItems, CheckMarksGoThroughTheButtonsOwnMessages) {
    EXPECT_EQ(IsDlgButtonChecked(dialog_, 102), BST_UNCHECKED);
    EXPECT_TRUE(CheckDlgButton(dialog_, 102, BST_CHECKED));
    EXPECT_EQ(IsDlgButtonChecked(dialog_, 102), BST_CHECKED);
    // The check mark set by CheckDlgButton is also what the button answers to BM_GETCHECK.
    EXPECT_EQ(SendDlgItemMessageA(dialog_, 102, BM_GETCHECK, 0, 0), BST_CHECKED);
}

TEST_F(DialogItems, AMissingItemReadsAsNothing) {
    // The buffer is prefilled, so the expectation shows that the call empties it even when no item
    // has id 555.
    char text[8] = "junk";
    EXPECT_EQ(GetDlgItemTextA(dialog_, 555, text, sizeof text), 0u);
    EXPECT_STREQ(text, "");
    EXPECT_FALSE(SetDlgItemTextA(dialog_, 555, "x"));
    EXPECT_FALSE(CheckDlgButton(dialog_, 555, BST_CHECKED));
    EXPECT_EQ(IsDlgButtonChecked(dialog_, 555), 0u);
    // The flag starts TRUE to show that reading a missing item clears it.
    BOOL translated = TRUE;
    EXPECT_EQ(GetDlgItemInt(dialog_, 555, &translated, TRUE), 0u);
    EXPECT_FALSE(translated);
}

}  // namespace
