// What the framework's tests share: a fresh headless platform with a small set of resources
// (a menu with hints and accelerators, a record dialog), and a script of steps that runs
// inside the message loops as the queue runs dry.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/display/headless/headless_platform.h"
#include "platform/user/user.h"

// Menu 100 and accelerator table 100: File with Open (kCmOpen, F3) and Orphan (kCmOrphan,
// F4, which no class handles), a separator and Exit (with a long hint); Help with About
// (kCmAbout, F5, no hint).
constexpr UINT kCmOpen = 101;
constexpr UINT kCmOrphan = 102;
constexpr UINT kCmAbout = 103;
constexpr int kMenuId = 100;
constexpr const char* kOpenHint = "Opens a mailbox";
constexpr const char* kExitHint = "Quits the program and prompts to save the documents";

// Dialog 300: edits 101, 102, a check box 103 of class "BUTTON", a static text 104, OK and
// Cancel.
constexpr int kRecordDialog = 300;

class FrameworkTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs each step once, in order, whenever a message loop runs out of messages; a loop that
    // then waits with nothing left to do fails the test (the headless display stalls).
    void Script(std::vector<std::function<void()>> steps);
    bool ScriptDone() const;

    // Where screenshots go: build/<...>/screenshots/framework/<name>.png
    static std::string ScreenshotPath(const std::string& name);

private:
    std::vector<std::function<void()>> steps_;
    size_t next_ = 0;
};

// The centre of a window in screen coordinates.
POINT CentreOf(HWND window);
