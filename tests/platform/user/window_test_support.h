// What the window layer's tests share: a fresh headless platform around each test, a window
// class whose windows record the messages they get, and readable message names.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/headless/headless_platform.h"
#include "platform/user/user.h"

struct Received {
    HWND window;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// Every message that a recording window gets, in order, across all recording windows.
std::vector<Received>& MessageLog();
// The names of the messages in the log for one window (all windows for null), leaving out the
// messages in ignored.
std::vector<std::string> MessagesOf(HWND window, const std::vector<UINT>& ignored = {});
std::string MessageName(UINT message);

// What a recording window answers for a message instead of the default; set per test.
using Override = bool (*)(HWND, UINT, WPARAM, LPARAM, LRESULT&);
void SetRecordingOverride(Override override);

// The recording class: records, then answers through the override or DefWindowProcA.
constexpr const char* kRecordingClass = "Recorder";
void RegisterRecordingClass(UINT style = 0, HBRUSH background = nullptr, HCURSOR cursor = nullptr);

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A visible top-level window of the recording class with a caption and a sizing border.
    HWND MakeTopLevel(const char* caption, RECT at, DWORD style = WS_OVERLAPPEDWINDOW,
                      DWORD exStyle = 0);
    // A visible child of the recording class; rect in the parent's client coordinates.
    HWND MakeChild(HWND parent, RECT at, int id, DWORD style = 0, DWORD exStyle = 0);
};
