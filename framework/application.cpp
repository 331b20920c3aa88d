// TApplication: the run, the message loop with its filters, the close query and the exit
// command.
#include "framework/application.h"

#include "classlib/xmsg.h"
#include "framework/window.h"

namespace {

// A function-local static, so the pointer starts null before any application is constructed.
TApplication*& CurrentApplication() {
    static TApplication* current = nullptr;
    return current;
}

}  // namespace

TApplication* GetApplicationObject() {
    return CurrentApplication();
}

DEFINE_RESPONSE_TABLE(TApplication, TEventHandler, EV_COMMAND(CM_EXIT, CmExit));

TApplication::TApplication(const char* name, HINSTANCE instance)
    : name_(name ? name : ""), instance_(instance) {
    CurrentApplication() = this;
}

TApplication::~TApplication() {
    // The main window is destroyed while GetApplicationObject still returns this application.
    mainWindow_.reset();
    // Only cleared when it still points here, so destroying an application that is no longer
    // current leaves the current one in place.
    if (CurrentApplication() == this) {
        CurrentApplication() = nullptr;
    }
}

void TApplication::SetMainWindow(TWindow* window) {
    mainWindow_.reset(window);
}

void TApplication::BuildMainWindow() {}

int TApplication::Run() {
    BuildMainWindow();
    if (!mainWindow_) {
        throw xmsg("The application has no main window");
    }
    mainWindow_->Create();
    mainWindow_->Show(cmdShow_);
    return MessageLoop();
}

int TApplication::MessageLoop() {
    MSG message{};
    for (;;) {
        // PM_NOREMOVE only looks: IdleAction runs once each time the queue is found empty, then
        // GetMessageA blocks.
        if (!PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE)) {
            IdleAction();
        }
        BOOL got = GetMessageA(&message, nullptr, 0, 0);
        // Zero means WM_QUIT; its wParam is the exit code Run returns.
        if (got == 0) {
            return static_cast<int>(message.wParam);
        }
        // A result of -1 is an error: the message is neither filtered nor dispatched, and the loop
        // goes on.
        if (got > 0 && !ProcessAppMsg(message)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }
}

bool TApplication::FilterAppMessage(MSG&) {
    return false;
}

bool TApplication::ProcessAppMsg(MSG& message) {
    if (FilterAppMessage(message)) {
        return true;
    }
    // The window the message is for and each window above it may use it up: a modeless
    // dialog its keys, the main window its accelerators.
    for (HWND at = message.hwnd; at; at = GetParent(at)) {
        if (TWindow* object = TWindow::FromHandle(at); object && object->PreProcessMsg(message)) {
            return true;
        }
    }
    return false;
}

void TApplication::IdleAction() {
    // Idle work goes to the main window only once its window exists.
    if (mainWindow_ && mainWindow_->GetHandle()) {
        mainWindow_->IdleAction();
    }
}

bool TApplication::QueryClose() {
    return !mainWindow_ || mainWindow_->CanClose();
}

void TApplication::CmExit() {
    if (mainWindow_) {
        mainWindow_->SendMessage(WM_CLOSE);
    }
}
