/*
 * Gives the standard controls their window class, style bits and part in the record transfer.
 * Edits and static texts share one text routine working on a field of textLength bytes; a check
 * box moves a 32-bit state. Each Transfer returns its field's size in bytes for every direction,
 * size queries included, since the size comes from the control and not the buffer. Edits and check
 * boxes switch transfer on themselves; static texts and buttons do not.
 */
#include "framework/controls.h"

#include <cstring>

#include "platform/user/controls/button_styles.h"
#include "platform/user/controls/edit_styles.h"

namespace {

// Text fields: get copies at most size - 1 characters and a NUL; set shows the whole text.
UINT TransferText(HWND window, UINT size, void* buffer, TTransferDirection direction) {
    auto* field = static_cast<char*>(buffer);
    // A field of size 0 is never written.
    if (direction == tdGetData && size > 0) {
        GetWindowTextA(window, field, static_cast<int>(size));
    } else if (direction == tdSetData) {
        SetWindowTextA(window, field);
    }
    // The field size is returned whatever the direction, so a size query reads neither the buffer
    // nor the window.
    return size;
}

}  // namespace

TEdit::TEdit(TWindow* parent, int id, const char* text, int x, int y, int w, int h, UINT textLength,
             bool multiline, HINSTANCE module)
    : TControl(parent, id, text, x, y, w, h, module), textLength_(textLength) {
    // Auto horizontal scroll lets the text run past the visible width; the multiline case adds
    // vertical scrolling.
    Attr.Style |= WS_BORDER | ES_LEFT | ES_AUTOHSCROLL;
    if (multiline) {
        Attr.Style |= ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL;
    }
    EnableTransfer();
}

TEdit::TEdit(TWindow* parent, int resourceId, UINT textLength, HINSTANCE module)
    : TControl(parent, resourceId, module), textLength_(textLength) {
    EnableTransfer();
}

const char* TEdit::GetClassName() {
    return "EDIT";
}

void TEdit::SetupWindow() {
    TControl::SetupWindow();
    // Zero sets no limit, and also keeps textLength_ - 1 from wrapping around as an unsigned
    // value.
    if (textLength_ > 0) {
        // One byte is kept for the NUL: a textLength of 21 lets the user type 20 characters, which
        // fit a 21-byte field.
        SendMessage(EM_LIMITTEXT, textLength_ - 1);
    }
}

UINT TEdit::Transfer(void* buffer, TTransferDirection direction) {
    return TransferText(GetHandle(), textLength_, buffer, direction);
}

TCheckBox::TCheckBox(TWindow* parent, int id, const char* title, int x, int y, int w, int h,
                     HINSTANCE module)
    : TControl(parent, id, title, x, y, w, h, module) {
    Attr.Style |= BS_AUTOCHECKBOX;
    EnableTransfer();
}

TCheckBox::TCheckBox(TWindow* parent, int resourceId, HINSTANCE module)
    : TControl(parent, resourceId, module) {
    EnableTransfer();
}

const char* TCheckBox::GetClassName() {
    return "BUTTON";
}

UINT TCheckBox::GetCheck() const {
    return static_cast<UINT>(SendMessage(BM_GETCHECK));
}

void TCheckBox::SetCheck(UINT state) {
    SendMessage(BM_SETCHECK, state);
}

UINT TCheckBox::Transfer(void* buffer, TTransferDirection direction) {
    // For a size query neither branch runs, and only the 4-byte size is returned.
    std::uint32_t state = 0;
    if (direction == tdGetData) {
        state = GetCheck();
        // memcpy writes the 4 bytes without assuming the buffer is aligned for a 32-bit value.
        std::memcpy(buffer, &state, sizeof state);
    } else if (direction == tdSetData) {
        std::memcpy(&state, buffer, sizeof state);
        SetCheck(state);
    }
    return sizeof state;
}

TStatic::TStatic(TWindow* parent, int id, const char* title, int x, int y, int w, int h,
                 UINT textLength, HINSTANCE module)
    : TControl(parent, id, title, x, y, w, h, module), textLength_(textLength) {
    // A static text takes no keyboard focus, so it leaves the tab order.
    Attr.Style &= ~WS_TABSTOP;
}

TStatic::TStatic(TWindow* parent, int resourceId, UINT textLength, HINSTANCE module)
    : TControl(parent, resourceId, module), textLength_(textLength) {}

const char* TStatic::GetClassName() {
    return "STATIC";
}

void TStatic::SetText(const char* text) {
    SetCaption(text);
}

UINT TStatic::Transfer(void* buffer, TTransferDirection direction) {
    return TransferText(GetHandle(), textLength_, buffer, direction);
}

TButton::TButton(TWindow* parent, int id, const char* title, int x, int y, int w, int h,
                 bool isDefault, HINSTANCE module)
    : TControl(parent, id, title, x, y, w, h, module) {
    // The default push button is the one the dialog manager presses on Enter.
    Attr.Style |= isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
}

TButton::TButton(TWindow* parent, int resourceId, HINSTANCE module)
    : TControl(parent, resourceId, module) {}

const char* TButton::GetClassName() {
    return "BUTTON";
}
