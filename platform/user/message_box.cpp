/*
 * Implements MessageBoxA as a modal dialog built from an in-memory template. MessageBoxA fills a
 * Box on its stack and passes it as the dialog parameter; on WM_INITDIALOG the procedure stores it
 * in DWLP_USER, and Build measures the text and caption with the dialog's font, asks
 * LayOutMessageBox for positions, creates the text and button controls, sizes and centres the
 * window and focuses the default button. WM_COMMAND then ends the dialog with a button's id, and
 * WM_PAINT draws the icon where the layout put it.
 */
#include "platform/user/message_box.h"

#include <algorithm>
#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/user/controls/button_styles.h"
#include "platform/user/controls/static_styles.h"
#include "platform/user/dialog.h"
#include "platform/user/dialog_units.h"
#include "platform/user/message_box_icons.h"
#include "platform/user/message_box_layout.h"
#include "platform/user/paint.h"
#include "platform/user/system_metrics.h"
#include "platform/user/window.h"
#include "platform/user/window_class.h"
#include "platform/user/window_position.h"

namespace {

struct ButtonSpec {
    int id;
    const char* text;
};

constexpr ButtonSpec kOk{IDOK, "OK"};
constexpr ButtonSpec kCancel{IDCANCEL, "Cancel"};
constexpr ButtonSpec kAbort{IDABORT, "&Abort"};
constexpr ButtonSpec kRetry{IDRETRY, "&Retry"};
constexpr ButtonSpec kIgnore{IDIGNORE, "&Ignore"};
constexpr ButtonSpec kYes{IDYES, "&Yes"};
constexpr ButtonSpec kNo{IDNO, "&No"};

// Types outside the listed ones, MB_OK among them, get a single OK button.
std::vector<ButtonSpec> ButtonsFor(UINT type) {
    switch (type & MB_TYPEMASK) {
        case MB_OKCANCEL:
            return {kOk, kCancel};
        case MB_ABORTRETRYIGNORE:
            return {kAbort, kRetry, kIgnore};
        case MB_YESNOCANCEL:
            return {kYes, kNo, kCancel};
        case MB_YESNO:
            return {kYes, kNo};
        case MB_RETRYCANCEL:
            return {kRetry, kCancel};
        default:
            return {kOk};
    }
}

// Everything the box's dialog procedure needs; it lives on MessageBoxA's stack for the run.
struct Box {
    const char* text;
    UINT type;
    std::vector<ButtonSpec> buttons;
    bool customLook;
    // Set by Build from the layout, read by PaintIcon.
    RECT icon{0, 0, 0, 0};
};

// The custom controls' look is for boxes with an owner, once those controls are switched on.
bool UsesCustomLook(HWND owner) {
    WNDCLASSA button;
    // Both a non-null owner and a registered BorBtn class are needed; otherwise the plain STATIC
    // and BUTTON classes are used.
    return owner && GetClassInfoA(nullptr, "BorBtn", &button);
}

// Runs measure on a DC of the box with its font selected.
template <typename Measure>
auto WithFont(HWND dialog, HFONT font, Measure measure) {
    // The DC's previous font is put back before release, so the window's DC is left as it was.
    HDC dc = GetDC(dialog);
    HGDIOBJ previous = SelectObject(dc, AsGdiObject(font));
    auto result = measure(dc);
    SelectObject(dc, previous);
    ReleaseDC(dialog, dc);
    return result;
}

// The text as it wraps within the limit; at least one line high.
SIZE MeasureText(HWND dialog, HFONT font, const char* text, int widthLimit) {
    return WithFont(dialog, font, [&](HDC dc) {
        RECT r{0, 0, widthLimit, 0};
        // DT_CALCRECT only measures: the right edge shrinks to the widest wrapped line and the
        // bottom grows to the wrapped height; the font's line height keeps empty text from
        // measuring zero tall.
        DrawTextA(dc, text, -1, &r, DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX);
        TEXTMETRICA metrics{};
        GetTextMetricsA(dc, &metrics);
        return SIZE{r.right - r.left, std::max<LONG>(r.bottom - r.top, metrics.tmHeight)};
    });
}

// The caption's own text, the picture at its left and the close box at its right.
int CaptionWidth(HWND dialog, HFONT font) {
    char caption[256];  // a longer caption is measured as far as this
    int length = GetWindowTextA(dialog, caption, sizeof caption);
    SIZE text = WithFont(dialog, font, [&](HDC dc) {
        SIZE size{0, 0};
        GetTextExtentPoint32A(dc, caption, length, &size);
        return size;
    });
    // Three caption heights are added; with 100 pixels of caption text and SM_CYCAPTION 18, the
    // width is 154.
    return text.cx + 3 * GetSystemMetrics(SM_CYCAPTION);
}

HWND AddControl(HWND dialog, const char* className, const char* text, DWORD style, RECT r, int id,
                HFONT font) {
    // For a child window the HMENU argument carries the control id, which GetDlgItem looks it up
    // by later.
    HWND control =
        CreateWindowExA(WS_EX_NOPARENTNOTIFY, className, text, WS_CHILD | WS_VISIBLE | style,
                        r.left, r.top, r.right - r.left, r.bottom - r.top, dialog,
                        reinterpret_cast<HMENU>(static_cast<LONG_PTR>(id)), nullptr, nullptr);
    if (control) {
        SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
    return control;
}

int DefaultIndex(const Box& box) {
    // The MB_DEFBUTTON values sit in bits 8 to 11, so MB_DEFBUTTON3 (0x200) gives index 2; a value
    // past the buttons falls back to the last one, so MB_DEFBUTTON3 with OK alone gives 0.
    int index = static_cast<int>((box.type & MB_DEFMASK) >> 8);
    return std::min(index, static_cast<int>(box.buttons.size()) - 1);
}

void Build(HWND dialog, Box& box) {
    auto font = reinterpret_cast<HFONT>(SendMessageA(dialog, WM_GETFONT, 0, 0));
    SIZE base = FontBaseUnits(font);
    bool icon = (box.type & MB_ICONMASK) != 0;
    // The wrap width depends on the base units, whether an icon takes room at the left, and the
    // screen width.
    int limit = MessageBoxTextWidthLimit(base, icon, GetSystemMetrics(SM_CXSCREEN));
    // The custom look's buttons are taller, to hold their pictures.
    RECT button = DialogUnitsToPixels(
        box.customLook ? DialogRect{0, 0, 37, 25} : DialogRect{0, 0, 50, 14}, base);
    // The button's pixel size is the converted rect's right and bottom, since it starts at 0,0.
    MessageBoxLayout layout = LayOutMessageBox(
        MessageBoxMeasures{base, MeasureText(dialog, font, box.text, limit), icon,
                           static_cast<int>(box.buttons.size()), SIZE{button.right, button.bottom},
                           CaptionWidth(dialog, font)});
    box.icon = layout.icon;

    // SS_NOPREFIX makes ampersands in the message print as typed.
    AddControl(dialog, box.customLook ? "BorStatic" : "STATIC", box.text, SS_NOPREFIX | WS_GROUP,
               layout.text, kMessageBoxTextId, font);
    int defaultIndex = DefaultIndex(box);
    for (size_t i = 0; i < box.buttons.size(); ++i) {
        bool isDefault = static_cast<int>(i) == defaultIndex;
        // Only the first button starts a group, and exactly one gets BS_DEFPUSHBUTTON.
        DWORD style =
            WS_TABSTOP | (i == 0 ? WS_GROUP : 0) | (isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
        AddControl(dialog, box.customLook ? "BorBtn" : "BUTTON", box.buttons[i].text, style,
                   layout.buttons[i], box.buttons[i].id, font);
    }
    HWND defaultButton = GetDlgItem(dialog, box.buttons[static_cast<size_t>(defaultIndex)].id);
    // DM_SETDEFID makes Enter answer with the default button's id even when another control has
    // the focus.
    SendMessageA(dialog, DM_SETDEFID, box.buttons[static_cast<size_t>(defaultIndex)].id, 0);

    RECT outer{0, 0, layout.client.cx, layout.client.cy};
    // The layout gives the client size; AdjustWindowRectEx adds the caption and frame for the
    // dialog's own styles.
    AdjustWindowRectEx(&outer, static_cast<DWORD>(GetWindowLongA(dialog, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongA(dialog, GWL_EXSTYLE)));
    int width = outer.right - outer.left;
    int height = outer.bottom - outer.top;
    // MB_SYSTEMMODAL puts the box among the topmost windows; either way it is centred on the
    // screen, not on its owner.
    HWND after = (box.type & MB_SYSTEMMODAL) ? HWND_TOPMOST : HWND_TOP;
    SetWindowPos(dialog, after, (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
                 (GetSystemMetrics(SM_CYSCREEN) - height) / 2, width, height, SWP_NOACTIVATE);
    // With lParam TRUE, wParam names the control to focus rather than a direction to move in.
    SendMessageA(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(defaultButton), TRUE);
}

bool HasButton(const Box& box, int id) {
    return std::any_of(box.buttons.begin(), box.buttons.end(),
                       [id](const ButtonSpec& b) { return b.id == id; });
}

void Answer(HWND dialog, const Box& box, int id) {
    if (HasButton(box, id)) {
        // Ids without a button are ignored, so Esc (IDCANCEL) on a Yes/No box does nothing.
        EndDialog(dialog, id);
    } else if (id == IDCANCEL && box.buttons.size() == 1 && box.buttons[0].id == IDOK) {
        EndDialog(dialog, IDOK);  // Esc and the close box on a box with OK alone
    }
}

void PaintIcon(HWND dialog, const Box& box) {
    PAINTSTRUCT paint;
    // BeginPaint validates the update region, so the icon is drawn once per WM_PAINT; the controls
    // paint themselves as child windows.
    HDC dc = BeginPaint(dialog, &paint);
    DrawMessageBoxIcon(dc, box.icon.left, box.icon.top, box.type);
    EndPaint(dialog, &paint);
}

INT_PTR MessageBoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    // box stays null until WM_INITDIALOG stores it, so messages before then get the default
    // answers.
    auto* box = reinterpret_cast<Box*>(GetWindowLongPtrA(dialog, DWLP_USER));
    switch (message) {
        case WM_INITDIALOG:
            box = reinterpret_cast<Box*>(lParam);
            SetWindowLongPtrA(dialog, DWLP_USER, lParam);
            Build(dialog, *box);
            return FALSE;  // the focus is on the default button already
        case WM_COMMAND:
            if (box) {
                Answer(dialog, *box, LOWORD(wParam));
            }
            return TRUE;
        case WM_PAINT:
            if (box) {
                PaintIcon(dialog, *box);
                return TRUE;
            }
            return FALSE;
        default:
            return FALSE;
    }
}

}  // namespace

int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
    // A null text becomes empty and, below, a null caption becomes Error.
    Box box{text ? text : "", type, ButtonsFor(type), UsesCustomLook(owner)};
    DialogTemplate dialog{
        .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
        .rect = {0, 0, 100, 40},  // sized to the text once the font is known
        .caption = caption ? caption : "Error",
        .className = box.customLook ? "bordlg" : nullptr,
        .font = {8, "MS Sans Serif"},
    };
    // The Box lives for the whole modal run, so the pointer the dialog keeps stays valid until
    // this call returns.
    INT_PTR result = DialogBoxIndirectParamA(nullptr, &dialog, owner, MessageBoxProc,
                                             reinterpret_cast<LPARAM>(&box));
    // A negative result from a failed dialog is reported as 0.
    return result < 0 ? 0 : static_cast<int>(result);
}
