// TApplication: the program's run. It builds the main window (BuildMainWindow), creates and
// shows it, and runs the message loop until the main window is gone. Every message taken from
// the queue goes first to FilterAppMessage, then to the framework's own filtering (the
// accelerators of the main window, the keyboard of modeless dialogs), then is dispatched.
// Main-window messages that no window handles reach the application's response table.
#pragma once

#include <memory>
#include <string>

#include "framework/event_handler.h"
#include "platform/user/message_box.h"

class TWindow;

// The exit command: closes the main window after the close query.
constexpr UINT CM_EXIT = 24310;

class TApplication : public TEventHandler {
public:
    explicit TApplication(const char* name, HINSTANCE instance = nullptr);
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;
    ~TApplication() override;

    DECLARE_RESPONSE_TABLE(TApplication);

    const std::string& GetName() const { return name_; }
    HINSTANCE GetInstance() const { return instance_; }

    // How the main window is first shown (SW_...); the program may change it before the
    // window is created.
    int GetCmdShow() const { return cmdShow_; }
    void SetCmdShow(int command) { cmdShow_ = command; }

    // BuildMainWindow, create and show the main window, the message loop; the exit code.
    // Throws xmsg when there is no main window or it cannot be created.
    int Run();

    // The application owns its main window object.
    void SetMainWindow(TWindow* window);
    TWindow* GetMainWindow() const { return mainWindow_.get(); }

    // Asks the main window and its children.
    virtual bool QueryClose();

    // A message box owned by a window, in the custom-controls look once those are on.
    int MessageBox(HWND owner, const char* text, const char* caption, UINT type);
    // Registers the custom-control window classes that the program's dialogs use.
    void EnableBWCC(bool on = true);
    bool BWCCEnabled() const { return bwcc_; }

    // An open menu runs a loop of its own, which never passes this application's. The main
    // window hands the program's hook what it may want of that loop, the menu's start
    // (WM_INITMENU) and its idle time (WM_ENTERIDLE with MSGF_MENU), which the platform sends
    // rather than queues. True when the hook handled the message.
    bool FilterMenuMessage(MSG& message) { return FilterAppMessage(message); }

protected:
    virtual void BuildMainWindow();
    // The program's hook: true means handled, and the message is not dispatched.
    virtual bool FilterAppMessage(MSG& message);
    // The hook, then the framework's filtering; true when the message needs no dispatch.
    virtual bool ProcessAppMsg(MSG& message);
    // Runs whenever the queue is empty, before waiting.
    virtual void IdleAction();

    void CmExit();

private:
    int MessageLoop();

    std::string name_;
    HINSTANCE instance_;
    int cmdShow_ = SW_SHOWNORMAL;
    std::unique_ptr<TWindow> mainWindow_;
    bool bwcc_ = false;
};

// The one application object of the program, or null.
TApplication* GetApplicationObject();
