// WinHelp: the contents and a context's topic shown in the viewer, one viewer reused, its menu,
// scrolling a long topic, HELP_QUIT, and a message box for what cannot be shown.
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/display/headless/headless_input.h"
#include "platform/display/headless/headless_screen.h"
#include "platform/gdi/gdi.h"
#include "platform/user/message_box.h"
#include "platform/user/scrollbar.h"
#include "platform/user/winhelp/help_viewer.h"
#include "platform/user/winhelp/winhelp.h"
#include "tests/platform/user/window_test_support.h"
#include "tests/support/temp_dir.h"

namespace {

// Eighty lines make topic 300 taller than the viewer, which gives its scroll bar a range.
std::string LongBody() {
    std::string body;
    for (int i = 1; i <= 80; ++i) {
        body += "Line " + std::to_string(i) + " of a topic too long for one window.\n";
    }
    return body;
}

// @title names the viewer window, @contents gives the context HELP_CONTENTS shows, and each @topic
// line starts a topic with its context number and title.
const std::string kHelpText =
    "@title Boxpeek Help\n"
    "@contents 100\n"
    "@topic 100 Contents\n"
    "Boxpeek watches your POP3 mailboxes and tells you when new mail arrives.\n"
    "\n"
    "Choose a topic from the Topics menu.\n"
    "@topic 24322 Adding a mailbox\n"
    "Choose Add Mailbox from the Edit menu, or press Ins, and fill in the host, the port, your "
    "user name and your password.\n"
    "@topic 24325 Deleting a mailbox\n"
    "Select the mailbox and press Del.\n"
    "@topic 300 A long topic\n" +
    LongBody();

// The context number of the topic the viewer shows; 0 when it shows none.
DWORD ShownContext() {
    const HelpViewerState& viewer = CurrentHelpViewer();
    if (!viewer.window || !viewer.file) {
        return 0;
    }
    // viewer.topic indexes the loaded file's topic list. It is only read once both the window and
    // the file are present.
    return viewer.file->Topics()[viewer.topic].context;
}

class HelpViewer : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // The screenshots written by these tests need this directory to exist.
        std::filesystem::create_directories(BOXPEEK_SCREENSHOT_DIR);
        WriteFileBytes(dir_.File("boxpeek.hlp"), kHelpText);
        // The topic's context is not a number, so the file cannot be read.
        WriteFileBytes(dir_.File("damaged.hlp"), "@topic twelve Not a number\n");
        // Bare names are looked for in the current directory first.
        previous_ = std::filesystem::current_path();
        // previous_ is restored in TearDown, so later tests do not run inside the temporary
        // directory.
        std::filesystem::current_path(dir_.Path());
        // A system colour index plus one serves as the class background brush, so the viewer's
        // band can be compared with COLOR_WINDOW.
        RegisterRecordingClass(0,
                               reinterpret_cast<HBRUSH>(static_cast<ULONG_PTR>(COLOR_WINDOW + 1)));
        frame_ = MakeTopLevel("Box-Peek", RECT{40, 40, 440, 340});
        // Pumping lets the frame's creation and activation messages run before any help call.
        headless::Pump();
    }
    void TearDown() override {
        std::filesystem::current_path(previous_);
        WindowTest::TearDown();
    }

    TempDir dir_;
    std::filesystem::path previous_;
    HWND frame_ = nullptr;
};

TEST_F(HelpViewer, ContentsThenAContextInOneViewer) {
    EXPECT_TRUE(WinHelpA(frame_, "boxpeek.hlp", HELP_CONTENTS, 0));
    headless::Pump();
    // The viewer's caption is the file's @title.
    HWND viewer = headless::FindTopLevel("Boxpeek Help");
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(ShownContext(), 100u);
    EXPECT_EQ(GetActiveWindow(), viewer) << "help comes to the front";

    EXPECT_TRUE(WinHelpA(frame_, "boxpeek.hlp", HELP_CONTEXT, 24322));
    headless::Pump();
    EXPECT_EQ(headless::FindTopLevel("Boxpeek Help"), viewer) << "the same viewer";
    EXPECT_EQ(ShownContext(), 24322u);

    EXPECT_TRUE(headless::ScreenshotWindow(
        viewer, std::string(BOXPEEK_SCREENSHOT_DIR) + "/help_viewer.png"));
    // The title in its band: dark text on the window colour, and a line under the band.
    RECT client;
    GetClientRect(viewer, &client);
    POINT origin{0, 0};
    ClientToScreen(viewer, &origin);
    Surface screen = headless::ComposeScreen();
    int dark = 0;
    // Scans a 110-by-20 pixel area of the title band and counts pixels whose low byte is below
    // 0x60 as dark.
    for (int x = 10; x < 120; ++x) {
        for (int y = 4; y < 24; ++y) {
            dark += (screen.Row(origin.y + y)[origin.x + x] & 0xFF) < 0x60 ? 1 : 0;
        }
    }
    EXPECT_GT(dark, 40) << "the title \"Adding a mailbox\" in bold";
    // Row 2, midway across, lies above the title text and must show the plain window colour.
    EXPECT_EQ(headless::ScreenPixel(POINT{origin.x + client.right / 2, origin.y + 2}),
              PixelFromColorRef(GetSysColor(COLOR_WINDOW)));
}

TEST_F(HelpViewer, QuitClosesTheViewer) {
    // HELP_QUIT with no viewer open still returns TRUE.
    EXPECT_TRUE(WinHelpA(frame_, "boxpeek.hlp", HELP_QUIT, 0)) << "nothing to close is fine";
    ASSERT_TRUE(WinHelpA(frame_, "boxpeek.hlp", HELP_CONTENTS, 0));
    headless::Pump();
    ASSERT_NE(headless::FindTopLevel("Boxpeek Help"), nullptr);
    EXPECT_TRUE(WinHelpA(frame_, "boxpeek.hlp", HELP_QUIT, 0));
    headless::Pump();
    EXPECT_EQ(headless::FindTopLevel("Boxpeek Help"), nullptr);
    EXPECT_EQ(CurrentHelpViewer().window, nullptr);
    // Closing the viewer hands activation back to the frame.
    EXPECT_EQ(GetActiveWindow(), frame_);
}

TEST_F(HelpViewer, WhatCannotBeShownIsSaidInAMessageBox) {
    struct Case {
        const char* file;
        UINT command;
        ULONG_PTR data;
        const char* says;
    };
    const Case cases[] = {
        {"missing.hlp", HELP_CONTENTS, 0, "Cannot find the help file \"missing.hlp\"."},
        {"boxpeek.hlp", HELP_CONTEXT, 555,
         "The help file \"boxpeek.hlp\" has no topic for context number 555."},
        {"damaged.hlp", HELP_CONTENTS, 0, "The help file \"damaged.hlp\" cannot be read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        std::string said;
        HWND owner = nullptr;
        // The hook runs while the message box waits. It reads the box's text and owner once, and
        // the check on said keeps it from acting twice, then presses Enter to close the box.
        headless::SetIdleHook([&] {
            HWND box = headless::FindTopLevel("Help");
            if (!box || !said.empty()) {
                return;
            }
            said = headless::WindowText(GetDlgItem(box, kMessageBoxTextId));
            owner = GetWindow(box, GW_OWNER);
            headless::Key(VK_RETURN);
        });
        // WinHelpA returns FALSE only after the hook's Enter has dismissed the box.
        EXPECT_FALSE(WinHelpA(frame_, c.file, c.command, c.data));
        headless::SetIdleHook(nullptr);
        // rfind at position 0 checks only that the message starts with the expected text, since
        // the damaged-file message may go on.
        EXPECT_EQ(said.rfind(c.says, 0), 0u) << said;
        EXPECT_EQ(owner, frame_);
        EXPECT_EQ(CurrentHelpViewer().window, nullptr) << "no viewer opens";
    }
}

TEST_F(HelpViewer, TheViewersMenuGoesToTheContentsBackAndAnyTopic) {
    ASSERT_TRUE(WinHelpA(frame_, "boxpeek.hlp", HELP_CONTEXT, 24322));
    headless::Pump();
    HWND viewer = CurrentHelpViewer().window;
    HMENU bar = GetMenu(viewer);
    ASSERT_NE(bar, nullptr);
    // Position 2 must be grayed while the viewer has no earlier topic in its history.
    EXPECT_TRUE(GetMenuState(bar, 2, MF_BYPOSITION) & MF_GRAYED) << "nothing to go back to";

    struct Stroke {
        BYTE key;
        unsigned modifiers = headless::kNone;
    };
    struct Step {
        std::vector<Stroke> keys;
        DWORD shows;
    };
    // Each step's keys are sent in order, followed by a single Pump.
    const Step steps[] = {
        {{{'C', headless::kAlt}}, 100},    // Contents
        {{{'B', headless::kAlt}}, 24322},  // Back
        // Topics opens at its first topic; the third is chosen.
        {{{'T', headless::kAlt}, {VK_DOWN}, {VK_DOWN}, {VK_RETURN}}, 24325},
        {{{'B', headless::kAlt}}, 24322},
    };
    for (const Step& step : steps) {
        for (const Stroke& k : step.keys) {
            headless::Key(k.key, k.modifiers);
        }
        headless::Pump();
        EXPECT_EQ(ShownContext(), step.shows) << "after " << step.keys.size() << " keys";
    }
}

TEST_F(HelpViewer, ALongTopicScrolls) {
    ASSERT_TRUE(WinHelpA(frame_, "boxpeek.hlp", HELP_CONTEXT, 300));
    headless::Pump();
    HWND viewer = CurrentHelpViewer().window;
    EXPECT_EQ(GetScrollPos(viewer, SB_VERT), 0);
    SCROLLINFO info{sizeof info, SIF_ALL, 0, 0, 0, 0, 0};
    ASSERT_TRUE(GetScrollInfo(viewer, SB_VERT, &info));
    // last is the highest position that still shows a full page. For example, with nMax 79 and
    // nPage 20 it is 60.
    int last = info.nMax + 1 - static_cast<int>(info.nPage);
    ASSERT_GT(last, 0) << "the text is longer than the window";

    headless::Key(VK_NEXT);
    headless::Pump();
    int afterPage = GetScrollPos(viewer, SB_VERT);
    EXPECT_GT(afterPage, 0);
    // Page Down moves a page less a line, so the new position stays below nPage.
    EXPECT_LT(afterPage, static_cast<int>(info.nPage)) << "a page less a line";
    // The viewer's own scroll state must follow the scroll bar.
    EXPECT_EQ(CurrentHelpViewer().scroll, afterPage);
    EXPECT_TRUE(headless::ScreenshotWindow(
        viewer, std::string(BOXPEEK_SCREENSHOT_DIR) + "/help_viewer_scrolled.png"));

    headless::Key(VK_END);
    headless::Pump();
    EXPECT_EQ(GetScrollPos(viewer, SB_VERT), last);
    // A positive wheel delta scrolls back up from the end.
    headless::Wheel(POINT{200, 200}, WHEEL_DELTA);
    headless::Pump();
    EXPECT_LT(GetScrollPos(viewer, SB_VERT), last);
    headless::Key(VK_HOME);
    headless::Pump();
    EXPECT_EQ(GetScrollPos(viewer, SB_VERT), 0);

    // Another topic starts at its top.
    headless::Key(VK_NEXT);
    headless::Pump();
    ASSERT_TRUE(WinHelpA(frame_, "boxpeek.hlp", HELP_CONTEXT, 100));
    headless::Pump();
    EXPECT_EQ(CurrentHelpViewer().scroll, 0);
}

}  // namespace
