#include "platform/user/bwcc/custom_controls.h"

#include "platform/user/bwcc/bor_button.h"
#include "platform/user/bwcc/bor_shade.h"
#include "platform/user/cursor.h"
#include "platform/user/dialog.h"
#include "platform/user/window_class.h"
#include "platform/user/window_styles.h"

namespace {

bool Registered(const char* name) {
    WNDCLASSA existing;
    return GetClassInfoA(nullptr, name, &existing) != FALSE;
}

// A class that is a standard one under another name: same procedure, same storage.
bool RegisterAlias(const char* name, const char* standard) {
    WNDCLASSA c;
    if (Registered(name)) {
        return true;
    }
    if (!GetClassInfoA(nullptr, standard, &c)) {
        return false;
    }
    c.lpszClassName = name;
    return RegisterClassA(&c) != 0;
}

// The dialog frames: dialogs on the grey face, as every dialog of the layer is.
bool RegisterDialogFrame(const char* name) {
    if (Registered(name)) {
        return true;
    }
    WNDCLASSA c{};
    c.style = CS_DBLCLKS | CS_SAVEBITS;
    c.lpfnWndProc = DefDlgProcA;
    c.cbWndExtra = DLGWINDOWEXTRA;
    c.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    c.lpszClassName = name;
    return RegisterClassA(&c) != 0;
}

}  // namespace

BOOL RegisterCustomControls() {
    bool all = RegisterDialogFrame("bordlg");
    all = RegisterDialogFrame("BorDlg_Gray") && all;
    all = RegisterAlias("BorCheck", "BUTTON") && all;
    all = RegisterAlias("BorRadio", "BUTTON") && all;
    all = RegisterAlias("BorStatic", "STATIC") && all;
    all = RegisterShadeClass() && all;
    // Last: its presence is what tells message boxes that the custom look is on.
    all = RegisterBorButtonClass() && all;
    return all ? TRUE : FALSE;
}
