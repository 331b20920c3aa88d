// TDialog: making and running dialogs from resources, and their OK and Cancel.
#include "framework/dialog.h"

#include <string>

#include "classlib/xmsg.h"
#include "platform/user/dialog.h"

DEFINE_RESPONSE_TABLE(TDialog, TWindow, EV_COMMAND(IDOK, CmOk), EV_COMMAND(IDCANCEL, CmCancel),
                      EV_MESSAGE(WM_CLOSE, EvClose));

TDialog::TDialog(TWindow* parent, int resourceId, HINSTANCE module)
    : TWindow(parent, nullptr, module), resourceId_(resourceId) {
    // The template decides the dialog's look; a frame that takes it as its client makes it a
    // child. Dialogs are made when they are run, not with their parent.
    Attr.Style = WS_POPUP;
    DisableAutoCreate();
}

// The dialog manager calls this with the object in WM_INITDIALOG's lParam; from then on the
// object's window procedure sees the dialog's messages first.
INT_PTR TDialog::DialogProcedure(HWND window, UINT message, WPARAM, LPARAM lParam) {
    if (message != WM_INITDIALOG) {
        return FALSE;
    }
    reinterpret_cast<TDialog*>(lParam)->Bind(window);
    return TRUE;
}

namespace {

std::string CannotMake(int resourceId) {
    return "Could not create dialog " + std::to_string(resourceId) +
           " (missing resource or unknown control class)";
}

}  // namespace

int TDialog::Execute() {
    HWND owner = GetParent() ? GetParent()->GetHandle() : nullptr;
    modal_ = true;
    INT_PTR result =
        DialogBoxParamA(GetModule(), MAKEINTRESOURCEA(static_cast<WORD>(resourceId_)), owner,
                        &TDialog::DialogProcedure, reinterpret_cast<LPARAM>(this));
    modal_ = false;
    if (result == -1) {
        throw xmsg(CannotMake(resourceId_));
    }
    return static_cast<int>(result);
}

void TDialog::Create() {
    if (GetHandle()) {
        return;
    }
    HWND parent = GetParent() ? GetParent()->GetHandle() : nullptr;
    auto name = MAKEINTRESOURCEA(static_cast<WORD>(resourceId_));
    HWND made = nullptr;
    if (Attr.Style & WS_CHILD) {
        // A client window: the template's pop-up frame gives way to a plain child.
        const DialogTemplate* original = FindDialogTemplate(GetModule(), name);
        if (!original) {
            throw xmsg(CannotMake(resourceId_));
        }
        DialogTemplate child = *original;
        child.style = (child.style & ~(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME |
                                       WS_DISABLED | DS_MODALFRAME)) |
                      WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
        made = CreateDialogIndirectParamA(GetModule(), &child, parent, &TDialog::DialogProcedure,
                                          reinterpret_cast<LPARAM>(this));
    } else {
        made = CreateDialogParamA(GetModule(), name, parent, &TDialog::DialogProcedure,
                                  reinterpret_cast<LPARAM>(this));
    }
    if (!made) {
        throw xmsg(CannotMake(resourceId_));
    }
}

void TDialog::SetupWindow() {
    TWindow::SetupWindow();  // binds the controls; edits place their limits
    TransferData(tdSetData);
}

void TDialog::CloseWindow(int retVal) {
    if (CanClose()) {
        TransferData(tdGetData);
        Destroy(retVal);
    }
}

void TDialog::Destroy(int retVal) {
    if (!GetHandle()) {
        return;
    }
    if (modal_) {
        EndDialog(GetHandle(), retVal);
    } else {
        TWindow::Destroy(retVal);
    }
}

bool TDialog::PreProcessMsg(MSG& message) {
    HWND dialog = GetHandle();
    if (modal_ || !dialog || (GetWindowLongA(dialog, GWL_STYLE) & WS_CHILD)) {
        return false;
    }
    return IsDialogMessageA(dialog, &message) != FALSE;
}

void TDialog::CmOk() {
    CloseWindow(IDOK);
}

void TDialog::CmCancel() {
    Destroy(IDCANCEL);
}

void TDialog::EvClose() {
    Destroy(IDCANCEL);
}
