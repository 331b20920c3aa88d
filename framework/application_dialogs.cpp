// The application's message box and the switch for the custom controls.
#include "framework/application.h"

#include "platform/user/bwcc/custom_controls.h"
#include "platform/user/message_box.h"

int TApplication::MessageBox(HWND owner, const char* text, const char* caption, UINT type) {
    return ::MessageBoxA(owner, text, caption, type);
}

void TApplication::EnableBWCC(bool on) {
    // Registered again whenever asked: the layer forgets its classes when it is reset.
    if (on) {
        RegisterCustomControls();
    }
    bwcc_ = on;
}
