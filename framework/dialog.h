// TDialog: a window built from a dialog resource, run modally (Execute) or modelessly
// (Create), or made a frame's client. Its set-up binds the control objects to their items,
// lets each edit place its typing limit, then transfers the record into the controls. OK is
// the close request: the can-close check, the record read back, the end with IDOK. Cancel,
// Esc and the close box end with IDCANCEL and transfer nothing.
#pragma once

#include "framework/window.h"

class TDialog : public TWindow {
public:
    TDialog(TWindow* parent, int resourceId, HINSTANCE module = nullptr);

    DECLARE_RESPONSE_TABLE(TDialog);

    int GetResourceId() const { return resourceId_; }
    bool IsModal() const { return modal_; }

    // Runs the dialog until it ends; returns its result. Throws xmsg when the dialog cannot be
    // made (a missing resource, an unknown item class).
    virtual int Execute();
    // Makes the dialog without waiting: a pop-up, or the window of a frame's client.
    void Create() override;

    void CloseWindow(int retVal = IDCANCEL) override;
    // Ends a modal run with retVal; destroys a modeless dialog.
    void Destroy(int retVal = IDCANCEL) override;

    // A modeless pop-up dialog takes its keys (Tab, Enter, Esc, ...) here.
    bool PreProcessMsg(MSG& message) override;

protected:
    void SetupWindow() override;

    void CmOk();
    void CmCancel();
    void EvClose();

private:
    static INT_PTR DialogProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    int resourceId_;
    bool modal_ = false;
};
