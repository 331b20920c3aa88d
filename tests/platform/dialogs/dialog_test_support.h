// What the dialog tests share: a fresh headless platform, stand-in controls that answer the
// dialog manager as buttons, edits and labels do (so the dialog manager is tested on its own),
// a dialog procedure that records the commands it gets, and a loop that feeds a modeless
// dialog's messages through IsDialogMessageA.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/headless/headless_platform.h"
#include "platform/user/dialog.h"
#include "platform/user/user.h"

// Stand-in control classes. StubButton's style low bits say the kind: 0 push button, 1
// default push button, 3 automatic check box, 9 automatic radio button. StubWantsAll answers
// DLGC_WANTALLKEYS like a control that takes every key.
constexpr const char* kStubButton = "StubButton";
constexpr const char* kStubEdit = "StubEdit";
constexpr const char* kStubLabel = "StubLabel";
constexpr const char* kStubWantsAll = "StubWantsAll";

constexpr DWORD kChildVisible = WS_CHILD | WS_VISIBLE;
constexpr DWORD kStubCheckBox = 3;
constexpr DWORD kStubRadio = 9;

// Every WM_COMMAND id the recording dialog procedure got, in order.
std::vector<int>& Commands();
// What WM_INITDIALOG brought, and what the procedure answers to it.
LPARAM& InitParam();
BOOL& InitAnswer();
// How many times a stand-in edit was told to select its whole text.
int SelectAllCount(HWND edit);

// Records WM_COMMAND and ends the dialog on IDOK and IDCANCEL with that id.
INT_PTR RecordingDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

class DialogTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};

// While it lives, acts once on the shown top-level window with that caption, the first time a
// message loop (a modal dialog's, a message box's) waits while that window is there.
class ActOnceShown {
public:
    ActOnceShown(std::string caption, std::function<void(HWND)> act);
    ~ActOnceShown();
    ActOnceShown(const ActOnceShown&) = delete;
    ActOnceShown& operator=(const ActOnceShown&) = delete;
    bool Acted() const { return *acted_; }

private:
    std::shared_ptr<bool> acted_;  // outside the hook, which is copied each time it runs
};

// Where the tests write pictures to be looked at (the folder is made when needed).
std::string ScreenshotPath(const std::string& name);

// Handles what is queued the way a program's loop does for a modeless dialog; bounded.
void PumpDialog(HWND dialog);
int FocusId();
