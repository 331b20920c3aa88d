/*
 * Defines one item list that two modeless dialog templates share. The templates differ only in
 * position, caption and dialog class: "bordlg" gives the patterned background and "BorDlg_Gray"
 * the plain one. RegisterCustomControlsDialogs switches the custom controls on and then registers
 * both templates. OpenCustomControlsDialog picks a template by its gray flag and creates it under
 * CustomControlsProc. That procedure checks the first check box and the first radio button on
 * opening, and destroys the window on OK, Cancel, Yes or No.
 */
#include "tools/gallery/custom_controls_dialog.h"

#include "platform/resources/resource_registry.h"
#include "platform/user/bwcc/custom_controls.h"
#include "platform/user/controls/button_styles.h"
#include "platform/user/controls/edit_styles.h"
#include "platform/user/controls/static_styles.h"
#include "platform/user/user.h"
#include "tools/gallery/gallery_layout.h"
#include "tools/gallery/gallery_resources.h"

namespace {

// OpenCustomControlsDialog picks between these two template ids by its gray flag.
constexpr WORD kPatternedDialogId = 4201;
constexpr WORD kGrayDialogId = 4202;
// Ids that CustomControlsProc checks when the dialog opens.
constexpr int kNotification = 101;
// This radio carries WS_GROUP, and the next WS_GROUP comes only at the picture button, so the
// edit, the text and radio 104 all fall into its group.
constexpr int kFirstRadio = 103;
constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
// A shaded group that draws its caption; each use adds where the caption sits: left, centre or
// right.
constexpr DWORD kGroupCaption = kChild | BSS_GROUP | BSS_CAPTION;

// Both templates share this list, so any change here shows in both windows. List order is tab
// order, and rects are in dialog units.
constexpr DialogItemTemplate kItems[] = {
    // A recessed group with its caption at the left: check boxes.
    {.className = "BorShade",
     .text = "Is Mail Waiting?",
     .rect = {6, 6, 132, 36},
     .style = kGroupCaption | BSS_LEFT},
    {.className = "BorCheck",
     .id = kNotification,
     .text = "Pop-up &Notification",
     .rect = {12, 16, 118, 10},
     .style = kChild | WS_TABSTOP | WS_GROUP | BS_AUTOCHECKBOX},
    {.className = "BorCheck",
     .id = 102,
     .text = "Play a &Sound",
     .rect = {12, 28, 118, 10},
     .style = kChild | WS_TABSTOP | BS_AUTOCHECKBOX},
    // Centred caption: radio buttons and an edit between texts.
    {.className = "BorShade",
     .text = "Polling",
     .rect = {6, 48, 132, 48},
     .style = kGroupCaption | BSS_CENTER},
    {.className = "BorRadio",
     .id = kFirstRadio,
     .text = "&Every",
     .rect = {12, 59, 36, 10},
     .style = kChild | WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON},
    {.className = "EDIT",
     .id = 105,
     .text = "15",
     .rect = {50, 58, 20, 12},
     .style = kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
    {.className = "BorStatic", .text = "minutes", .rect = {74, 60, 40, 8}, .style = kChild},
    {.className = "BorRadio",
     .id = 104,
     .text = "&Only when asked",
     .rect = {12, 76, 100, 10},
     .style = kChild | WS_TABSTOP | BS_AUTORADIOBUTTON},
    // A plain recessed group: texts with and without '&' taken as a mnemonic, divider lines.
    {.className = "BorShade", .rect = {6, 102, 132, 36}, .style = kChild | BSS_GROUP},
    {.className = "BorStatic",
     .text = "&Mnemonic text",
     .rect = {12, 106, 120, 8},
     .style = kChild},
    {.className = "BorShade", .rect = {12, 116, 120, 2}, .style = kChild | BSS_HDIP},
    {.className = "BorStatic",
     .text = "Dips & bumps (no prefix)",
     .rect = {12, 120, 120, 8},
     .style = kChild | SS_NOPREFIX},
    {.className = "BorShade", .rect = {12, 131, 120, 2}, .style = kChild | BSS_HBUMP},
    // A raised group with its caption at the right, around the bitmap button.
    {.className = "BorShade",
     .text = "Picture",
     .rect = {6, 144, 132, 34},
     .style = kChild | BSS_RGROUP | BSS_CAPTION | BSS_RIGHT},
    {.className = "BorBtn",
     .id = kPictureButtonId,
     .text = "Check",
     .rect = {12, 151, 28, 21},  // the size of its bitmaps
     .style = kChild | WS_TABSTOP | WS_GROUP | BBS_BITMAP},
    {.className = "BorShade", .rect = {46, 150, 2, 24}, .style = kChild | BSS_VBUMP},
    {.className = "BorStatic",
     .text = "A button that shows its own bitmaps",
     .rect = {54, 154, 78, 16},
     .style = kChild},
    // The picture buttons of the standard ids, captioned by the buttons themselves.
    {.className = "BorShade", .rect = {146, 0, 2, 184}, .style = kChild | BSS_VDIP},
    {.className = "BorBtn",
     .id = IDOK,
     .rect = {156, 8, 37, 25},
     .style = kChild | WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON},
    {.className = "BorBtn",
     .id = IDCANCEL,
     .rect = {156, 42, 37, 25},
     .style = kChild | WS_TABSTOP},
    {.className = "BorBtn", .id = 998, .rect = {156, 76, 37, 25}, .style = kChild | WS_TABSTOP},
    {.className = "BorBtn", .id = IDYES, .rect = {156, 110, 37, 25}, .style = kChild | WS_TABSTOP},
    {.className = "BorBtn", .id = IDNO, .rect = {156, 144, 37, 25}, .style = kChild | WS_TABSTOP},
};

// Both templates use this style; WS_VISIBLE shows each dialog as soon as it is created.
constexpr DWORD kDialogStyle =
    WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;

// The className field makes the dialog window itself of class bordlg instead of the default dialog
// class.
constexpr DialogTemplate kPatterned{.style = kDialogStyle,
                                    .rect = {220, 20, 200, 184},
                                    .caption = kCustomControlsCaption,
                                    .className = "bordlg",
                                    .font = {8, "MS Sans Serif"},
                                    .items = kItems};
// Same items and style as kPatterned, placed 20 units further right and down, under its own
// caption and class.
constexpr DialogTemplate kGray{.style = kDialogStyle,
                               .rect = {240, 40, 200, 184},
                               .caption = kCustomControlsGrayCaption,
                               .className = "BorDlg_Gray",
                               .font = {8, "MS Sans Serif"},
                               .items = kItems};

// Both templates are registered together, under their two ids.
constexpr Resource kResources[] = {
    DialogResource(kPatternedDialogId, kPatterned),
    DialogResource(kGrayDialogId, kGray),
};

// Only OK, Cancel, Yes and No close the window. The picture button, id 998 and every other command
// return FALSE and leave it open.
INT_PTR CustomControlsProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
        case WM_INITDIALOG:
            // After this the auto check boxes and auto radios keep their own state; only the
            // starting state is set here.
            CheckDlgButton(dialog, kNotification, BST_CHECKED);
            CheckDlgButton(dialog, kFirstRadio, BST_CHECKED);
            return TRUE;
        case WM_COMMAND:
            switch (LOWORD(wParam)) {
                case IDOK:
                case IDCANCEL:
                case IDYES:
                case IDNO:
                    // The dialog is modeless, so it is destroyed here instead of ended.
                    DestroyWindow(dialog);
                    return TRUE;
                default:
                    return FALSE;
            }
        default:
            return FALSE;
    }
}

}  // namespace

// Must run before OpenCustomControlsDialog, because the item classes and both templates come from
// these two calls.
void RegisterCustomControlsDialogs() {
    RegisterCustomControls();
    RegisterResources(kResources);
}

HWND OpenCustomControlsDialog(HWND owner, bool gray) {
    // The instance is taken from owner, which must therefore be a live window.
    auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(owner, GWLP_HINSTANCE));
    return CreateDialogParamA(instance, MAKEINTRESOURCEA(gray ? kGrayDialogId : kPatternedDialogId),
                              owner, CustomControlsProc, 0);
}
